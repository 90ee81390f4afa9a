#pragma once
// BonusItemSet: the item templates a block can release, and the release
// itself, shared by the bonus blocks and the breakable blocks.
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/core/Enums.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

struct BonusItemSet {
  eng::Template coin, diamond, star, mushroom, flower, baloon;

  /// Creates the item for `type` for a block at `blockPosition`: the
  /// mushroom for a small player and the flower otherwise; the balloon at
  /// the absolute height 14 above the block, coming down to it. Returns
  /// the item (none when its template is missing).
  eng::GameObject* Release(eng::Engine& engine, Enums::BonusType type, eng::Vec3 blockPosition) const;

  /// Where a released balloon starts, whatever the block's height.
  static constexpr float kBaloonStartY = 14;
};
