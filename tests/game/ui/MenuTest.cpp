// The main menu and the level select, driven through the menu scene.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelButton.h"
#include "game/ui/LevelSelectWorldView.h"
#include "tests/game/ui/MenuWorld.h"

namespace {

using Menu = MenuWorld;

// Sorted by page index, so with pages 0 to 3 present the place in the list is the page number. The
// search passes true because the pages are wanted while the level select is still hidden.
std::vector<LevelSelectWorldView*> pages(eng::Engine& e) {
  auto found = e.findObjectsOfType<LevelSelectWorldView>(true);
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->pageIndex() < b->pageIndex(); });
  return found;
}

// A missing level is recorded as a failure first, and then the process ends, because there is no
// button to return a reference to.
LevelButton& button(eng::Engine& e, int level) {
  for (LevelButton* b : e.findObjectsOfType<LevelButton>(true))
    if (b->lvl == level) return *b;
  ADD_FAILURE() << "no button for level " << level;
  std::abort();
}

// Counts entries that begin with "attribution "; rfind from position 0 matches at the very start
// or not at all.
int attributions() {
  return static_cast<int>(std::count_if(EventSink::Reported().begin(), EventSink::Reported().end(),
                                        [](const std::string& l) { return l.rfind("attribution ", 0) == 0; }));
}

// The left edge of the strip that carries the pages. It goes negative as later pages slide in:
// page 1 rests at -800 times the strip's scale.
float stripX(StartGame& m) { return m.ButtonsGUI->getComponent<eng::RectTransform>()->offsetMin().x; }

// The stored flag is 1 once the reward has opened in this run, and a normal quit sets it back to
// 0. That is why the second openMenu shows nothing and the one after the quit shows the reward
// again.
TEST_F(Menu, FirstLaunchOpensTheDailyRewardAndANormalQuitOffersItAgain) {
  StartGame& m = openMenu();
  EXPECT_TRUE(shown(m.DailyRewardGUI));
  EXPECT_EQ(Prefs::GetInt(StaticStrings::FirstOpenApp), 1);
  m.HideDailyReward();

  // Back from a level in the same run: not again.
  StartGame& again = openMenu();
  EXPECT_FALSE(shown(again.DailyRewardGUI));

  StartGame::OnApplicationQuit();
  EXPECT_EQ(Prefs::GetInt(StaticStrings::FirstOpenApp), 0);
  // The next run opens it again, also when the store was read back from disk.
  store.reset();
  // The old store is let go before this one opens, and the manager is reset next, so the flag can
  // reach the new run through the stored data alone.
  openStore();
  GameManager::ResetForTests();
  EXPECT_TRUE(shown(openMenu().DailyRewardGUI));
}

// The first opening clears firstStart, and the second one finds it cleared and goes on to the
// level select, with the title still active beneath it.
TEST_F(Menu, ColdStartShowsTheTitleAndAReturnFromALevelTheLevelSelect) {
  StartGame& cold = openMenu();
  EXPECT_TRUE(shown(cold.MenuGUI));
  EXPECT_FALSE(shown(cold.LevelSelectGUI));
  EXPECT_FALSE(GameManager::Instance().firstStart);
  StartGame& back = openMenu();
  EXPECT_TRUE(shown(back.MenuGUI));
  EXPECT_TRUE(shown(back.LevelSelectGUI));
  // The manager outlives the menu scene, so its reference has to move to the new scene's loading
  // screen; a level button shows that screen when it starts a level.
  EXPECT_EQ(GameManager::Instance().loadingGUIMenu.get(), back.LoadingGUI.get());
  EXPECT_FALSE(shown(back.CookiesGUI));
}

// A stored 1 means muted: volume 0 and the sprite at index 1. A stored 0 means sound on: volume 1
// and the sprite at index 0. MuteSounds flips between the two, and the first flip also asks for
// one interstitial.
TEST_F(Menu, TheSoundSwitchIsStoredTheOtherWayRound) {
  Prefs::SetInt(StaticStrings::PrefsPlayerSoundEnabled, 1);
  StartGame& m = openMenu();
  const auto* img = m.SoundButton->getComponent<eng::Image>();
  ASSERT_NE(m.soundSprites[1], nullptr);
  EXPECT_EQ(img->sprite, m.soundSprites[1]);
  EXPECT_EQ(eng::AudioListener::volume(), 0);
  const int before = ads->interstitials;
  m.MuteSounds();
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsPlayerSoundEnabled), 0);
  EXPECT_EQ(eng::AudioListener::volume(), 1);
  EXPECT_EQ(img->sprite, m.soundSprites[0]);
  EXPECT_EQ(ads->interstitials, before + 1);
  m.MuteSounds();
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsPlayerSoundEnabled), 1);
  EXPECT_EQ(eng::AudioListener::volume(), 0);
  // The listener's volume is global and the test ends muted, so it is turned up again for the next
  // one.
  eng::AudioListener::setVolume(1);
}

// Both rounds start from 10 coins and end at 10 + 50 = 60. With the setting at 0 the coins need no
// video; at 1 they wait for one watched to the end.
TEST_F(Menu, FreeCoinsComeAtOnceOrOnlyFromAWatchedVideo) {
  for (const int isAds : {0, 1}) {
    SCOPED_TRACE(isAds);
    Prefs::SetInt(StaticStrings::PrefsCoins, 10);
    setIsAds(isAds);
    StartGame& m = openMenu();
    m.GetFreeCoinReward(50);
    frames(1);
    if (isAds == 1) {
      EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 10);
      // A video broken off pays nothing and uses up the request, so the reward is asked for again
      // before the second video.
      ads->finishVideo(false);
      EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 10);
      m.GetFreeCoinReward(50);
      ads->finishVideo(true);
    }
    // The facade pays a video's reward one frame after it closes; the labels
    // show the balance from the frame after that.
    frames(2);
    EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 60);
    EXPECT_EQ(m.textCoin->getComponent<eng::Text>()->text, "60");
    EXPECT_EQ(m.textCoinStore->getComponent<eng::Text>()->text, "Coins: 60");
  }
}

TEST_F(Menu, EightyLevelsMakeFourPagesOfTwenty) {
  openMenu();
  const auto all = pages(*engine);
  ASSERT_EQ(all.size(), 4u);
  for (LevelSelectWorldView* p : all) {
    const int i = p->pageIndex();
    EXPECT_EQ(p->gameObject().children().size() - 3, 20u) << i;  // the frame and two arrows besides the buttons
    EXPECT_EQ(p->prevButton->activeSelf(), i != 0);
    EXPECT_EQ(p->nextButton->activeSelf(), i != 3);
  }
  // The first and last level of the first and last page: 1 and 20 on page 0, 61 and 80 on page 3.
  EXPECT_EQ(button(*engine, 1).gameObject().parent(), &all[0]->gameObject());
  EXPECT_EQ(button(*engine, 20).gameObject().parent(), &all[0]->gameObject());
  EXPECT_EQ(button(*engine, 61).gameObject().parent(), &all[3]->gameObject());
  EXPECT_EQ(button(*engine, 80).gameObject().parent(), &all[3]->gameObject());
  // Row 1, column 2 of page 1 is level 28, at (0, 42.5).
  EXPECT_EQ(LevelSelectWorldView::LevelAt(1, 1, 2), 28);
  const auto pos = button(*engine, 28).gameObject().getComponent<eng::RectTransform>()->anchoredPosition;
  EXPECT_FLOAT_EQ(pos.x, 0);
  EXPECT_FLOAT_EQ(pos.y, 42.5f);
}

// Level 1 is open without a stored key, level 10 is opened by its key, and level 20 stays locked.
// Two stars pick starsSprites[1], so the index is the star count less one.
TEST_F(Menu, ButtonsShowLocksCastlesAndStars) {
  Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, 10), 1);
  Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, 1), 2);
  openMenu();
  const LevelButton& one = button(*engine, 1);
  EXPECT_FALSE(one.locked);
  EXPECT_TRUE(one.stars->activeSelf());
  EXPECT_EQ(one.stars->getComponent<eng::Image>()->sprite, one.starsSprites[1]);
  EXPECT_EQ(one.text->text, "1");

  const LevelButton& ten = button(*engine, 10);
  EXPECT_FALSE(ten.locked);
  EXPECT_FALSE(ten.textObject->activeSelf());
  EXPECT_TRUE(ten.castleImage->activeSelf());
  // The number is filled in even though the castle hides its object.
  EXPECT_EQ(ten.text->text, "10");
  EXPECT_FALSE(ten.stars->activeSelf());

  const LevelButton& twenty = button(*engine, 20);
  EXPECT_TRUE(twenty.locked);
  // Level 20 is a castle level too, but the lock takes the place of both the castle and the
  // number.
  EXPECT_FALSE(twenty.castleImage->activeSelf());
  EXPECT_FALSE(twenty.textObject->activeSelf());
  EXPECT_TRUE(twenty.lockIcon->activeSelf());
  EXPECT_EQ(twenty.gameObject().getComponent<eng::Image>()->sprite, twenty.lockedSprite);
}

TEST_F(Menu, ALockedButtonDoesNothingAndAnOpenOneStartsItsLevel) {
  StartGame& m = openMenu();
  GameManager& gm = GameManager::Instance();
  // Goes through the button's click handler, and the level, the scene count and the loading screen
  // must all stay as they were.
  button(*engine, 2).gameObject().getComponent<eng::Button>()->onClick.invoke();
  frames(1);
  EXPECT_EQ(gameScenesLoaded, 0);
  EXPECT_EQ(gm.CurrentLevel, 1);
  EXPECT_FALSE(shown(m.LoadingGUI));

  Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, 2), 1);
  Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, 11), 1);
  // The menu is opened anew after the keys are stored, so that its buttons are set up from them.
  openMenu();
  button(*engine, 2).LoadLevel();
  EXPECT_EQ(gm.CurrentLevel, 2);
  EXPECT_TRUE(gm.loadingGUIMenu->activeSelf());
  ASSERT_EQ(attributions(), 1);  // level 2's start token
  EXPECT_NE(std::find(EventSink::Reported().begin(), EventSink::Reported().end(),
                      "attribution " + StaticStrings::aj_level_02_start),
            EventSink::Reported().end());
  frames(1);
  EXPECT_EQ(gameScenesLoaded, 1);

  openMenu();
  // Cleared after the menu has opened, so the count below holds just what starting level 11
  // reports, which is nothing.
  EventSink::ClearReported();
  button(*engine, 11).LoadLevel();
  EXPECT_EQ(gm.CurrentLevel, 11);
  EXPECT_EQ(attributions(), 0);
}

// The page is (stored - 1) / 20, held within 0 to 3: 20 gives 0, 21 gives 1, 41 gives 2. A stored
// 0 stays on the first page, and 500 stops at the last.
TEST_F(Menu, TheStripOpensOnThePageOfTheHighestUnlockedLevel) {
  const struct {
    int stored, page;
  } cases[] = {{0, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {80, 3}, {500, 3}};
  for (const auto& c : cases) {
    Prefs::SetInt(StaticStrings::PrefsMaxUnlockedLvl, c.stored);
    StartGame& m = openMenu();
    EXPECT_EQ(m.ShownWorldPage(), c.page) << c.stored;
  }
}

// The first call clears canSlideWorlds until the strip is at rest, and the second call finds it
// cleared. Were the second queued or added, the strip would end at page 2 instead of 1.
TEST_F(Menu, ASecondSlideWhileOneRunsIsIgnored) {
  StartGame& m = openMenu();
  const float s = m.ButtonsGUI->localScale().x;
  LevelSelectWorldView* first = pages(*engine)[0];
  first->NextWorld();
  first->NextWorld();
  EXPECT_FALSE(GameManager::Instance().canSlideWorlds);
  frames(12);  // 0.2 s: half way, and eased
  EXPECT_LT(stripX(m), 0);
  EXPECT_GT(stripX(m), -800 * s);
  // 12 + 14 = 26 frames are 0.43 s, just past the slide's 0.4 s.
  frames(14);
  EXPECT_TRUE(GameManager::Instance().canSlideWorlds);
  EXPECT_FLOAT_EQ(stripX(m), -800 * s);
  // Both edges end at the same offset: the strip is moved, not stretched.
  EXPECT_FLOAT_EQ(m.ButtonsGUI->getComponent<eng::RectTransform>()->offsetMax().x, -800 * s);
  EXPECT_EQ(m.ShownWorldPage(), 1);
  pages(*engine)[1]->PrevWorld();
  frames(30);
  EXPECT_EQ(m.ShownWorldPage(), 0);
}

// The slide ends with its scene, but canSlideWorlds lives in the manager, which carries over.
// Opening the menu has to set it again, or no page could be turned for the rest of the run.
TEST_F(Menu, ASlideCutShortByLeavingTheMenuDoesNotBlockTheNextVisit) {
  openMenu();
  pages(*engine)[0]->NextWorld();
  StartGame& m = openMenu();
  EXPECT_TRUE(GameManager::Instance().canSlideWorlds);
  m.SlideWorlds(1);
  frames(30);
  EXPECT_EQ(m.ShownWorldPage(), 1);
}

TEST_F(Menu, ASwipeTurnsThePageAndTheEndsStayPut) {
  StartGame& m = openMenu();
  m.ShowLevelSelectGUI();
  // Positions are fractions of the screen. The 30 frames after the finger lifts are 0.5 s, enough
  // for a slide of 0.4 s; a swipe made sooner would be ignored.
  auto swipe = [&](float from, float to) {
    touch(eng::PointerEvent::Type::Down, from, 0.5f);
    frames(1);
    touch(eng::PointerEvent::Type::Move, (from + to) / 2, 0.5f);
    frames(1);
    touch(eng::PointerEvent::Type::Up, to, 0.5f);
    frames(30);
  };
  swipe(0.2f, 0.8f);  // towards the previous world: none before the first
  EXPECT_EQ(m.ShownWorldPage(), 0);
  swipe(0.8f, 0.2f);
  EXPECT_EQ(m.ShownWorldPage(), 1);
  swipe(0.5f, 0.52f);  // a tap is no swipe
  EXPECT_EQ(m.ShownWorldPage(), 1);
  // Two of the four swipes go from page 1 to page 3, and the other two push against the end.
  for (int i = 0; i < 4; ++i) swipe(0.8f, 0.2f);
  EXPECT_EQ(m.ShownWorldPage(), 3);
}

TEST_F(Menu, EscapeClosesTheTopPanelAndQuitsFromTheTitle) {
  StartGame& m = openMenu();
  // The daily gift opens on a first launch and would take the first Escape.
  m.HideDailyReward();
  m.ShowLevelSelectGUI();
  frames(1);
  tap(eng::Key::Escape);
  EXPECT_FALSE(shown(m.LevelSelectGUI));
  EXPECT_FALSE(engine->quitRequested());
  tap(eng::Key::Escape);
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(Menu, TheKeyboardAloneStartsALevelOnTheSecondWorld) {
  // Just the level's own key is set, not PrefsMaxUnlockedLvl, which picks the opening page. The
  // strip therefore opens on world 1 and the keys have to cross to the next one.
  Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, 21), 1);
  StartGame& m = openMenu();
  tap(eng::Key::Escape);  // the daily gift
  ASSERT_FALSE(shown(m.DailyRewardGUI));
  tap(eng::Key::Enter);  // Play has the focus
  ASSERT_TRUE(shown(m.LevelSelectGUI));
  frames(1);
  // Level 1 is the only open level of world 1; right of the grid is the next-world arrow.
  for (int i = 0; i < 5; ++i) tap(eng::Key::Right);
  tap(eng::Key::Enter);
  // The slide must be over before the next Enter, since the focus moves to level 21 when the page
  // is at rest.
  frames(30);
  EXPECT_EQ(m.ShownWorldPage(), 1);
  // The keys start on world 2's open level once it is at rest.
  tap(eng::Key::Enter);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 21);
  frames(1);
  EXPECT_EQ(gameScenesLoaded, 1);
}

TEST_F(Menu, RateOpensTheStorePageOfTheGame) {
  StaticStrings::storeLinkPrefix = "https://store.example/app?id=";
  openMenu().RateButton();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://store.example/app?id=" + StaticStrings::packageId);
  // The prefix is static and is emptied again for later tests.
  StaticStrings::storeLinkPrefix.clear();
}

TEST_F(Menu, TheMouseWheelTurnsThePages) {
  StartGame& m = openMenu();
  m.ShowLevelSelectGUI();
  // Runs 31 frames so that each slide ends before the next turn of the wheel; otherwise that turn
  // would be dropped.
  const auto turn = [&](eng::Vec2 steps) {
    scroll(steps);
    frames(31);
  };
  turn({0, -1});  // down: the next world
  EXPECT_EQ(m.ShownWorldPage(), 1);
  turn({1, 0});  // to the right: the next one
  EXPECT_EQ(m.ShownWorldPage(), 2);
  turn({0, 1});
  EXPECT_EQ(m.ShownWorldPage(), 1);
}

TEST_F(Menu, AGamepadAloneReachesALevel) {
  StartGame& m = openMenu();
  // Sends the same keys as a keyboard would, marked as coming from a pad.
  const auto pad = [&](eng::Key k) { tap(k, eng::InputDevice::Gamepad); };
  pad(eng::Key::Back);  // the east button closes the daily gift
  ASSERT_FALSE(shown(m.DailyRewardGUI));
  pad(eng::Key::Enter);  // the south button presses Play
  ASSERT_TRUE(shown(m.LevelSelectGUI));
  frames(1);
  pad(eng::Key::Enter);  // level 1 has the focus
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  frames(1);
  EXPECT_EQ(gameScenesLoaded, 1);
}

TEST_F(Menu, TheMenuMusicStartsOnceTheFirstFrameIsDrawnAndStopsForALevel) {
  // The scene is loaded directly here because the frames are counted from the load.
  engine->loadScene("MenuScene");
  frames(1);
  auto* music = engine->find("MenuController")->getComponent<eng::AudioSource>();
  EXPECT_FALSE(music->isPlaying());  // the sound device is not opened before the first picture
  frames(2);
  EXPECT_TRUE(music->isPlaying());
  button(*engine, 1).LoadLevel();
  // No frame runs in between: starting a level stops the music within the call.
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(Menu, TheMouseAloneSlidesToWorldTwoAndBackAndStartsLevelOne) {
  StartGame& m = openMenu();
  // A click where a button is drawn: down and up over its middle.
  const auto click = [&](eng::GameObject& o) {
    // The middle of the button is turned into fractions of the screen: a button at x = 300, 200
    // wide, on a screen 1000 wide gives (300 + 100) / 1000 = 0.4. Press and release fall in
    // separate frames.
    const eng::Rect r = o.getComponent<eng::RectTransform>()->screenRect();
    const eng::Vec2 screen = eng::Canvas::screenSize(*engine);
    const float fx = (r.x + r.w / 2) / screen.x, fy = (r.y + r.h / 2) / screen.y;
    mouse(eng::PointerEvent::Type::Down, fx, fy);
    frames(1);
    mouse(eng::PointerEvent::Type::Up, fx, fy);
    frames(1);
  };
  click(*m.DailyRewardGUI->find("Panel/CloseButton"));
  ASSERT_FALSE(shown(m.DailyRewardGUI));
  click(*m.MenuGUI->find("PlayButton"));
  ASSERT_TRUE(shown(m.LevelSelectGUI));
  click(*pages(*engine)[0]->nextButton);
  // Waits for the slide to end; a click on the arrow during it would be ignored.
  frames(30);
  EXPECT_EQ(m.ShownWorldPage(), 1);
  click(*pages(*engine)[1]->prevButton);
  frames(30);
  EXPECT_EQ(m.ShownWorldPage(), 0);
  click(button(*engine, 1).gameObject());
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  EXPECT_EQ(gameScenesLoaded, 1);
}

}  // namespace
