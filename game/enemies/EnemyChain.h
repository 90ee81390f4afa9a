#pragma once
// EnemyChain: a chain of fireballs turning about its pivot, each chain at
// its own speed (50 to 79 degrees a second) and sense unless StaticSpeed.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class EnemyControllerBase;

class EnemyChain : public eng::Behaviour {
 public:
  float rotateAngle = 1;
  bool StaticSpeed = false;
  int direction = 1;
  /// What turns: the links' holder (the object itself when not set).
  eng::Handle<eng::GameObject> rotor;
  EnemyControllerBase* baseScript = nullptr;

  void awake() override;
  void update() override;
};
