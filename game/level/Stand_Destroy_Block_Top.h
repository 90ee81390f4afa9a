#pragma once
// Stand_Destroy_Block_Top: the zone on top of a crumbling block; passes
// entries and exits to the block.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class Stand_Destroy_Block_Top : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> parent;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
};
