#pragma once
// BonusBlockFields: what every block that holds an item keeps — its
// visible part and looks, the bump path, whether it still holds the item,
// which item, and the item templates.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/Enums.h"
#include "game/level/BonusItemSet.h"

namespace eng {
struct Sprite;
class SpriteRenderer;
class SpriteAnimator;
}  // namespace eng

struct BonusBlockFields : BonusItemSet {
  std::array<eng::Vec3, 2> path{};
  bool active = true;
  eng::SpriteRenderer* render = nullptr;
  eng::SpriteAnimator* anim = nullptr;
  eng::Handle<eng::GameObject> child;
  const eng::Sprite* emptySprite = nullptr;
  Enums::BonusType type = Enums::BonusType::Coin;

  /// Fetches `render` and `anim` from `child` and fills the bump path from
  /// where the child rests.
  void FetchFace();
};
