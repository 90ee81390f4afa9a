#pragma once
// Camera: an orthographic view of the world onto the screen.
//
// By default the camera shows `orthographicSize` world units above and
// below its position and as much sideways as the output's aspect gives.
// A game may replace the projection with fixed bounds (a fixed-width
// view); the view then ignores the output's shape and is drawn undistorted
// at the largest size that fits, centred, with bars of the background
// colour beside or above and below it (or stretched over the whole output
// when `stretchToFill` is set). Screen points are pixels with y down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// The world rectangle a camera shows and the output it maps onto.
struct CameraView {
  float left = 0, right = 1, bottom = 0, top = 1;  ///< world units
  float screenX = 0, screenY = 0;                 ///< the view's top-left corner on the output, pixels
  float screenWidth = 1, screenHeight = 1;        ///< the view's size on the output, pixels
  Color background = Color::black();             ///< the camera's background colour (the clear)

  Vec2 worldToScreen(Vec2 w) const {
    return {screenX + (w.x - left) / (right - left) * screenWidth,
            screenY + (top - w.y) / (top - bottom) * screenHeight};
  }
  Vec2 screenToWorld(Vec2 s) const {
    return {left + (s.x - screenX) / screenWidth * (right - left), top - (s.y - screenY) / screenHeight * (top - bottom)};
  }
  /// The part of the output the view is drawn on, pixels.
  Rect viewport() const { return {screenX, screenY, screenWidth, screenHeight}; }
  /// The world rectangle overlaps the view.
  bool overlaps(const Rect& world) const {
    return world.x <= right && world.x + world.w >= left && world.y <= top && world.y + world.h >= bottom;
  }
};

class Camera : public Component {
 public:
  float orthographicSize = 5;  ///< half the visible height, world units
  Color backgroundColor{0.36f, 0.58f, 0.99f, 1};
  float nearClipPlane = 0.3f, farClipPlane = 1000;
  /// With a replaced projection: stretch the view over the whole output
  /// instead of keeping its shape.
  bool stretchToFill = false;

  /// Replaces the projection: the view shows these bounds around the
  /// camera's position whatever the output's shape.
  void setOrthographicProjection(float left, float right, float bottom, float top);
  /// Back to the default projection from orthographicSize and the aspect.
  void resetProjection() { custom_ = false; }
  bool hasCustomProjection() const { return custom_; }

  /// Output width / height.
  float aspect() const;
  Vec2 outputSize() const;
  float visibleWidth() const;
  float visibleHeight() const;

  CameraView view() const;
  Vec2 worldToScreen(Vec3 world) const;
  /// The world point under a screen point, at the camera's depth.
  Vec3 screenToWorld(Vec2 screen) const;

  /// The main camera: the first live one tagged "MainCamera", else the first live one.
  static Camera* main(Engine& engine);

 protected:
  void onLiveChanged(bool live) override;

 private:
  bool custom_ = false;
  float left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
};

}  // namespace eng
