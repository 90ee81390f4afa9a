#pragma once
// StoreGUIController: the coin store, in the menu and in a level. It sells
// the strawberry (grow), the lollipop (grow and shoot), the shield (star
// protection) and the reveal of hidden blocks for coins, and hands out
// coins and bullets for rewarded videos. When the remote switch isAds is 1
// every action first plays a rewarded video and runs only from its reward;
// coin prices are charged either way, and only together with the effect.
//
// In a level the items act on the player at once; in the menu, where no
// player exists, they wait for the next level (StoreDelivery).
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

class StoreGUIController : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;

  Obj background;
  eng::Template toastPrefab;
  /// Where toasts appear (the store panel when not set).
  Obj toastParent;
  Obj Coins;
  Obj Strawberry, Lollipop, Shield, ShowHiddenBlocks, WatchVideoCoins;

  void awake() override;
  void onEnable() override;

  void BuyStrawberry();
  void BuyStrawberryReward();
  void BuyLollipop();
  void BuyShield();
  void BuyShieldReward();
  void BuyHiddenBlocks();
  void BuyWatchCoinVideo();
  void RewardCoinVideo(int coinAdd);
  void RewardCoinVideoNextLevel(int coinAdd);
  void RewardBullet();
  /// Stores the balance and refreshes the in-level and the store's balance labels.
  void updateCoinsTexts();

  /// A toast with this message.
  void Toast(const std::string& message);

  /// Shown instead of a sale when the item already waits for the next level.
  static constexpr const char* kWaitingText = "Ready for your next level!";

 private:
  enum class Effect { Grow, Shoot, Shield, RevealHidden };
  /// Runs the action at once, or as the reward of a video when isAds is 1.
  void Wrapped(std::function<void()> action);
  void BuyPriced(Effect effect, int price);
  void BuyFree(Effect effect);
  /// Applies an item; false when it cannot be delivered (nothing is charged then).
  bool Apply(Effect effect);
  void SetRowTexts(const Obj& row, const std::string& title, const std::string& price);
};
