#pragma once
// DestroyBlock: the brick block. Hit from below by the head of a player who
// is alive and not falling: a big player smashes a plain brick into four
// flying fragments, a small one only bumps it. A brick with a bonus never
// breaks: it releases its item like a bonus block, or with a coin bonus
// pays a coin for every hit while its 3 s window is open, then one last
// coin and it is spent.
//
// Template: a solid box, the visible part `child` (with a "BlockTrigger"
// BumpZone on top) and a DestroyBlockTrigger zone under it. Its looks come
// from the sprite arrays, one entry per style (`spriteType`).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "game/level/BonusBlockFields.h"

class DestroyBlock : public eng::Behaviour, public BonusBlockFields {
 public:
  static constexpr float kCoinWindowSeconds = 3.0f;
  static constexpr float kRemoveDelay = 0.2f;

  std::vector<const eng::Sprite*> normalSprites, bonusSprites, destroyedSprites;
  int spriteType = 0;
  eng::Template destroyTile;
  bool canCoin = true;
  bool startedTimer = false;
  bool hasBonus = false;

  /// One fragment of a smashed brick: where it starts from the block's
  /// position, its velocity and its spin (degrees per second).
  struct Fragment {
    eng::Vec2 offset, velocity;
    float angularVelocity;
  };
  static constexpr Fragment kFragments[4] = {
      {{-0.5f, 0.5f}, {-2, 17}, 70},
      {{0.5f, 0.5f}, {2, 17}, -70},
      {{-0.5f, -0.5f}, {-2, 14}, 70},
      {{0.5f, -0.5f}, {2, 14}, -70},
  };

  void start() override;
  void TriggerEnter2D(eng::GameObject& other);
  void Collision();
  void instBonus();

 private:
  const eng::Sprite* Look(const std::vector<const eng::Sprite*>& sprites) const;
  void Smash();
  eng::Sequence RemoveSoon();
  eng::Sequence CloseCoinWindow();
};
