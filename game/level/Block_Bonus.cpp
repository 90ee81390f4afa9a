/*
 * Carries a one-item block from its first valid hit to its spent state. TriggerEnter2D filters the
 * hit, then either calls Collision at once or passes it to a rewarded video as the reward action.
 * Collision clears `active`, which both routes test first, so a block that is already spent
 * ignores further hits and late rewards.
 */
#include "game/level/Block_Bonus.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelObjects.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"

void Block_Bonus::start() {
  FetchFace();
  CheckShowAdsIcon();
}

void Block_Bonus::CheckShowAdsIcon() {
  // Decided once, when the block appears; a spent block keeps its marker.
  if (Ads) Ads->setActive(type != Enums::BonusType::Coin);
}

void Block_Bonus::TriggerEnter2D(eng::GameObject& other) {
  if (!active || !LevelObjects::HeadHits(other, false)) return;
  if (type == Enums::BonusType::Coin) {
    Collision();
    return;
  }
  if (RemoteConfig::Get().isAds == 1) {
    // Until the reward arrives the block stays full: another hit asks again.
    eng::Handle<Block_Bonus> self(this);
    if (MSDK::Ads::AdsManager* ads = MSDK::Ads::AdsManager::Instance())
      ads->ShowRewardedAd(
          [self] {
            // Time passes between the hit and the reward: the block may be gone, or spent through
            // an earlier request, so the handle and `active` are tested again here.
            if (Block_Bonus* b = self.get(); b && b->active) {
              b->Collision();
              eng::log("Istrigger: Item");
            }
          },
          [] {}, -1, MSDK::Ads::LevelDifficulty::Normal, "");
    return;
  }
  Collision();
  eng::log("Istrigger: Item");
}

void Block_Bonus::Collision() {
  if (auto* m = LevelObjects::Music()) m->PlayHitBlockSound();
  active = false;
  // The idle cycle stops first, so its next frame cannot replace the empty face.
  if (anim) anim->setEnabled(false);
  if (render) render->sprite = emptySprite;
  if (child) LevelObjects::Bump(*child, path);
  instBonus();
}

void Block_Bonus::instBonus() { Release(engine(), type, gameObject().position()); }
