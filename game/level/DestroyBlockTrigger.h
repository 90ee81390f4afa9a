#pragma once
// DestroyBlockTrigger: the zone under a brick block; passes every collider
// entering it to the block.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class DestroyBlockTrigger : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> parent;
  void onTriggerEnter(eng::Collider2D& other) override;
};
