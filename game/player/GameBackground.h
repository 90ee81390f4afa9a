#pragma once
// GameBackground: holds the two background sprites of the current world,
// castle or bonus room, which every background tile shows.
#include <array>

#include "engine/core/Behaviour.h"
#include "game/core/Enums.h"

namespace eng {
struct Sprite;
}

class GameBackground : public eng::Behaviour {
 public:
  using Pair = std::array<const eng::Sprite*, 2>;
  Pair world1{}, world2{}, world3{}, world4{}, castle{};
  Pair bonus1{}, bonus2{}, bonus3{};  ///< underground, clouds, water
  const eng::Sprite* back1 = nullptr;
  const eng::Sprite* back2 = nullptr;
  const eng::Sprite* normalBack1 = nullptr;
  const eng::Sprite* normalBack2 = nullptr;

  void start() override;
  /// Picks the pair of a level number (castle every tenth level).
  void ChooseForLevel(int level);
  void setBonusBackground(Enums::BonusLevelType type);
  void resetBackground();
  Pair GetSprites() const { return {back1, back2}; }
  void SetSprites(const Pair& backs);
};
