/*
 * Carries items bought without a player over to a level through three integers in the settings
 * store. Keep writes an item's key and saves at once. On later frames update waits until there is
 * a living player, the get-ready screen is down and time is running, then applies what the keys
 * hold, clears them and switches itself off.
 */
#include "game/ui/StoreDelivery.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

namespace {
// Grow and Shoot share one key, so the larger number covers the smaller. With 3 stored,
// Waiting(Grow) is true because 3 >= 2; with 2 stored, Waiting(Shoot) is false and Keep raises the
// key to 3.
int power(StoreDelivery::Item item) { return item == StoreDelivery::Item::Shoot ? 3 : 2; }
}  // namespace

bool StoreDelivery::Waiting(Item item) {
  switch (item) {
    case Item::Grow:
    case Item::Shoot:
      return Prefs::GetInt(kPowerKey) >= power(item);
    case Item::Shield:
      return Prefs::GetInt(kShieldKey) != 0;
    case Item::RevealHidden:
      return Prefs::GetInt(kRevealKey) != 0;
  }
  return false;
}

bool StoreDelivery::Keep(Item item) {
  if (Waiting(item)) return false;
  switch (item) {
    case Item::Grow:
    case Item::Shoot:
      Prefs::SetInt(kPowerKey, power(item));
      break;
    case Item::Shield:
      Prefs::SetInt(kShieldKey, 1);
      break;
    case Item::RevealHidden:
      Prefs::SetInt(kRevealKey, 1);
      break;
  }
  Prefs::Save();
  return true;
}

void StoreDelivery::RevealHiddenBlocks(eng::Engine& engine) {
  for (eng::GameObject* block : engine.findAllWithTag("Bonus_Block_Hidden")) {
    if (eng::GameObject* edges = block->find("Edges")) edges->setActive(true);
    if (eng::GameObject* near = block->find("NearDetectors")) near->setActive(true);
    if (eng::GameObject* look = block->find("Bonus_Block_Object"))
      if (auto* r = look->getComponent<eng::SpriteRenderer>()) r->setEnabled(true);
  }
}

void StoreDelivery::update() {
  PlayerController* p = GameManager::Instance().playerController.get();
  GameMenusController* menus = GameManager::Instance().gameMenusController.get();
  if (!p || p->isDead || !menus || (menus->GetReadyGUI && menus->GetReadyGUI->activeSelf())) return;
  if (engine().time().timeScale == 0) return;
  const int grow = Prefs::GetInt(kPowerKey);
  // A bigger power state than the one bought is kept.
  if (grow > p->lifes) p->IncreaseLifeTo(grow);
  if (Prefs::GetInt(kShieldKey) != 0) p->StartProtectedByStar(0);
  if (Prefs::GetInt(kRevealKey) != 0) RevealHiddenBlocks(engine());
  // The keys are cleared only after the items were applied, and a level with nothing waiting skips
  // the save.
  if (grow != 0 || Prefs::GetInt(kShieldKey) != 0 || Prefs::GetInt(kRevealKey) != 0) {
    Prefs::SetInt(kPowerKey, 0);
    Prefs::SetInt(kShieldKey, 0);
    Prefs::SetInt(kRevealKey, 0);
    Prefs::Save();
  }
  setEnabled(false);  // once per level
}
