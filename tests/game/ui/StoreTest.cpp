// The store in a level (on the real player) and in the menu (items wait for the next level).
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/GameScreens.h"
#include "game/ui/StoreDelivery.h"
#include "game/ui/StoreGUIController.h"
#include "game/ui/ToastController.h"
#include "tests/game/TestWorld.h"
#include "tests/game/ui/MenuWorld.h"

namespace {

// Gathers the text of the toasts now in the scene. Tests read the latest message with back(), so
// they lean on the newest toast coming last in the engine's order.
std::vector<std::string> toasts(eng::Engine& e) {
  std::vector<std::string> out;
  for (ToastController* t : e.findObjectsOfType<ToastController>(true))
    out.push_back(t->text->getComponent<eng::Text>()->text);
  return out;
}

// Both lookups are used unchecked, so the row must have a child of this name that carries a Text.
std::string label(const eng::Handle<eng::GameObject>& row, const char* child) {
  return row->find(child)->getComponent<eng::Text>()->text;
}

// A level with the real player and the in-level interface with its store.
struct StoreLevel {
  // The data root has to be set before Load, which is given that path. The screens are built
  // inside one build scope, and the controllers are looked up only after it has closed.
  StoreLevel() {
    eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
    GameAssets::Get().Load(eng::Assets::dataRoot());
    // AdsManager takes ownership of the adapter, so the raw pointer is saved before the move.
    // Tests use it to end a video by hand.
    auto adapter = std::make_unique<HeldAds>();
    ads = adapter.get();
    MSDK::Ads::AdsManager::Instance()->StartWith(std::move(adapter));
    w.engine.buildScope([&] { BuildGameScreens(w.engine, GameAssets::Get()); });
    menus = w.engine.findObjectOfType<GameMenusController>();
    player = &w.player();
    // With the get-ready and loading panels hidden and the clock at 1, a test starts in running
    // play.
    menus->GetReadyGUI->setActive(false);
    menus->LoadingGUI->setActive(false);
    w.engine.setTimeScale(1);
    store = w.engine.findObjectOfType<StoreGUIController>(true);
  }
  // The assets and the data root are global, so they are reset for the next test. This body runs
  // before the members are destroyed, so the world still exists while the assets are cleared.
  ~StoreLevel() {
    GameAssets::Get().Clear();
    eng::Assets::setDataRoot("");
  }
  // Creates the config only if there is none, and counts on addComponent having set the instance
  // by the next line. With 0 a purchase happens at once; with 1 a video comes first.
  void setIsAds(int v) {
    if (!RemoteConfig::instance) w.engine.createObject("RemoteConfig").addComponent<RemoteConfig>();
    RemoteConfig::instance->isAds = v;
  }
  // Declared first, so it is destroyed last. The pointers below own nothing.
  TestWorld w;
  HeldAds* ads = nullptr;
  GameMenusController* menus = nullptr;
  PlayerController* player = nullptr;
  StoreGUIController* store = nullptr;
};

TEST(Store, EveryRowReadsItsTitleAndPrice) {
  StoreLevel l;
  ASSERT_NE(l.store, nullptr);
  l.menus->ShowStoreGUI();  // the store fills its rows when it first comes up
  const struct {
    eng::Handle<eng::GameObject> row;
    const char *title, *price;
  } rows[] = {{l.store->Strawberry, "Strawberry", "200 coins"},
              {l.store->Lollipop, "Lollipop", "300 coins"},
              {l.store->Shield, "Shield", "250 coins"},
              {l.store->ShowHiddenBlocks, "Show hidden blocks", "300 coins"},
              {l.store->WatchVideoCoins, "50 Coins", "Watch Video FREE"}};
  for (const auto& r : rows) {
    EXPECT_EQ(label(r.row, "Title"), r.title);
    EXPECT_EQ(label(r.row, "Price"), r.price);
  }
}

TEST(Store, TheStrawberryNeedsTwoHundredCoins) {
  StoreLevel l;
  l.setIsAds(0);
  GameManager& gm = GameManager::Instance();
  // One coin below the price: the purchase must change neither lives nor coins. Exactly 200 is
  // then enough, which pins the comparison at its limit.
  gm.coins = 199;
  l.menus->ShowStoreGUI();
  l.store->BuyStrawberry();
  EXPECT_EQ(l.player->lifes, 1);
  EXPECT_EQ(gm.coins, 199);
  EXPECT_EQ(toasts(l.w.engine), std::vector<std::string>{"Not enought coins!"});
  gm.coins = 200;
  l.store->BuyStrawberry();
  EXPECT_EQ(l.player->lifes, 2);
  EXPECT_EQ(gm.coins, 0);
  // The new balance must also reach the saved preferences, not just the running game.
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 0);
  EXPECT_EQ(toasts(l.w.engine).back(), "Purchase complete!");
  // The two coin labels differ: the store writes the amount on the same line, the level writes it
  // on a second one.
  EXPECT_EQ(gm.storeCoinsObject->getComponent<eng::Text>()->text, "Coins: 0");
  EXPECT_EQ(gm.gameCoinsObject->getComponent<eng::Text>()->text, "Coins:\n0");
}

TEST(Store, WithVideosTheLollipopComesAfterTheVideoAndIsStillPaid) {
  StoreLevel l;
  l.setIsAds(1);
  l.menus->ShowStoreGUI();
  GameManager::Instance().coins = 300;
  l.store->BuyLollipop();
  // While the video is open nothing has been given or taken yet.
  EXPECT_EQ(l.player->lifes, 1);
  EXPECT_EQ(GameManager::Instance().coins, 300);
  l.ads->finishVideo(true);
  l.w.frames(1);  // the facade pays a video's reward one frame after it closes
  // The lollipop is worth two lives, 1 + 2 = 3, and its 300 coins are taken only now.
  EXPECT_EQ(l.player->lifes, 3);
  EXPECT_EQ(GameManager::Instance().coins, 0);
  // A video not watched to the end gives and charges nothing.
  GameManager::Instance().coins = 250;
  // 250 is exactly the shield's price, so a lack of coins cannot be the reason it is withheld.
  l.store->BuyShield();
  l.ads->finishVideo(false);
  l.w.frames(1);
  EXPECT_FALSE(l.player->isProtectedByStar);
  EXPECT_EQ(GameManager::Instance().coins, 250);
}

TEST(Store, FreeCoinsBulletsAndARevealWithNothingToReveal) {
  StoreLevel l;
  l.setIsAds(0);
  l.menus->ShowStoreGUI();
  GameManager& gm = GameManager::Instance();
  gm.coins = 10;
  l.store->BuyWatchCoinVideo();
  // 10 + 50 = 60, paid without a video because isAds is 0.
  EXPECT_EQ(gm.coins, 60);
  // Counted after the free coins, so a toast they raised does not upset the check on bullets
  // below.
  const std::size_t shown = toasts(l.w.engine).size();
  Prefs::SetInt(StaticStrings::COUNT_BULLET, 2);
  l.store->RewardBullet();
  // The reward adds five to the saved count: 2 + 5 = 7.
  EXPECT_EQ(Prefs::GetInt(StaticStrings::COUNT_BULLET), 7);
  EXPECT_EQ(toasts(l.w.engine).size(), shown);  // no toast for bullets
  gm.coins = 300;
  l.store->BuyHiddenBlocks();
  EXPECT_EQ(gm.coins, 0);
  EXPECT_EQ(toasts(l.w.engine).back(), "Purchase complete!");
}

TEST(Store, ToastsGoAwayByThemselvesAlsoWhilePaused) {
  StoreLevel l;
  l.menus->ShowStoreGUI();
  l.store->Toast("one");
  l.store->Toast("two");
  EXPECT_EQ(toasts(l.w.engine).size(), 2u);
  // Opening the store stops the scaled clock, so a toast timed by it would stay up for good.
  EXPECT_EQ(l.w.engine.time().timeScale, 0);
  l.w.frames(120);
  EXPECT_TRUE(toasts(l.w.engine).empty());
}

TEST(Store, ClosingTheStoreGoesBackToWhereItWasOpened) {
  StoreLevel l;
  l.menus->PauseGame();
  l.menus->ShowStoreGUI();
  l.w.frames(1);
  // Invoked through the button's own handler, so its wiring is tested along with the closing.
  l.store->gameObject().find("Panel/CloseButton")->getComponent<eng::Button>()->onClick.invoke();
  EXPECT_EQ(l.menus->CurrentScreen(), PlayScreen::Paused);
  // A second's worth of frames would show a delayed restart of the clock.
  l.w.frames(60);
  EXPECT_EQ(l.w.engine.time().timeScale, 0);  // the level's clock stands still
  l.menus->ShowStoreGUI();
  l.w.frames(1);
  // One Escape must close the store alone and not also resume the paused level.
  l.w.tap(eng::Key::Escape);
  l.w.frames(1);
  EXPECT_EQ(l.menus->CurrentScreen(), PlayScreen::Paused);
  l.menus->ResumeGame();
  // Opened straight from play, it goes back to play.
  l.menus->ShowStoreGUI();
  l.menus->CloseStoreGUI();
  EXPECT_EQ(l.menus->CurrentScreen(), PlayScreen::Playing);
  EXPECT_EQ(l.w.engine.time().timeScale, 1);
}

TEST(Store, ItemsBoughtInTheMenuWaitForTheNextLevel) {
  StoreLevel l;
  l.setIsAds(0);
  // The menu has no player: the store keeps the item.
  l.menus->ShowStoreGUI();
  l.menus->CloseStoreGUI();
  GameManager& gm = GameManager::Instance();
  // A missing player is what makes the store keep an item instead of handing it over.
  gm.playerController = nullptr;
  gm.coins = 500;
  l.store->BuyStrawberry();
  // 500 - 200 = 300. The refused second strawberry leaves that sum alone, and the shield brings it
  // to 300 - 250 = 50.
  EXPECT_EQ(gm.coins, 300);
  l.store->BuyStrawberry();  // already waiting: not sold twice
  EXPECT_EQ(gm.coins, 300);
  EXPECT_EQ(toasts(l.w.engine).back(), StoreGUIController::kWaitingText);
  l.store->BuyShield();
  EXPECT_EQ(gm.coins, 50);
  EXPECT_EQ(Prefs::GetInt(StoreDelivery::kPowerKey), 2);
  // The next level hands them over once play begins.
  gm.playerController = l.player;
  // Delivery happens while frames run, not when the player is set. Both keys must then be back at
  // 0, or the items would be handed over again.
  l.w.frames(2);
  EXPECT_EQ(l.player->lifes, 2);
  EXPECT_TRUE(l.player->isProtectedByStar);
  EXPECT_EQ(Prefs::GetInt(StoreDelivery::kPowerKey), 0);
  EXPECT_EQ(Prefs::GetInt(StoreDelivery::kShieldKey), 0);
}

using MenuStore = MenuWorld;

// Here the store belongs to the menu's StartGame. The close button sits at the same child path as
// in a level, but pressing it leads on to the reward panel instead of back to play.
TEST_F(MenuStore, ClosingTheStoreOpensTheRewardPopUp) {
  StartGame& m = openMenu();
  m.ShowStoreGUI();
  EXPECT_TRUE(shown(m.StoreGUI));
  m.StoreGUI->find("Panel/CloseButton")->getComponent<eng::Button>()->onClick.invoke();
  EXPECT_FALSE(shown(m.StoreGUI));
  EXPECT_TRUE(shown(m.ReceiveRewardGUI));
}

}  // namespace
