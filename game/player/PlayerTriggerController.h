#pragma once
// PlayerTriggerController: a trigger the size of the player's body that
// forwards every contact to the player.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class BoxCollider2D;
}
class PlayerController;

class PlayerTriggerController : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> player;
  eng::Handle<PlayerController> playerController;  ///< reads empty once the player is gone
  eng::BoxCollider2D* coll = nullptr;

  void awake() override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
};
