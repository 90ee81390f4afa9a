// The in-level interface and the level list, built as the game builds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/GameScreens.h"
#include "game/ui/StartGame.h"

namespace {

namespace fs = std::filesystem;

// Builds the level's screens, or the menu scene, on a bare engine with no player, then reads the
// widgets to check wiring, texts, focus and visibility. Each test has a settings file named after
// it, reached through Prefs, and GameManager is reset on both sides, so coins, counters and
// unlocked levels do not leak between tests. Most tests call build(), drive the controller
// directly or through input, and run frames where a change needs one to show. The get-ready and
// loading screens start in front, so tests about play hide them first.
class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    path = fs::temp_directory_path() /
           ("wob-screens-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
    // A file left by an interrupted run would bring its stored values into this test; removing a
    // missing file is no error.
    fs::remove(path);
    store = eng::SettingsStore::open(path.string());
    Prefs::Use(store.get());
  }
  void TearDown() override {
    // Prefs was given a bare pointer, so it has to let go before the store is destroyed.
    Prefs::Use(nullptr);
    store.reset();
    fs::remove(path);
    GameManager::ResetForTests();
  }
  // Builds the screens inside the engine's build scope, then finds the controller by type. The
  // reference is into the engine's objects, so it must not be used after they are gone.
  GameMenusController& build() {
    engine.buildScope([&] { BuildGameScreens(engine, GameAssets::Get()); });
    return *engine.findObjectOfType<GameMenusController>();
  }
  // The runner lives for this call alone; what carries over from one call to the next is in the
  // engine. Tests that count frames across runs keep a runner of their own.
  void frames(int n) { eng::HeadlessRunner(engine).run(n); }
  // The object must exist and carry a Text, as neither is checked here.
  static std::string text(const eng::Handle<eng::GameObject>& o) { return o->getComponent<eng::Text>()->text; }

  fs::path path;
  std::unique_ptr<eng::SettingsStore> store;
  // Built with the fixture before SetUp and destroyed after TearDown, so the screens still exist
  // while the store is being taken away.
  eng::Engine engine;
};

TEST_F(Screens, EveryFieldOfTheControllerIsWired) {
  GameMenusController& m = build();
  for (const auto* o : {&m.GUIS, &m.MainGUI, &m.ControlsGUI, &m.LoadingGUI, &m.PauseGUI, &m.GetReadyGUI,
                        &m.TimeoutGUI, &m.GameoverGUI, &m.StoreGUI, &m.RateGUI, &m.LevelFinishGUI, &m.HurryUpGUI,
                        &m.BulletCount, &m.BulletCoin, &m.levelCompleteRestartButton, &m.levelCompleteNextLevelButton,
                        &m.levelCompleteMenuButton, &m.MoveTuto})
    EXPECT_TRUE(*o);
  // Labels need a Text component as well as an object; the handle is tested first so that an empty
  // one is reported as missing and not followed.
  for (const auto* o : {&m.PauseText, &m.TimeoutText, &m.GameoverText, &m.LevelCompleteText, &m.ScoreLevelFinishText,
                        &m.HighscoreText, &m.HurryUpText, &m.ScoreText, &m.TimeText, &m.CoinsText, &m.TextBullet})
    EXPECT_TRUE(*o && (*o)->getComponent<eng::Text>()) << (*o ? (*o)->name() : "missing");
  EXPECT_TRUE(m.CoinsTextText && m.TimeTextText && m.ScoreTextText);
  // Building also registers the controller and the HUD with GameManager, the way to them for code
  // that holds no reference.
  EXPECT_EQ(GameManager::Instance().gameMenusController.get(), &m);
  EXPECT_EQ(GameManager::Instance().GameGUICanvas.get(), m.MainGUI.get());

  ASSERT_EQ(m.LevelFinishStars.size(), 3u);
  EXPECT_EQ(m.StarEnabledSprite, GameAssets::Get().sprite("ui/star_on"));
  for (const char* name : {"RestartButton", "MenuButton", "NextLevelButton"}) {
    // Looked up by name under the finish screen, and expected to be off until
    // EnableLevelFinishButtons wakes them.
    eng::GameObject* b = m.LevelFinishGUI->find(name);
    ASSERT_TRUE(b) << name;
    EXPECT_FALSE(b->getComponent<eng::Button>()->interactable) << name;
  }
  for (const char* tag : {"JumpTuto", "SitTuto", "FireTuto", "JumpMonsterTuto", "JumpBlockTuto",
                          "JumpKillMonsterUpTuto", "Shop"})
    EXPECT_TRUE(GameObjectTutorial::FirstWithTag(m.liTutorial, tag)) << tag;
  EXPECT_TRUE(GameObjectTutorial::FirstWithTag(m.liUITutoActive, "MoveTuto"));
  EXPECT_EQ(text(m.TimeText), "Time:\n400");
  EXPECT_EQ(text(m.PauseText), "PAUSED");
}

TEST_F(Screens, HintsNameTheControlsInUseAndHideArrowsOverHiddenControls) {
  GameMenusController& m = build();
  eng::Text& hint = *m.MoveTuto->find("Text")->getComponent<eng::Text>();
  eng::GameObject* arrow = GameObjectTutorial::FirstWithTag(m.liUITutoActive, "JumpTuto");
  ASSERT_TRUE(arrow && arrow->parent());
  // The arrow's parent carries the group, so one alpha value hides or shows the arrows together.
  const eng::CanvasGroup& arrows = *arrow->parent()->getComponent<eng::CanvasGroup>();
  eng::Text& shop = *GameObjectTutorial::FirstWithTag(m.liTutorial, "Shop")->find("ShopText")->find("Text")
                         ->getComponent<eng::Text>();

  struct Step {
    eng::InputDevice device;
    const char* moveHint;
    bool arrowsShown;
  };
  // A desktop starts on the keyboard's words; a mouse click is not a touch.
  const Step steps[] = {
      {eng::InputDevice::None, "Walk with the Left and Right arrow keys!", false},
      {eng::InputDevice::Mouse, "Walk with the Left and Right arrow keys!", false},
      {eng::InputDevice::Gamepad, "Walk with the stick or the d-pad!", false},
      {eng::InputDevice::Mouse, "Walk with the stick or the d-pad!", false},
      {eng::InputDevice::Keyboard, "Walk with the Left and Right arrow keys!", false},
      {eng::InputDevice::Touch, "Walk with the arrow pad at the bottom left!", true},
  };
  // The order of the steps matters, because the engine remembers the last device between them: the
  // same mouse click expects keyboard words in the second step and gamepad words in the fourth.
  for (const Step& s : steps) {
    // A new runner counts frames from 0 again, so the input below is fed once in every step.
    eng::HeadlessRunner runner(engine);
    runner.setBeforeFrame([&](std::int64_t f) {
      if (f != 0) return;
      if (s.device == eng::InputDevice::Mouse) engine.input().pointer({eng::PointerEvent::Type::Down, 0, {5, 5}});
      else if (s.device == eng::InputDevice::Touch)
        engine.input().pointer({eng::PointerEvent::Type::Down, 1, {5, 5}}, eng::InputDevice::Touch);
      else if (s.device != eng::InputDevice::None) engine.input().press(eng::Key::Right, s.device);
    });
    // The input arrives in the first frame, and the other two give the hints time to follow it.
    runner.run(3);
    EXPECT_EQ(hint.text, s.moveHint);
    EXPECT_EQ(arrows.alpha > 0, s.arrowsShown) << s.moveHint;
  }
  EXPECT_NE(shop.text.find("Pause the game"), std::string::npos) << "back to the touch wording";
}

TEST_F(Screens, HudLabelsFollowScoreAndCoins) {
  GameMenusController& m = build();
  m.UpdateScoreText(50, true);
  EXPECT_EQ(text(m.ScoreText), "Score:\n50");
  // With false the number is added to what is there: 50 and 25 read 75, and the coins below go
  // from 9 to 10.
  m.UpdateScoreText(25, false);
  EXPECT_EQ(text(m.ScoreText), "Score:\n75");
  m.UpdateCoinsText(9, true);
  m.UpdateCoinsText(1, false);
  EXPECT_EQ(text(m.CoinsText), "Coins:\n10");
}

TEST_F(Screens, BulletCounterOrItsPrice) {
  GameMenusController& m = build();
  frames(1);
  EXPECT_TRUE(m.BulletCount->activeSelf());
  EXPECT_FALSE(m.BulletCoin->activeSelf());
  EXPECT_EQ(text(m.TextBullet), "1");  // nothing stored yet
  // Only the stored count changes, with no call on the controller, so a frame has to run before
  // the price takes the counter's place.
  Prefs::SetInt(StaticStrings::COUNT_BULLET, 0);
  frames(1);
  EXPECT_FALSE(m.BulletCount->activeSelf());
  EXPECT_TRUE(m.BulletCoin->activeSelf());
}

TEST_F(Screens, StoreHintShowsOnceWithEnoughCoinsFromLevelFour) {
  // Level and coins are in place before the build, so the hint is held back below by the covering
  // screens alone.
  GameManager::Instance().CurrentLevel = 4;
  Prefs::SetInt(StaticStrings::PrefsCoins, 200);
  GameMenusController& m = build();
  eng::GameObject* shop = GameObjectTutorial::FirstWithTag(m.liTutorial, "Shop");
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->activeSelf());
  frames(1);
  EXPECT_FALSE(shop->activeSelf()) << "not behind the loading and get-ready screens";
  // The flag must still be 0 while the hint waits; setting it early would use up the single
  // showing before anyone saw it.
  EXPECT_EQ(Prefs::GetInt(StaticStrings::FirstShowOnShopTurorial), 0);
  m.GetReadyGUI->setActive(false);  // the intro is over, and the loading screen with it
  m.LoadingGUI->setActive(false);
  frames(1);
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_EQ(Prefs::GetInt(StaticStrings::FirstShowOnShopTurorial), 1);
  // Hidden by hand while level and coins still qualify, so only the stored flag can keep it from
  // coming back.
  shop->setActive(false);
  frames(2);
  EXPECT_FALSE(shop->activeSelf());
}

TEST_F(Screens, PauseStopsTimeAndResumeRestartsIt) {
  GameMenusController& m = build();
  m.GetReadyGUI->setActive(false);  // the intro is over, and the loading screen with it
  m.LoadingGUI->setActive(false);
  // Sets normal speed first, so that the zero checked below can be credited to PauseGame.
  engine.setTimeScale(1);
  m.PauseGame();
  EXPECT_EQ(engine.time().timeScale, 0);
  EXPECT_TRUE(m.PauseGUI->activeSelf());
  EXPECT_FALSE(m.MainGUI->activeSelf());
  m.ResumeGame();
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_FALSE(m.PauseGUI->activeSelf());
  EXPECT_TRUE(m.MainGUI->activeSelf());
}

TEST_F(Screens, EscapePausesPlayAndClosesThePauseScreen) {
  GameMenusController& m = build();
  m.GetReadyGUI->setActive(false);  // the intro is over, and the loading screen with it
  m.LoadingGUI->setActive(false);
  engine.setTimeScale(1);
  // Keys arrive between frames, as the platform feeds them.
  eng::HeadlessRunner runner(engine);
  // Even frames press and odd frames release, because a held key is not a new press. Frame 0
  // presses and pauses; the second run releases in frame 1 and presses again in frame 2, which
  // resumes. The count has to go on between runs, so both use the same runner.
  runner.setBeforeFrame([&](std::int64_t frame) {
    if (frame % 2 == 0) engine.input().press(eng::Key::Escape);
    else engine.input().release(eng::Key::Escape);
  });
  runner.run(1);
  EXPECT_TRUE(m.PauseGUI->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0);
  runner.run(2);
  EXPECT_FALSE(m.PauseGUI->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1);
}

// Every in-level screen with buttons answers the keyboard and the pad:
// the focus starts on its first action, arrows move it, Enter presses it,
// Escape goes back where the screen has a way back.
TEST_F(Screens, EveryScreenTakesKeysOnItsFocusedButton) {
  GameMenusController& m = build();
  m.GetReadyGUI->setActive(false);
  m.LoadingGUI->setActive(false);
  engine.setTimeScale(1);
  eng::HeadlessRunner runner(engine);
  // Spends one frame on the press and one on the release, then clears the hook so that later runs
  // do not repeat the release. The hooks hold k by reference, so they must not outlive this call.
  const auto tap = [&](eng::Key k) {
    runner.setBeforeFrame([&](std::int64_t) { engine.input().press(k); });
    runner.run(1);
    runner.setBeforeFrame([&](std::int64_t) { engine.input().release(k); });
    runner.run(1);
    runner.setBeforeFrame([](std::int64_t) {});
  };
  // Gives a name even when nothing has the focus, so that state can be compared like any other.
  const auto focused = [&]() -> std::string {
    eng::Button* b = engine.system<eng::UiSystem>().focus().focused();
    return b ? b->gameObject().name() : "<none>";
  };

  m.PauseGame();
  runner.run(1);
  EXPECT_EQ(focused(), "ResumeButton");
  // Store and menu sit side by side below resume: Down reaches the first, Right the second, and Up
  // returns to resume from there.
  tap(eng::Key::Down);
  EXPECT_EQ(focused(), "StoreButton");
  tap(eng::Key::Right);
  EXPECT_EQ(focused(), "MenuButton");
  tap(eng::Key::Up);
  EXPECT_EQ(focused(), "ResumeButton");
  tap(eng::Key::Enter);
  EXPECT_FALSE(m.PauseGUI->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1);

  // Enter has just closed the pause screen, so it is opened again to try the other way out.
  m.PauseGame();
  runner.run(1);
  tap(eng::Key::Back);  // the pad's east button goes back to play
  EXPECT_FALSE(m.PauseGUI->activeSelf());

  // Shown directly, since the count that normally brings up this dialog has a test of its own.
  m.RateGUI->setActive(true);
  runner.run(1);
  EXPECT_EQ(focused(), "OkButton");
  tap(eng::Key::Escape);  // back is "later"
  EXPECT_FALSE(m.RateGUI->activeSelf());

  // Both ends of a life must offer the same two buttons in the same order, so one loop calls
  // either method through a member pointer.
  for (auto show : {&GameMenusController::GameOverShow, &GameMenusController::TimeoutShow}) {
    (m.*show)();
    runner.run(1);
    EXPECT_EQ(focused(), "RestartButton");
    tap(eng::Key::Right);
    EXPECT_EQ(focused(), "MenuButton");
    tap(eng::Key::Escape);  // no way back from the end of a life
    EXPECT_EQ(engine.time().timeScale, 0);
    // Whichever screen this round opened is closed, or it could still hold the focus in the next
    // round or on the finish screen.
    m.GameoverGUI->setActive(false);
    m.TimeoutGUI->setActive(false);
  }

  // Buttons that are not interactable cannot take the focus, so there is none until they are
  // enabled; it then starts on the next level, not on the leftmost button.
  m.LevelFinishShow(false);
  runner.run(1);
  EXPECT_EQ(focused(), "<none>") << "the buttons wait for the count-up";
  m.EnableLevelFinishButtons();
  runner.run(1);
  EXPECT_EQ(focused(), "NextLevelButton");
  tap(eng::Key::Left);
  EXPECT_EQ(focused(), "MenuButton");
}

TEST_F(Screens, FinishingTheGameHidesNextAndSpreadsTheOtherButtons) {
  GameMenusController& m = build();
  // Read before the finish screen rearranges its buttons, to show that they move sideways only and
  // keep their height.
  const float y = m.levelCompleteRestartButton->getComponent<eng::RectTransform>()->anchoredPosition.y;
  m.LevelFinishShow(true);
  EXPECT_TRUE(m.LevelFinishGUI->activeSelf());
  EXPECT_FALSE(m.levelCompleteNextLevelButton->activeSelf());
  const auto* restart = m.levelCompleteRestartButton->getComponent<eng::RectTransform>();
  const auto* menu = m.levelCompleteMenuButton->getComponent<eng::RectTransform>();
  EXPECT_EQ(restart->anchoredPosition, (eng::Vec2{-60, y}));
  EXPECT_EQ(menu->anchoredPosition, (eng::Vec2{60, y}));
  // Anchors at -60 and 60 lie 120 apart, so buttons of equal width can touch at 120 but not
  // overlap.
  EXPECT_LE(restart->sizeDelta.x, 120);  // the two still do not overlap
  EXPECT_EQ(text(m.LevelCompleteText), "GAME FINISHED");
}

TEST_F(Screens, FinishButtonsWakeAndTheRateDialogComesEveryFifthFinish) {
  // The cases below are worked out for an interval of 5; another value stops the build here
  // instead of leaving them wrong.
  static_assert(StaticStrings::ShowRateDialogEvery == 5);
  // The stored count rises by one per finish: 0 becomes 1 and 3 becomes 4 without a dialog, while
  // 4 makes the fifth finish, which shows it and starts again from 0.
  const struct {
    int before;
    bool shown;
    int after;
  } cases[] = {{0, false, 1}, {3, false, 4}, {4, true, 0}};
  for (const auto& c : cases) {
    Prefs::SetInt(StaticStrings::PrefsRateDialog, c.before);
    // A separate engine per case, so a dialog opened by one cannot be taken for the next one's;
    // the count lives in Prefs and not in the engine.
    eng::Engine local;
    GameMenusController* m = nullptr;
    local.buildScope([&] { BuildGameScreens(local, GameAssets::Get()); });
    m = local.findObjectOfType<GameMenusController>();
    ASSERT_TRUE(m);
    m->EnableLevelFinishButtons();
    EXPECT_TRUE(m->levelCompleteNextLevelButton->getComponent<eng::Button>()->interactable);
    EXPECT_EQ(m->RateGUI->activeSelf(), c.shown) << "count before " << c.before;
    EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsRateDialog), c.after);
  }
}

TEST_F(Screens, LoadingPictureFollowsTheWorld) {
  // Levels count from 1 and worlds from 0, with 20 levels to a world. The cases fit (level - 1) /
  // 20 in whole numbers: 19 / 20 is 0, 20 / 20 is 1 and 79 / 20 is 3. Levels 20 and 21 guard the
  // border.
  const struct {
    int level, world;
  } cases[] = {{1, 0}, {20, 0}, {21, 1}, {80, 3}};
  for (const auto& c : cases) EXPECT_EQ(LoadingCanvas::WorldIndex(c.level), c.world) << c.level;
}

TEST_F(Screens, MenuLevelTwoOpensOnceUnlocked) {
  // Looks the button up on each call, because loading the scene again replaces the objects and an
  // old pointer would be stale.
  auto levelTwo = [](eng::Engine& e) { return e.find("Level2")->getComponent<eng::Button>(); };
  auto locked = [](eng::Engine& e) { return e.find("Level2")->find("Lock")->activeSelf(); };
  engine.buildScope([&] { BuildMenuScene(engine, GameAssets::Get()); });
  frames(1);  // the menu lays out its world pages when it starts
  engine.findObjectOfType<StartGame>()->ShowLevelSelectGUI();
  EXPECT_TRUE(engine.find("Level1")->getComponent<eng::Button>()->interactable);
  EXPECT_FALSE(levelTwo(engine)->interactable);
  EXPECT_TRUE(locked(engine));

  // Goes into the store under level 2's own key; the menu is then loaded afresh so that it builds
  // its buttons from the new value.
  Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, 2), 1);
  // The next visit of the menu scene.
  engine.registerScene("MenuScene", [](eng::Engine& e) { BuildMenuScene(e, GameAssets::Get()); });
  // An empty scene, so that choosing a level has something to load without building a real one.
  engine.registerScene("GameScene", [](eng::Engine&) {});
  engine.loadScene("MenuScene");
  frames(2);
  engine.findObjectOfType<StartGame>()->ShowLevelSelectGUI();
  eng::Button* two = levelTwo(engine);
  ASSERT_TRUE(two->interactable);
  EXPECT_FALSE(locked(engine));
  // Runs the button's handler directly, without a pointer event; the chosen level must be set at
  // once, as no frame follows.
  two->onClick.invoke();
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
}

TEST_F(Screens, ScoreReadsOverTheSky) {
  const eng::Color sky{0.45f, 0.72f, 0.96f, 1};
  eng::OffscreenTarget target(1216, 704);
  ASSERT_TRUE(target.ok());
  auto& renderer = engine.system<eng::Renderer>();
  // The renderer keeps a pointer to the device of a local target, which is destroyed before the
  // fixture's engine. That is why the device is taken away again at the end of the test.
  renderer.setDevice(&target.device());
  eng::GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<eng::Camera>().backgroundColor = sky;
  GameMenusController& m = build();
  // These would cover the score or add pixels of their own, and the count below cannot tell whose
  // pixels it finds.
  for (auto* o : {&m.GetReadyGUI, &m.LoadingGUI, &m.MoveTuto}) (*o)->setActive(false);
  m.UpdateScoreText(12345, true);
  engine.render();
  const eng::Rect r = m.ScoreText->getComponent<eng::RectTransform>()->screenRect();
  int notSky = 0;
  // Samples every second pixel both ways, so about a quarter of the label's area is looked at.
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); y += 2)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); x += 2) {
      const eng::Pixel p = target.pixel(x, y);
      // The sky colour in bytes is 115, 184, 245, for example 0.45 * 255 = 114.75. The three
      // differences are added and up to 60 passes as sky, which absorbs rounding and faint edges;
      // pure white differs by 140 + 71 + 10 = 221 and counts.
      if (std::abs(p.r - 115) + std::abs(p.g - 184) + std::abs(p.b - 245) > 60) ++notSky;
    }
  // At one sample per four pixels, 100 samples stand for about 400 pixels of lettering, more than
  // a few stray dots could give.
  EXPECT_GT(notSky, 100);
  renderer.setDevice(nullptr);
}

}  // namespace
