#pragma once
// ActiveItemReceiveReward: one slot of the reward pop-up. Its object is
// tagged "ReceiveReward" (coins) or "ReceiveRewardItem" (bullets) and named
// with the amount it gives; `Active` is its highlight while the pointer is
// over it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class ActiveItemReceiveReward : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> Active;
};
