/*
 * Computes which world rectangle a camera shows and where on the output it lands, and converts
 * points between the two. Everything goes through view(), rebuilt on each call from the object's
 * position and the current output size, so moves and resizes need no notification. A camera
 * registers with the Renderer while it is live.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

void Camera::setOrthographicProjection(float left, float right, float bottom, float top) {
  custom_ = true;
  left_ = left;
  right_ = right;
  bottom_ = bottom;
  top_ = top;
}

Vec2 Camera::outputSize() const {
  if (const auto* r = engine().findSystem<Renderer>()) return r->outputSize();
  // Without a Renderer the default size stands in, so views and conversions still work.
  return {static_cast<float>(Renderer::kDefaultWidth), static_cast<float>(Renderer::kDefaultHeight)};
}

float Camera::aspect() const {
  const Vec2 s = outputSize();
  return s.y > 0 ? s.x / s.y : 1.f;
}

CameraView Camera::view() const {
  const Vec3 p = gameObject().position();
  const Vec2 out = outputSize();
  CameraView v;
  v.background = backgroundColor;
  v.screenWidth = out.x;
  v.screenHeight = out.y;
  if (custom_) {
    // The custom bounds are offsets from the object's position, so this view follows the object
    // too.
    v.left = p.x + left_;
    v.right = p.x + right_;
    v.bottom = p.y + bottom_;
    v.top = p.y + top_;
    const float viewAspect = (right_ - left_) / (top_ - bottom_);
    // A 4:3 view on 1920x1080 becomes 1440 wide with screenX 240, leaving equal bars at the sides;
    // a view wider than the output gets them above and below.
    if (!stretchToFill && viewAspect > 0 && out.x > 0 && out.y > 0) {
      // The largest picture of the view's shape that fits, centred.
      if (out.x / out.y > viewAspect) v.screenWidth = out.y * viewAspect;
      else v.screenHeight = out.x / viewAspect;
      v.screenX = (out.x - v.screenWidth) / 2;
      v.screenY = (out.y - v.screenHeight) / 2;
    }
  } else {
    // orthographicSize is half the visible height: 5 on a 16:9 output shows 10 units by about
    // 17.8.
    const float halfW = orthographicSize * aspect();
    v.left = p.x - halfW;
    v.right = p.x + halfW;
    v.bottom = p.y - orthographicSize;
    v.top = p.y + orthographicSize;
  }
  return v;
}

float Camera::visibleWidth() const {
  const CameraView v = view();
  return v.right - v.left;
}

float Camera::visibleHeight() const {
  const CameraView v = view();
  return v.top - v.bottom;
}

Vec2 Camera::worldToScreen(Vec3 world) const { return view().worldToScreen(world.xy()); }

Vec3 Camera::screenToWorld(Vec2 screen) const {
  const Vec2 w = view().screenToWorld(screen);
  return {w.x, w.y, gameObject().position().z};
}

Camera* Camera::main(Engine& engine) {
  if (auto* r = engine.findSystem<Renderer>()) return r->mainCamera();
  return nullptr;
}

void Camera::onLiveChanged(bool live) {
  // Going live requires a Renderer, while leaving tolerates its absence, when there is no list to
  // be removed from.
  if (live) engine().system<Renderer>().addCamera(*this);
  else if (auto* r = engine().findSystem<Renderer>()) r->removeCamera(*this);
}

}  // namespace eng
