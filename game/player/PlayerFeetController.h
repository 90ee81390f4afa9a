#pragma once
// PlayerFeetController: the trigger at the player's feet. Forwards its
// contacts to the player's ground counter.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class PlayerController;

class PlayerFeetController : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> player;
  eng::Handle<PlayerController> playerController;  ///< reads empty once the player is gone

  void awake() override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerStay(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
};
