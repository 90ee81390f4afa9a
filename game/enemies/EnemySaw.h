#pragma once
// EnemySaw: a blade spinning a fixed step every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class EnemySaw : public eng::Behaviour {
 public:
  /// Degrees per frame.
  float rotateAngle = 1;
  /// What spins: the blade's look (the object itself when not set).
  eng::Handle<eng::GameObject> rotor;
  void awake() override;
  void update() override;
};
