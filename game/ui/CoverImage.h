#pragma once
// CoverImage: makes a full-screen picture cover its element on any screen
// shape without stretching. The element keeps its rectangle; the image
// draws the middle part of its sprite that has the rectangle's
// proportions, cutting off what would stick out at the sides or the top
// and bottom. Whoever sets the image's sprite later (the loading screen
// picks its world's picture) is followed.
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

class CoverImage : public eng::Behaviour {
 public:
  void awake() override { refresh(); }
  void lateUpdate() override { refresh(); }
  /// Crops the image's current picture to the element's shape now.
  void refresh();

 private:
  const eng::Sprite* source_ = nullptr;
  eng::Sprite cropped_;
};
