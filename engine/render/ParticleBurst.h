#pragma once
// ParticleBurst: a one-off spray of sprites (brick fragments, sparks).
//
// play() (called by start() when playOnStart is set) throws `count`
// particles from the object's position in random directions within the
// cone, each with a speed in [minSpeed, maxSpeed]; they fall with
// `gravity`, spin, and fade out over their lifetime when `fade` is set.
// The burst is alive while any particle is.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Colorable.h"
#include "engine/render/Drawable.h"

namespace eng {

struct Sprite;

class ParticleBurst : public Behaviour, public Colorable, public Drawable {
 public:
  const Sprite* sprite = nullptr;  ///< nullptr draws small squares
  int count = 8;
  float minSpeed = 2, maxSpeed = 5;  ///< units per second
  float directionDegrees = 90;       ///< centre of the cone (90 = up)
  float spreadDegrees = 360;         ///< cone width
  float gravity = 20;                ///< units per second squared, downward
  float lifetime = 1;                ///< seconds
  float size = 0.25f;                ///< units, when there is no sprite
  float spinDegreesPerSecond = 360;
  bool fade = true;
  bool playOnStart = true;
  bool destroyWhenDone = false;

  void play();
  bool isAlive() const { return !particles_.empty(); }
  std::size_t aliveCount() const { return particles_.size(); }

  Color color() const override { return color_; }
  void setColor(Color c) override { color_ = c; }

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void draw(RenderBatch& batch, const CameraView& view) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, angle = 0, spin = 0;
  };
  std::vector<Particle> particles_;
  Color color_ = Color::white();
  bool played_ = false;
};

}  // namespace eng
