#pragma once
// Trampoline: presses down frame by frame under the player who lands on it,
// carrying them down, then springs back and throws them straight up — if
// their feet are still on it. A press runs to its end whatever happens;
// a new one starts only from rest.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
struct Sprite;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace eng

class Trampoline : public eng::Behaviour {
 public:
  static constexpr float kPressStep = 0.3f;
  static constexpr eng::Vec2 kLaunch{0, 60};

  eng::BoxCollider2D* coll = nullptr;
  eng::SpriteRenderer* render = nullptr;
  float time = 0.1f;
  std::vector<const eng::Sprite*> sprites;
  bool started = false;
  eng::Vec2 initOffset;
  bool collides = false;

  void awake() override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
  void moveColliders();

 private:
  /// The press: frames 1 to n-1, then the spring and the launch.
  eng::Sequence Press();
  void Show(std::size_t frame);
};
