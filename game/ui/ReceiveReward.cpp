/*
 * Pays out the reward under a sweeping pointer. Each frame update finds the slot the pointer is
 * over, and the enter and exit handlers turn it into rewardCoin or rewardItem. GetReward stops the
 * sweep and swaps the buttons; GetRewardX2 then pays the multiplied amount, while GetNoThank pays
 * it once. Balances live in Prefs and are copied into GameManager and StaticStrings every frame,
 * so a payout has to write Prefs too.
 */
#include "game/ui/ReceiveReward.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine//core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/ActiveItemReceiveReward.h"
#include "game/ui/RewardSweep.h"

namespace {

using S = StaticStrings;
constexpr std::string_view kCoinKey = "ReceiveRewardCoin";
constexpr std::string_view kItemKey = "ReceiveRewardItem";

// A slot's amount is its name; a name that is not a number gives nothing.
int amountOf(const eng::GameObject& slot) {
  // The whole name must be a positive number: "50" gives 50, while "50x", "-5", an empty name or
  // one too large for int gives 0.
  int value = 0;
  const std::string& n = slot.name();
  const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
  return ec == std::errc() && end == n.data() + n.size() && value > 0 ? value : 0;
}

void setActive(const ReceiveReward::Obj& o, bool on) {
  if (o) o->setActive(on);
}

// With ads on, the effect is handed to the ad manager and may run later or not at all; without a
// manager it is dropped. With ads off it runs at once.
void rewarded(std::function<void()> effect) {
  if (RemoteConfig::Get().isAds == 1) {
    if (auto* ads = MSDK::Ads::AdsManager::Instance())
      ads->ShowRewardedAd(std::move(effect), [] {}, -1, MSDK::Ads::LevelDifficulty::Normal, "", false);
    return;
  }
  effect();
}

}  // namespace

void ReceiveReward::start() { handAnim = gameObject().getComponent<RewardSweep>(); }

void ReceiveReward::update() {
  // Overwrites the values in memory, so a change not also written to Prefs is lost on the next
  // frame.
  S::countBullet = Prefs::GetInt(S::COUNT_BULLET);
  GameManager::Instance().coins = Prefs::GetInt(S::PrefsCoins);
  // The pointer's trigger contact: entering and leaving the slots it overlaps.
  eng::GameObject* now = SlotUnderPointer();
  if (now == overlapped_.get()) return;
  // Leaving comes before entering: going from item slot "5" to "10", the exit sets rewardItem to 0
  // and the enter then stores 10. The other order would wipe the new amount.
  if (eng::GameObject* old = overlapped_.get()) OnSlotExit(*old);
  overlapped_ = now;
  if (now) OnSlotEnter(*now);
}

eng::GameObject* ReceiveReward::SlotUnderPointer() const {
  const auto* pointer = gameObject().getComponent<eng::RectTransform>();
  if (!pointer || !slots) return nullptr;
  const float x = pointer->anchoredPosition.x;
  for (eng::GameObject* slot : slots->children()) {
    const auto* rt = slot->getComponent<eng::RectTransform>();
    // Compares x alone, edges included: a slot 100 wide at x = 200 covers 150 to 250. Where two
    // slots touch, the earlier child wins. Pointer and slots must share one coordinate frame.
    if (rt && slot->activeSelf() && std::fabs(rt->anchoredPosition.x - x) <= rt->sizeDelta.x / 2) return slot;
  }
  return nullptr;
}

void ReceiveReward::OnSlotEnter(eng::GameObject& slot) {
  const bool coinSlot = slot.tag() == "ReceiveReward";
  const bool itemSlot = slot.tag() == "ReceiveRewardItem";
  if (!coinSlot && !itemSlot) return;
  activeItemReceiveReward = slot.getComponent<ActiveItemReceiveReward>();
  if (auto* a = activeItemReceiveReward.get(); a && a->Active) a->Active->setActive(true);
  auto* label = textRewardX2 ? textRewardX2->getComponent<eng::Text>() : nullptr;
  auto* icon = iconRewardX2 ? iconRewardX2->getComponent<eng::Image>() : nullptr;
  if (coinSlot) {
    // rewardItem needs no reset here, since OnSlotExit cleared it when an item slot was left.
    rewardCoin = amountOf(slot);
    if (label) label->text = std::string("+").append(std::to_string(rewardCoin * RewardX));
    if (icon) icon->sprite = imgCoin;
  } else {
    // Coins are cleared on entering an item slot, because leaving a coin slot keeps its amount.
    rewardCoin = 0;
    rewardItem = amountOf(slot);
    if (label) label->text = std::string("+").append(std::to_string(rewardItem * RewardX));
    if (icon) icon->sprite = imgItem;
    Prefs::SetInt(kItemKey, rewardItem);
  }
  Prefs::SetInt(kCoinKey, rewardCoin);
  Prefs::Save();
}

void ReceiveReward::OnSlotExit(eng::GameObject& slot) {
  const bool coinSlot = slot.tag() == "ReceiveReward";
  const bool itemSlot = slot.tag() == "ReceiveRewardItem";
  if (!coinSlot && !itemSlot) return;
  if (auto* a = slot.getComponent<ActiveItemReceiveReward>(); a && a->Active) a->Active->setActive(false);
  if (itemSlot) {
    rewardItem = 0;
    Prefs::SetInt(kItemKey, 0);
    Prefs::Save();
  }
}

void ReceiveReward::onDisable() {
  // Puts out the last slot's highlight, which no exit would do while updates are off.
  if (auto* a = activeItemReceiveReward.get(); a && a->Active) a->Active->setActive(false);
}

void ReceiveReward::SetHandAnim(bool on) {
  // Looked up again here because a caller may come before start has run.
  if (!handAnim) handAnim = gameObject().getComponent<RewardSweep>();
  if (RewardSweep* sweep = handAnim.get()) sweep->setEnabled(on);
}

void ReceiveReward::GetReward() {
  // The ad may finish after this object is gone, so the callback holds a handle and checks it.
  eng::Handle<ReceiveReward> self = this;
  rewarded([self] {
    if (!self) return;
    // Stopping the sweep holds the pointer on its slot, so the amount stays the same until the
    // second button is pressed. Nothing is paid yet.
    self->SetHandAnim(false);
    setActive(self->BtnGetReward, false);
    setActive(self->BtnGetRewardX2, true);
  });
}

void ReceiveReward::GetRewardX2() {
  eng::Handle<ReceiveReward> self = this;
  rewarded([self] {
    if (!self) return;
    self->SetHandAnim(true);
    GameManager& gm = GameManager::Instance();
    // If RewardX is 2, a coin slot named "50" adds 100. The item part adds 0 then, as one of the
    // two amounts is zero.
    gm.coins += self->rewardCoin * self->RewardX;
    S::countBullet += self->RewardX * self->rewardItem;
    Prefs::SetInt(S::COUNT_BULLET, S::countBullet);
    Prefs::SetInt(S::PrefsCoins, gm.coins);
    Prefs::Save();
    self->Close();
  });
}

void ReceiveReward::GetNoThank() {
  SetHandAnim(true);
  GameManager& gm = GameManager::Instance();
  gm.coins += rewardCoin;
  S::countBullet += rewardItem;
  Prefs::SetInt(S::COUNT_BULLET, S::countBullet);
  Prefs::SetInt(S::PrefsCoins, gm.coins);
  Prefs::Save();
  Close();
  MSDK::Ads::RequestScreenInterstitial();
}

// Closes without paying anything, unlike GetNoThank.
void ReceiveReward::GetNoThankNomal() {
  Close();
  MSDK::Ads::RequestScreenInterstitial();
}

void ReceiveReward::Close() {
  // Restores the opening state, sweep running and first button shown, so the next showing starts
  // afresh.
  SetHandAnim(true);
  setActive(BtnGetReward, true);
  setActive(BtnGetRewardX2, false);
  setActive(ReceiveRewardGUI, false);
}
