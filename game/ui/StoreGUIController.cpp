/*
 * Runs the store's sales and rewards. A purchase goes through Wrapped, which runs it now or hands
 * it to a rewarded ad; the purchase then calls Apply, shows a toast for the outcome and, on
 * success, ends in updateCoinsTexts. The balance lives in GameManager's coins, not here, and the
 * labels that show it are also reached through GameManager, which is why awake registers this
 * store's label there.
 */
#include "game/ui/StoreGUIController.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/PlayerController.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/StoreDelivery.h"
#include "game/ui/ToastController.h"

namespace {

using S = StaticStrings;

// An empty handle, a missing child and an object without a Text all give null, so callers test the
// result before writing. Without a child name the object's own Text is used.
eng::Text* label(const StoreGUIController::Obj& o, const char* child = nullptr) {
  if (!o) return nullptr;
  eng::GameObject* target = child ? o->find(child) : o.get();
  return target ? target->getComponent<eng::Text>() : nullptr;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values other than EOF, and a plain char can be negative
  // for non-ASCII bytes, hence the cast to unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string priceText(int price) { return std::to_string(price) + " " + lower(S::StoreCoinsText); }

}  // namespace

void StoreGUIController::awake() {
  GameManager& gm = GameManager::Instance();
  // updateCoinsTexts writes to the label registered here and not to the Coins member, so a store
  // that skips this step would keep showing its old balance after a sale.
  gm.storeCoinsObject = Coins;
  if (background && gm.menusBackSprite)
    if (auto* img = background->getComponent<eng::Image>()) img->sprite = gm.menusBackSprite;
  SetRowTexts(Strawberry, std::string(S::StorePriceStrawberryText), priceText(S::StorePriceStrawberry));
  SetRowTexts(Lollipop, std::string(S::StorePriceLollipopText), priceText(S::StorePriceLollipop));
  SetRowTexts(Shield, std::string(S::StorePriceShieldText), priceText(S::StorePriceShield));
  SetRowTexts(ShowHiddenBlocks, std::string(S::StorePriceShowHiddenText), priceText(S::StorePriceShowHidden));
  // This row is the other way round: its title is the number of coins gained, and its price is the
  // caption for watching the video.
  SetRowTexts(WatchVideoCoins, std::to_string(S::StorePriceCoinsRewardForWatchVideo) + " " + std::string(S::StoreCoinsText),
              std::string(S::StorePriceWatchVideo));
}

void StoreGUIController::SetRowTexts(const Obj& row, const std::string& title, const std::string& price) {
  if (auto* t = label(row, "Title")) t->text = title;
  if (auto* t = label(row, "Price")) t->text = price;
}

void StoreGUIController::onEnable() {
  // The balance can change while the panel is hidden, so it is read again at each showing.
  if (auto* t = label(Coins)) t->text = std::string(S::coinsText) + " " + std::to_string(GameManager::Instance().coins);
}

void StoreGUIController::Toast(const std::string& message) {
  if (!toastPrefab) return;
  eng::GameObject* parent = toastParent ? toastParent.get() : &gameObject();
  eng::GameObject& toast = engine().instantiate(toastPrefab, {0, 0, 0}, parent);
  if (auto* t = toast.getComponent<ToastController>()) t->SetText(message);
}

void StoreGUIController::Wrapped(std::function<void()> action) {
  // The return stands outside the null check: with the switch on and no ads manager, the action is
  // dropped and never runs without its video.
  if (RemoteConfig::Get().isAds == 1) {
    if (auto* ads = MSDK::Ads::AdsManager::Instance())
      ads->ShowRewardedAd(std::move(action), [] {}, -1, MSDK::Ads::LevelDifficulty::Normal, "", false);
    return;
  }
  action();
}

bool StoreGUIController::Apply(Effect effect) {
  PlayerController* p = GameManager::Instance().playerController.get();
  if (!p) {
    // The menu: the item waits for the next level, once.
    const StoreDelivery::Item item = effect == Effect::Grow     ? StoreDelivery::Item::Grow
                                     : effect == Effect::Shoot  ? StoreDelivery::Item::Shoot
                                     : effect == Effect::Shield ? StoreDelivery::Item::Shield
                                                                : StoreDelivery::Item::RevealHidden;
    // Keep's false, for an item already waiting, becomes Apply's result, and BuyPriced then leaves
    // the coins alone. With a player present, Apply returns true for each effect.
    return StoreDelivery::Keep(item);
  }
  switch (effect) {
    case Effect::Grow:
      p->IncreaseLifeTo(2);
      break;
    case Effect::Shoot:
      p->IncreaseLifeTo(3);
      break;
    case Effect::Shield:
      p->StartProtectedByStar(0);
      break;
    case Effect::RevealHidden:
      StoreDelivery::RevealHiddenBlocks(engine());
      break;
  }
  return true;
}

void StoreGUIController::BuyPriced(Effect effect, int price) {
  // The action may run only after a video, when this store may have been destroyed with its scene.
  // The handle then tests false and the action stops, where a captured this would dangle.
  eng::Handle<StoreGUIController> self = this;
  Wrapped([self, effect, price] {
    if (!self) return;
    GameManager& gm = GameManager::Instance();
    // The balance is checked when the action runs, not when the button is pressed, because coins
    // can change in between. A balance equal to the price is enough: 50 coins buy an item priced
    // 50 and leave 0.
    if (gm.coins < price) {
      self->Toast(std::string(S::purchaseFailedText));
      return;
    }
    if (!self->Apply(effect)) {
      self->Toast(kWaitingText);
      return;
    }
    self->Toast(std::string(S::purchaseCompleteText));
    // Coins are taken only after Apply has succeeded, and before updateCoinsTexts, which stores
    // and displays whatever the balance is at that moment.
    gm.coins -= price;
    self->updateCoinsTexts();
  });
}

void StoreGUIController::BuyFree(Effect effect) {
  eng::Handle<StoreGUIController> self = this;
  Wrapped([self, effect] {
    if (!self) return;
    if (!self->Apply(effect)) {
      self->Toast(kWaitingText);
      return;
    }
    self->Toast(std::string(S::purchaseCompleteText));
    self->updateCoinsTexts();
  });
}

void StoreGUIController::BuyStrawberry() { BuyPriced(Effect::Grow, S::StorePriceStrawberry); }
void StoreGUIController::BuyStrawberryReward() { BuyFree(Effect::Grow); }
void StoreGUIController::BuyLollipop() { BuyPriced(Effect::Shoot, S::StorePriceLollipop); }
void StoreGUIController::BuyShield() { BuyPriced(Effect::Shield, S::StorePriceShield); }
void StoreGUIController::BuyShieldReward() { BuyFree(Effect::Shield); }
void StoreGUIController::BuyHiddenBlocks() { BuyPriced(Effect::RevealHidden, S::StorePriceShowHidden); }
void StoreGUIController::BuyWatchCoinVideo() { RewardCoinVideo(S::StorePriceCoinsRewardForWatchVideo); }

void StoreGUIController::RewardCoinVideo(int coinAdd) {
  eng::Handle<StoreGUIController> self = this;
  Wrapped([self, coinAdd] {
    if (!self) return;
    GameManager::Instance().coins += coinAdd;
    self->Toast(std::string(S::purchaseCompleteText));
    self->updateCoinsTexts();
  });
}

void StoreGUIController::RewardCoinVideoNextLevel(int coinAdd) {
  eng::Handle<StoreGUIController> self = this;
  Wrapped([self, coinAdd] {
    if (!self) return;
    GameManager& gm = GameManager::Instance();
    gm.coins += coinAdd;
    self->Toast(std::string(S::purchaseCompleteText));
    // Stores the new balance before the level number moves on and the scene is replaced.
    self->updateCoinsTexts();
    gm.CurrentLevel += 1;
    gm.Reset();
    if (GameMenusController* menus = gm.gameMenusController.get())
      if (menus->LoadingGUI) menus->LoadingGUI->setActive(true);
    self->engine().loadScene("GameScene");
  });
}

void StoreGUIController::RewardBullet() {
  Wrapped([] {
    // From the stored count: in the menu the count in memory may be behind it.
    S::countBullet = Prefs::GetInt(S::COUNT_BULLET, S::countBullet) + 5;
    Prefs::SetInt(S::COUNT_BULLET, S::countBullet);
    Prefs::Save();
  });
}

void StoreGUIController::updateCoinsTexts() {
  GameManager& gm = GameManager::Instance();
  Prefs::SetInt(S::PrefsCoins, gm.coins);
  // Each label is refreshed when it exists: the menu has no in-level
  // label, and its store's balance must still follow a sale.
  if (auto* t = label(gm.gameCoinsObject)) t->text = std::string(S::coinsText) + "\n" + std::to_string(gm.coins);
  else if (gm.playerController) eng::logWarning("store: the in-level coins label is missing");
  if (auto* t = label(gm.storeCoinsObject)) t->text = std::string(S::coinsText) + " " + std::to_string(gm.coins);
  else eng::logWarning("store: the store's coins label is missing");
}
