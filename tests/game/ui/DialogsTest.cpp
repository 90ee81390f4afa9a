// The reward pop-up, the ad count-down, the rate dialogs, the consent dialog and notice, the holder, the effects.
#include <algorithm>
#include <set>

#include "engine/render/StateAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/services/GlobalConfig.h"
#include "game/ui/CookiesGUIController.h"
#include "game/ui/DialogGUIController.h"
#include "game/ui/DialogLayouts.h"
#include "game/ui/FitText.h"
#include "game/ui/MenuEffect.h"
#include "game/ui/RateGUIController.h"
#include "game/ui/RateUI.h"
#include "game/ui/ReceiveReward.h"
#include "game/ui/RequestDataUI.h"
#include "game/ui/RewardSweep.h"
#include "game/ui/UICountDownInter.h"
#include "game/ui/UiKit.h"
#include "tests/game/ui/MenuWorld.h"

namespace {

using Dialogs = MenuWorld;

struct Popup {
  // Puts the daily gift away before switching the reward pop-up on, as opening the menu can bring
  // the gift up by itself.
  explicit Popup(StartGame& m) : gui(m.ReceiveRewardGUI.get()) {
    reward = gui->getComponentInChildren<ReceiveReward>(true);
    m.HideDailyReward();
    gui->setActive(true);
  }
  eng::GameObject& slot(const char* name) { return *reward->slots->find(name); }
  std::string label() const { return reward->textRewardX2->getComponent<eng::Text>()->text; }
  eng::GameObject* gui;
  ReceiveReward* reward;
};

// With ads off the buttons act at once, so both ways out can be tested without a video: declining
// pays the slot's 100, doubling pays 200.
TEST_F(Dialogs, ACoinSlotOfAHundredPaysAHundredOrTwoHundred) {
  for (const bool doubled : {false, true}) {
    SCOPED_TRACE(doubled);
    Prefs::SetInt(StaticStrings::PrefsCoins, 0);
    setIsAds(0);
    Popup p(openMenu());
    frames(1);
    // The sweep would move the pointer on to other slots by itself; with it off, the slot entered
    // by hand stays the chosen one.
    p.reward->gameObject().getComponent<RewardSweep>()->setEnabled(false);
    p.reward->OnSlotEnter(p.slot("100"));
    // The label shows the doubled amount, 2 x 100, before the player has chosen to double.
    EXPECT_EQ(p.label(), "+200");
    EXPECT_EQ(p.reward->iconRewardX2->getComponent<eng::Image>()->sprite, p.reward->imgCoin);
    if (doubled) {
      // Stopping swaps the buttons: the one that stops the pointer goes and the doubling one
      // appears.
      p.reward->GetReward();
      EXPECT_TRUE(p.reward->BtnGetRewardX2->activeSelf());
      EXPECT_FALSE(p.reward->BtnGetReward->activeSelf());
      p.reward->GetRewardX2();
    } else {
      p.reward->GetNoThank();
    }
    EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), doubled ? 200 : 100);
    EXPECT_FALSE(p.gui->activeSelf());
    EXPECT_TRUE(p.reward->BtnGetReward->activeSelf());  // the next opening starts idle
  }
}

TEST_F(Dialogs, AnItemSlotOfThreeDoublesToSixBulletsAndNoCoins) {
  setIsAds(0);
  Prefs::SetInt(StaticStrings::PrefsCoins, 40);
  Prefs::SetInt(StaticStrings::COUNT_BULLET, 1);
  Popup p(openMenu());
  frames(1);
  p.reward->gameObject().getComponent<RewardSweep>()->setEnabled(false);
  p.reward->OnSlotEnter(p.slot("3"));
  EXPECT_EQ(p.label(), "+6");
  EXPECT_EQ(p.reward->iconRewardX2->getComponent<eng::Image>()->sprite, p.reward->imgItem);
  // What is stored is the slot's single amount; the doubling happens at payment, so 1 + 2 x 3 = 7
  // bullets below.
  EXPECT_EQ(Prefs::GetInt("ReceiveRewardItem"), 3);
  p.reward->GetRewardX2();
  EXPECT_EQ(Prefs::GetInt(StaticStrings::COUNT_BULLET), 7);
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 40);
}

// The two kinds of slot differ on exit: an item's amount goes back to 0 in both the store and the
// field, while a coin slot loses its highlight but its 200 stays stored.
TEST_F(Dialogs, LeavingAnItemSlotClearsItsStoredAmountAndACoinSlotKeepsIt) {
  Popup p(openMenu());
  frames(1);
  p.reward->gameObject().getComponent<RewardSweep>()->setEnabled(false);
  p.reward->OnSlotEnter(p.slot("5"));
  p.reward->OnSlotExit(p.slot("5"));
  EXPECT_EQ(Prefs::GetInt("ReceiveRewardItem"), 0);
  EXPECT_EQ(p.reward->rewardItem, 0);
  p.reward->OnSlotEnter(p.slot("200"));
  p.reward->OnSlotExit(p.slot("200"));
  EXPECT_EQ(Prefs::GetInt("ReceiveRewardCoin"), 200);
  EXPECT_FALSE(p.slot("200").find("Active")->activeSelf());
}

TEST_F(Dialogs, ThePointerSweepsOverTheSlotsUntilStopped) {
  setIsAds(1);
  Popup p(openMenu());
  // A set of names, so slots passed more than once count once and the size of 5 means five
  // different slots were lit.
  std::set<std::string> visited;
  for (int i = 0; i < 90; ++i) {
    frames(1);
    for (eng::GameObject* s : p.reward->slots->children())
      if (eng::GameObject* a = s->find("Active"); a && a->activeSelf()) visited.insert(s->name());
  }
  EXPECT_EQ(visited.size(), 5u);
  // Stopping needs a video first; one that fails leaves it sweeping.
  p.reward->GetReward();
  // A failed video must change nothing: the pointer runs on and the doubling button stays hidden,
  // so the player can try again.
  ads->finishVideo(false);
  EXPECT_TRUE(p.reward->handAnim->enabled());
  EXPECT_FALSE(p.reward->BtnGetRewardX2->activeSelf());
  p.reward->GetReward();
  ads->finishVideo(true);
  frames(1);  // the facade pays a video's reward one frame after it closes
  EXPECT_FALSE(p.reward->handAnim->enabled());
  // The position is compared after ten more frames, since a disabled animation alone would not
  // prove that the pointer stands still.
  const float x = p.reward->gameObject().getComponent<eng::RectTransform>()->anchoredPosition.x;
  frames(10);
  EXPECT_EQ(p.reward->gameObject().getComponent<eng::RectTransform>()->anchoredPosition.x, x);
}

TEST_F(Dialogs, TheCountDownShowsFiveFillsUpAndAsksForOneAd) {
  UiKit kit(*engine, GameAssets::Get());
  eng::GameObject& root = engine->createObject("Root");
  eng::GameObject& o = BuildCountDownInter(kit, root);
  auto* c = o.getComponent<UICountDownInter>();
  o.setActive(true);
  frames(1);
  EXPECT_EQ(c->countdownText->getComponent<eng::Text>()->text, "Ads in 5 Seconds");
  const auto fill = [&] { return c->fillImage->getComponent<eng::Image>()->fillAmount; };
  EXPECT_LT(fill(), 0.01f);
  // The count-down follows scaled time: sixty frames at scale 0 add nothing to the bar.
  engine->setTimeScale(0);
  frames(60);
  EXPECT_LT(fill(), 0.01f);  // stands still while paused
  engine->setTimeScale(1);
  // With the paused frames left out, about 150 frames have counted, 2.5 s at 60 frames a second,
  // which is half of the five seconds.
  frames(150);
  EXPECT_NEAR(fill(), 0.5f, 0.02f);
  const int before = ads->interstitials;
  // Takes the count to about 350 frames, past the 300 that five seconds need. The extra frames
  // also show that the ad is asked for once and not again in each frame after the end.
  frames(200);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_EQ(ads->interstitials, before + 1);
  EXPECT_FLOAT_EQ(c->currentTime, 0);
}

TEST_F(Dialogs, FourStarsCloseAndFiveOpenTheStorePage) {
  StaticStrings::storeWebLinkTemplate = "https://store.example/app/{id}";
  for (const int stars : {4, 5}) {
    SCOPED_TRACE(stars);
    // The list of opened links is shared by both rounds and has to start empty for the count
    // below.
    opened.clear();
    eng::GameObject& dialog = OpenRateUI(*engine, GameAssets::Get());
    auto* rate = dialog.getComponent<RateUI>();
    EXPECT_EQ(RateUI::instance, rate);
    EXPECT_EQ(Prefs::GetInt(GameDefine::is_show_rate), 1);
    frames(30);
    rate->OnClickStar(stars);
    // Choosing star n lights n stars, so the number lit is compared with the number chosen.
    int lit = 0;
    for (auto& s : rate->liStar) lit += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, stars);
    rate->Submit();
    EXPECT_EQ(opened.size(), stars == 5 ? 1u : 0u);
    if (stars == 5) {
      // The {id} mark in the template is replaced by the package id.
      EXPECT_EQ(opened[0], "https://store.example/app/" + StaticStrings::packageId);
    }
    frames(30);
    EXPECT_EQ(engine->find("RateUI"), nullptr);  // shrunk away and removed
  }
  // The template is static and would otherwise stay set for later tests.
  StaticStrings::storeWebLinkTemplate.clear();
}

TEST_F(Dialogs, TheRateDialogEndsTheAskingWithOkOrNever) {
  StaticStrings::storeLinkPrefix = "https://store.example/?id=";
  // The rows hold the button pressed, the stored "done" flag and the number of links opened. OK
  // and Never both end the asking, but only OK opens the store; Later does neither, so the
  // question may come again.
  const struct {
    void (RateGUIController::*press)();
    int done;
    std::size_t links;
  } cases[] = {{&RateGUIController::OpenStore, 1, 1}, {&RateGUIController::LaterShow, 0, 0},
               {&RateGUIController::NeverShow, 1, 0}};
  for (const auto& c : cases) {
    Prefs::SetInt(StaticStrings::PrefsRateWasDone, 0);
    opened.clear();
    eng::GameObject& gui = engine->createObject("RateGUI");
    auto& rate = gui.addComponent<RateGUIController>();
    // The component sits on the very object it has to hide, so closing the dialog switches off its
    // own object.
    rate.gui = gui;
    (rate.*c.press)();
    EXPECT_FALSE(gui.activeSelf());
    EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsRateWasDone), c.done);
    EXPECT_EQ(opened.size(), c.links);
  }
  StaticStrings::storeLinkPrefix.clear();
}

TEST_F(Dialogs, AnsweringNoStoresNoConsentAndReleasesTheStart) {
  eng::GameObject& config = engine->createObject("GlobalConfig");
  config.addComponent<GlobalConfig>();
  // One frame lets the configuration start before the dialog is built and answered.
  frames(1);
  eng::GameObject& holder = BuildDialogHolder(*engine, GameAssets::Get());
  auto* h = holder.getComponent<DialogGUIController>();
  // Kept as a handle and not a pointer because answering destroys the dialog; the last check reads
  // the handle as empty, where a pointer would dangle.
  eng::Handle<eng::GameObject> dialog = h->RequestDataDialog;
  dialog->setActive(true);
  EXPECT_EQ(Prefs::GetInt(GameDefine::is_show_request_data), 1);  // shown counts, answered or not
  EXPECT_FALSE(GlobalConfig::instance->isCacheIrcConsent);
  dialog->getComponent<RequestDataUI>()->OnClickNo();
  // Pressed while the dialog is still closing. If it counted, the consent stored below would be 1
  // and not 0.
  dialog->getComponent<RequestDataUI>()->OnClickYes();  // a second press is no second answer
  frames(30);
  EXPECT_EQ(Prefs::GetInt(GameDefine::irc_consent), 0);
  EXPECT_EQ(Prefs::GetInt(GameDefine::is_cache_irc_consent), 1);
  EXPECT_TRUE(GlobalConfig::instance->isCacheIrcConsent);
  EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, OneDialogHolderLivesThroughTheRun) {
  eng::GameObject& first = BuildDialogHolder(*engine, GameAssets::Get());
  // Building again returns the holder that exists, so callers need not check whether there is one.
  EXPECT_EQ(&BuildDialogHolder(*engine, GameAssets::Get()), &first);
  eng::GameObject& second = engine->createObject("AnotherHolder");
  // A holder made without the builder is a second one: it is gone after a frame and the first
  // stays.
  second.addComponent<DialogGUIController>();
  frames(1);
  EXPECT_EQ(engine->find("AnotherHolder"), nullptr);
  StartGame& m = openMenu();
  // The menu takes over the existing holder too and does not make its own.
  EXPECT_EQ(m.DialogGUI.get(), &first);
  EXPECT_TRUE(first.activeSelf());
}

TEST_F(Dialogs, TheCookiesNoticeReadsItsTextsAndOpensThePolicy) {
  StaticStrings::cookiesPolicyUrl = "https://example.invalid/policy";
  StartGame& m = openMenu();
  EXPECT_FALSE(shown(m.CookiesGUI));
  auto* c = m.CookiesGUI->getComponent<CookiesGUIController>();
  m.CookiesGUI->setActive(true);
  frames(2);
  EXPECT_EQ(c->TitleText->getComponent<eng::Text>()->text, "Cookies");
  EXPECT_EQ(c->okButton->find("Caption")->getComponent<eng::Text>()->text, "OK");
  EXPECT_EQ(c->readmoreButton->find("Caption")->getComponent<eng::Text>()->text, "Read more");
  // The long message is broken between words to fit its box, nothing else changed.
  std::string message = c->messageText->getComponent<eng::Text>()->text;
  // Fitting turns spaces into line breaks, so turning them back must give the original message
  // exactly.
  std::replace(message.begin(), message.end(), '\n', ' ');
  EXPECT_EQ(message, StaticStrings::cookiesDialogMessage);
  c->OpenBrowserAndReadMore();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://example.invalid/policy");
  // Opening the policy also closes the notice, without a press on OK.
  EXPECT_FALSE(shown(m.CookiesGUI));
}

TEST_F(Dialogs, MenuEffectsTwinkleAtTheirOwnPace) {
  eng::GameObject& o = engine->createObject("Sparkle");
  auto& img = o.addComponent<eng::Image>();
  auto& anim = o.addComponent<eng::StateAnimator>();
  // Alpha rises from 0 to 1 at half a second and falls back to 0 at one second, so a loop begins
  // and ends invisible.
  anim.addState(MenuEffect::kState).alpha = {{0, 0}, {0.5f, 1}, {1, 0}};
  anim.addState(MenuEffect::kState).loop = true;
  auto& effect = o.addComponent<MenuEffect>();
  frames(1);
  // The image is still off after the first frame and on about a second later, so the effect does
  // not begin as soon as it is created.
  EXPECT_FALSE(img.enabled());
  frames(61);
  EXPECT_TRUE(img.enabled());
  // The pace lies from 0.1 up to but not including 0.3, so the test checks the range and not one
  // value.
  EXPECT_GE(effect.speed(), 0.1f);
  EXPECT_LT(effect.speed(), 0.3f);
  EXPECT_TRUE(anim.isPlaying(MenuEffect::kState));
}

TEST_F(Dialogs, EveryMenuLabelFitsItsBox) {
  StartGame& m = openMenu();
  // Every panel at once, with the texts they show in play.
  for (const auto* panel : {&m.LevelSelectGUI, &m.StoreGUI, &m.ReceiveRewardGUI, &m.CookiesGUI})
    (*panel)->setActive(true);
  // Gives the newly opened panels a few frames to fill in and fit their texts before they are
  // measured.
  frames(3);
  int measured = 0;
  for (eng::Text* t : engine->findObjectsOfType<eng::Text>()) {
    const auto* rt = t->gameObject().getComponent<eng::RectTransform>();
    // A text without a rectangle has no box to compare with, and an empty one has nothing to
    // measure.
    if (!rt || t->text.empty()) continue;
    const eng::Rect box = rt->rect();
    const eng::Vec2 used = t->renderedSize(1);
    if (used.x > 0) ++measured;
    // Two units of slack are allowed in width and height; the object's name and text are printed
    // so that a failing label can be found among all those in the engine.
    EXPECT_LE(used.x, box.w + 2) << t->gameObject().name() << ": \"" << t->text << "\"";
    EXPECT_LE(used.y, box.h + 2) << t->gameObject().name() << ": \"" << t->text << "\"";
  }
  // Guards the loop itself: if no texts were found or all measured zero wide, the checks above
  // would pass without testing anything.
  EXPECT_GT(measured, 40);
}

}  // namespace
