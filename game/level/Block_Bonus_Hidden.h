#pragma once
// Block_Bonus_Hidden: a bonus block nobody sees until it is hit from below
// by a rising player (or shown by the store's reveal). The hit reveals and
// spends it at once, whatever it holds: no video is asked for. Revealed,
// it becomes solid (`edges`) and its near detectors keep enemies from
// walking off its free side.
//
// Template (tag "Bonus_Block_Hidden"): children "Bonus_Block_Object"
// (`child`, its sprite renderer off while hidden), "Edges" (the solid box,
// inactive while hidden), "NearDetectors" (two BlockNearDetector, inactive
// while hidden) and a BonusBlockHiddenTrigger zone under the block.
#include "engine/core/Behaviour.h"
#include "game/level/BonusBlockFields.h"

class Block_Bonus_Hidden : public eng::Behaviour, public BonusBlockFields {
 public:
  eng::Handle<eng::GameObject> edges;
  eng::Handle<eng::GameObject> nearDetectors;

  void start() override;
  void TriggerEnter2D(eng::GameObject& other);
  void Collision();
  void instBonus();
};
