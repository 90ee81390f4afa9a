#pragma once
// The menu scene as the game builds it, on a settings store of its own,
// with an ad network whose videos end when the test says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/UrlOpener.h"
#include "engine/core/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/services/EventSink.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/GameScreens.h"
#include "game/ui/StartGame.h"

/// An ad network with an interstitial always loaded (closed as soon as it
/// shows) and rewarded videos that wait until finishVideo() ends them.
struct HeldAds : MSDK::Ads::IAdvertisement {
  using Hooks = MSDK::Ads::AdsServices;
  int interstitials = 0;
  int videos = 0;
  bool UseBanner() const override { return false; }
  void Init() override {}
  void InitBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void InitInterstitial() override {}
  bool IsInterstitialReady() const override { return true; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {
    ++interstitials;
    Hooks::Call(Hooks::OnInterstitialAdOpenEvent);
    Hooks::Call(Hooks::OnInterstitialAdCloseEvent);
  }
  void InitRewardedVideo() override {}
  bool IsRewardedVideoReady() const override { return true; }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo() override { ++videos; }
  void InitMeasureAdRevenue() override {}
  void OnPause(bool) override {}
  void Release() override {}
  /// Ends the waiting video, watched to the end or not; the facade answers
  /// after one frame.
  void finishVideo(bool watched) {
    ASSERT_GT(videos, 0);
    --videos;
    if (watched) Hooks::Call(Hooks::OnRewardedAdRewardedEvent);
    Hooks::Call(Hooks::OnRewardedAdCloseEvent);
  }
};

class MenuWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
    GameAssets::Get().Load(eng::Assets::dataRoot());
    path = std::filesystem::temp_directory_path() /
           ("wob-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
    removeStore();
    openStore();
    EventSink::ClearReported();
    engine = std::make_unique<eng::Engine>();
    runner = std::make_unique<eng::HeadlessRunner>(*engine);
    // Input asked for between frames reaches the next frame.
    runner->setBeforeFrame([this](std::int64_t) {
      for (auto& feed : pending_) feed(engine->input());
      pending_.clear();
    });
    auto adapter = std::make_unique<HeldAds>();
    ads = adapter.get();
    MSDK::Ads::AdsManager::Instance()->StartWith(std::move(adapter));
    engine->registerScene("MenuScene", [](eng::Engine& e) { BuildMenuScene(e, GameAssets::Get()); });
    engine->registerScene("GameScene", [this](eng::Engine&) { ++gameScenesLoaded; });
    eng::setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    eng::setUrlOpener({});
    runner.reset();
    engine.reset();
    Prefs::Use(nullptr);
    store.reset();
    removeStore();
    GameManager::ResetForTests();
    GameAssets::Get().Clear();
    eng::Assets::setDataRoot("");
  }
  void openStore() {
    store = eng::SettingsStore::open(path.string());
    Prefs::Use(store.get());
  }
  void removeStore() {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ec);
  }

  /// Loads the menu scene and runs its first frames.
  StartGame& openMenu() {
    engine->loadScene("MenuScene");
    frames(2);
    StartGame* m = engine->findObjectOfType<StartGame>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  /// Sets the remote switch that puts rewards behind a video.
  void setIsAds(int value) {
    if (RemoteConfig::instance) {
      RemoteConfig::instance->isAds = value;
      return;
    }
    eng::GameObject& o = engine->createObject("RemoteConfig");
    o.setDontDestroyOnLoad(true);
    o.addComponent<RemoteConfig>().isAds = value;
  }
  void frames(int n) { runner->run(n); }
  /// Presses and releases a key over two frames.
  void tap(eng::Key k, eng::InputDevice from = eng::InputDevice::Keyboard) {
    pending_.push_back([k, from](eng::Input& in) { in.press(k, from); });
    frames(1);
    pending_.push_back([k, from](eng::Input& in) { in.release(k, from); });
    frames(1);
  }
  /// A turn of the mouse wheel, in the next frame.
  void scroll(eng::Vec2 steps) {
    pending_.push_back([steps](eng::Input& in) { in.wheel(steps); });
  }
  /// A touch event at fractions of the screen, in the next frame.
  void touch(eng::PointerEvent::Type type, float fx, float fy) {
    pending_.push_back([this, type, fx, fy](eng::Input& in) {
      const eng::Vec2 screen = eng::Canvas::screenSize(*engine);
      in.pointer({type, 1, {fx * screen.x, fy * screen.y}}, eng::InputDevice::Touch);
    });
  }
  /// A mouse event at fractions of the screen, in the next frame.
  void mouse(eng::PointerEvent::Type type, float fx, float fy) {
    pending_.push_back([this, type, fx, fy](eng::Input& in) {
      const eng::Vec2 screen = eng::Canvas::screenSize(*engine);
      in.pointer({type, 0, {fx * screen.x, fy * screen.y}}, eng::InputDevice::Mouse);
    });
  }
  /// The objects of this type, hidden ones too.
  template <class T>
  std::vector<T*> all() const {
    return engine->findObjectsOfType<T>(true);
  }
  static bool shown(const eng::Handle<eng::GameObject>& o) { return o && o->activeInHierarchy(); }

  std::filesystem::path path;
  std::unique_ptr<eng::SettingsStore> store;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> runner;
  HeldAds* ads = nullptr;
  int gameScenesLoaded = 0;
  std::vector<std::string> opened;

 private:
  std::vector<std::function<void(eng::Input&)>> pending_;
};
