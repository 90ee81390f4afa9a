#include "game/level/Block_Bonus_Hidden.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelObjects.h"

void Block_Bonus_Hidden::start() { FetchFace(); }

void Block_Bonus_Hidden::TriggerEnter2D(eng::GameObject& other) {
  // A player at rest under it does not find it: only a rising head does.
  if (!active || !LevelObjects::HeadHits(other, true)) return;
  Collision();
}

void Block_Bonus_Hidden::Collision() {
  const bool visible = render && render->enabled();
  if (anim) anim->setEnabled(false);
  if (render) {
    render->sprite = emptySprite;
    if (!visible) render->setEnabled(true);  // shows up in place, without a bump
  }
  if (visible && child) LevelObjects::Bump(*child, path);
  if (auto* m = LevelObjects::Music()) m->PlayHitBlockSound();
  if (edges) edges->setActive(true);
  if (nearDetectors) nearDetectors->setActive(true);
  active = false;
  instBonus();
}

void Block_Bonus_Hidden::instBonus() { Release(engine(), type, gameObject().position()); }
