#pragma once
// SwimBubble: the small bubble a swim stroke releases. It rises steadily
// (10 units a second) to the top of the view at height 15 and is removed.
#include "engine/core/Behaviour.h"

class SwimBubble : public eng::Behaviour {
 public:
  static constexpr float kTop = 15;
  static constexpr float kSecondsPerUnit = 0.1f;

  void awake() override;
  /// Removes the bubble; its rise ends with this.
  void Destroy();
};
