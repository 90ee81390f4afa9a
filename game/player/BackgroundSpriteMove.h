#pragma once
// BackgroundSpriteMove: one tile of a background layer. It shows the
// current sprite of its layer and leapfrogs its partner tile whenever the
// camera gets more than a tile's width away, so the layer never ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}
class GameBackground;

class BackgroundSpriteMove : public eng::Behaviour {
 public:
  /// Overlap between neighbouring tiles that hides the seam.
  static constexpr float kSeamOverlap = 0.0625f;

  eng::Handle<eng::GameObject> secondBack;
  eng::Handle<eng::GameObject> BackgroundObject;
  bool isForeground = false;
  eng::SpriteRenderer* render = nullptr;
  eng::Handle<GameBackground> gameBack;
  eng::Handle<eng::GameObject> cam;
  float sizeX = 0;
  float sizeXSecond = 0;
  eng::Vec3 lastPos;

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  const eng::Sprite* Wanted() const;
};
