#pragma once
// Mushroom_Trigger: the mushroom's trigger child. It passes what it touches
// to the mushroom, is sized to reach walls at the sides but not the ground
// below, and takes the whole mushroom with it when it is removed (the
// player removes it on taking the mushroom).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class BoxCollider2D;
}

class Mushroom_Trigger : public eng::Behaviour {
 public:
  static constexpr float kHeightShare = 0.8f;

  eng::Handle<eng::GameObject> parent;
  eng::BoxCollider2D* coll = nullptr;

  void awake() override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onDestroy() override;
};
