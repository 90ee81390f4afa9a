#pragma once
// EnemyOctopus: jumps up towards the player, then sinks slowly with its
// arms spread and jumps again once it has sunk far enough or is low in the
// view. It stops jumping once the player has left a bonus room.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class EnemyControllerBase;

class EnemyOctopus : public eng::Behaviour {
 public:
  static constexpr float kJumpSpeed = 21;
  static constexpr float kMaxSideSpeed = 11;
  /// Horizontal distance at which the sideways speed reaches its cap (250 px).
  static constexpr float kFullSideDistance = 7.8125f;
  /// How far it sinks before it may jump again (50 px).
  static constexpr float kSinkBeforeJump = 1.5625f;

  const eng::Sprite* spr1 = nullptr;  ///< sinking look
  const eng::Sprite* spr2 = nullptr;  ///< jumping look
  EnemyControllerBase* baseScript = nullptr;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  bool started = false;
  bool canJump = true;
  float posFall = 0;
  eng::Handle<eng::GameObject> player;

  void begin();  // first active frame: the body becomes dynamic
  float getY() const;
  const eng::Sprite* getCurrentTileIndex() const;
  void setCurrentTileIndex(int index);
  bool isFlippedHorizontal() const;
  static float pixelsToUnit(float pixels) { return pixels / 32; }

  void awake() override;
  void update() override;
};
