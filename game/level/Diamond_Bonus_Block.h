#pragma once
// Diamond_Bonus_Block: the diamond rises out of its block, then bobs in
// place; uncollected, it goes 10 s after it stopped rising.
#include "engine/core/Behaviour.h"

class Diamond_Bonus_Block : public eng::Behaviour {
 public:
  static constexpr float kRise = 3.2f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kBob = 0.35f;
  static constexpr float kBobSeconds = 1.0f;
  static constexpr float kLifeSeconds = 10.0f;

  void awake() override;
  void Animate();

 private:
  eng::Sequence RemoveLater();
};
