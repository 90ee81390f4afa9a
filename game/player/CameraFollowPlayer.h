#pragma once
// CameraFollowPlayer: the game camera. Fixes the visible world to a 19:11
// view whatever the screen's shape, follows the player horizontally inside
// the map bounds, and shifts the two background layers back by a share of
// each move (the parallax). The view is drawn following where the player
// is drawn, between physics steps, so it glides at any frame rate.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class CameraFollowPlayer : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> followedObject;
  eng::Handle<eng::GameObject> background1;
  eng::Handle<eng::GameObject> background2;
  float foregroundSpeed = 0.5f;
  float backgroundSpeed = 0.9f;
  bool followObject = false;
  float moveWhenDistance = 5;
  float screenWidth = 0;
  float lastXPos = 0;
  float aspect = 19.f / 11.f;
  float orthographicSize = 0;

  void start() override;
  void lateUpdate() override;

 private:
  template <class Clamp>
  void ShowFollowedSmoothly(const Clamp& clamped);
};
