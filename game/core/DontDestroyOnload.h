#pragma once
// DontDestroyOnload: keeps its object alive across scene loads.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class DontDestroyOnload : public eng::Behaviour {
 public:
  void awake() override { gameObject().root().setDontDestroyOnLoad(true); }
};
