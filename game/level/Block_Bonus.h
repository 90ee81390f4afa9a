#pragma once
// Block_Bonus: the ordinary bonus block. Hit from below by the head of a
// player who is alive and not falling, it bumps, shows its empty face and
// releases its one item; after that it never reacts again. Any item but a
// coin waits for a watched rewarded video when the operators ask for it
// (remote value isAds = 1); the block stays full until the reward comes.
//
// Template: a solid box; the visible part `child` (sprite and idle cycle,
// with a "BlockTrigger" BumpZone on top) and a BonusBlockTrigger zone under
// the block; the `Ads` marker.
#include "engine/core/Behaviour.h"
#include "game/level/BonusBlockFields.h"

class Block_Bonus : public eng::Behaviour, public BonusBlockFields {
 public:
  /// Shown on blocks whose item is behind a rewarded video.
  eng::Handle<eng::GameObject> Ads;

  void start() override;
  void TriggerEnter2D(eng::GameObject& other);
  /// Spends the block; also the reward action of the rewarded video.
  void Collision();
  void instBonus();
  void CheckShowAdsIcon();
};
