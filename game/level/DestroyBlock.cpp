/*
 * Decides what a hit does to a brick: bump it, smash it, or release what it holds. Collision makes
 * the choice, Smash and RemoveSoon take a broken brick apart, and instBonus pays the bonus.
 * `active` ends all reactions, while `canCoin` and `startedTimer` carry the coin window from one
 * hit to the next.
 */
#include "game/level/DestroyBlock.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/DestroyBlockTile.h"
#include "game/level/LevelObjects.h"
#include "game/player/PlayerController.h"

const eng::Sprite* DestroyBlock::Look(const std::vector<const eng::Sprite*>& sprites) const {
  if (sprites.empty()) return nullptr;
  // A style the art does not have shows the first one rather than nothing.
  const bool known = spriteType >= 0 && static_cast<std::size_t>(spriteType) < sprites.size();
  // With three sprites, style 2 takes the last one, while 3 or -1 falls back to index 0.
  return sprites[known ? static_cast<std::size_t>(spriteType) : 0];
}

void DestroyBlock::start() {
  emptySprite = Look(bonusSprites);
  FetchFace();
  if (render) render->sprite = Look(normalSprites);
}

void DestroyBlock::TriggerEnter2D(eng::GameObject& other) {
  if (!active || !LevelObjects::HeadHits(other, false)) return;
  Collision();
}

void DestroyBlock::Collision() {
  if (render) render->sortingOrder = 0;
  GameMusicManager* music = LevelObjects::Music();
  const PlayerController* p = LevelObjects::Player();
  // A bonus wins over the player's size, and a missing player counts as small. A plain bump leaves
  // `active` set, so the brick can be hit again.
  if (hasBonus || !p || p->lifes < 2) {
    if (music) music->PlayHitBlockSound();
    if (child) LevelObjects::Bump(*child, path);
    if (hasBonus) instBonus();
    return;
  }
  if (music) music->PlayBlockDestroySound();
  if (child) LevelObjects::Bump(*child, path);
  Smash();
  startSequence(RemoveSoon());
  // The object lives on for kRemoveDelay; without this another hit in that time would smash it
  // again.
  active = false;
}

void DestroyBlock::Smash() {
  if (!destroyTile) return;
  const eng::Vec3 at = gameObject().position();
  const eng::Sprite* look = Look(destroyedSprites);
  for (const Fragment& f : kFragments) {
    eng::GameObject& tile = engine().instantiate(destroyTile, {at.x + f.offset.x, at.y + f.offset.y, 0});
    if (auto* t = tile.getComponent<DestroyBlockTile>()) t->begin(f.velocity, f.angularVelocity, look);
  }
}

eng::Sequence DestroyBlock::RemoveSoon() {
  // Gone from sight at once; its box holds for a moment longer.
  if (render) render->setEnabled(false);
  co_await eng::WaitForSeconds{kRemoveDelay};
  engine().destroy(gameObject());
}

void DestroyBlock::instBonus() {
  if (type != Enums::BonusType::Coin) {
    if (render) render->sprite = emptySprite;
    active = false;
    Release(engine(), type, gameObject().position());
    return;
  }
  // The window opens with the first paid hit, not with the level, and the flag keeps later hits
  // from starting a second timer.
  if (!startedTimer) {
    startedTimer = true;
    startSequence(CloseCoinWindow());
  }
  const bool windowOpen = canCoin;
  Release(engine(), Enums::BonusType::Coin, gameObject().position());
  // Hits at 0, 1 and 2.9 s pay and leave the brick full; one at 4 s still pays, then spends it.
  if (!windowOpen) {
    if (render) render->sprite = emptySprite;
    active = false;
  }
}

eng::Sequence DestroyBlock::CloseCoinWindow() {
  co_await eng::WaitForSeconds{kCoinWindowSeconds};
  // Only the flag changes here; the empty face waits for the next hit.
  canCoin = false;
}
