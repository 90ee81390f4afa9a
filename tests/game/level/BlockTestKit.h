#pragma once
// Shared pieces of the level-object tests: a test level with the scene's
// interface and music, the player, and blocks placed around the player's
// head with the real templates.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BlockTemplates.h"
#include "game/level/GameAssets.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/GameSceneParts.h"

namespace test {

/// A network whose rewarded video the test ends by hand: `finish(true)` = watched.
struct ManualAds : MSDK::Ads::IAdvertisement {
  using Hooks = MSDK::Ads::AdsServices;
  bool loaded = true;
  int asked = 0;
  bool showing = false;
  bool UseBanner() const override { return false; }
  void Init() override {}
  void InitBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void InitInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  void InitRewardedVideo() override {}
  bool IsRewardedVideoReady() const override { return loaded; }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo() override {
    ++asked;
    showing = true;
    Hooks::Call(Hooks::OnRewardedAdOpenEvent);
  }
  void InitMeasureAdRevenue() override {}
  void OnPause(bool) override {}
  void Release() override {}
  void finish(bool watched) {
    if (!showing) return;
    showing = false;
    if (watched) Hooks::Call(Hooks::OnRewardedAdRewardedEvent);
    Hooks::Call(Hooks::OnRewardedAdCloseEvent);
  }
};

struct BlockLevel {
  TestWorld w;
  GameSceneParts parts{w};
  PlayerController* pc = nullptr;
  RemoteConfig* remote = nullptr;

  explicit BlockLevel(int isAds = 0, float playerX = 5) {
    static const bool loaded = [] {
      GameAssets::Get().Load(std::string(WOB_BUILD_DIR) + "/data");
      return true;
    }();
    (void)loaded;
    w.engine.buildScope([&] {
      remote = &w.engine.createObject("RemoteConfig").addComponent<RemoteConfig>();
      remote->isAds = isAds;
    });
    pc = &w.player(playerX);
  }

  eng::Engine& engine() { return w.engine; }
  GameManager& gm() { return GameManager::Instance(); }

  /// World bounds of the player's head trigger.
  eng::Rect head() const {
    return pc->gameObject().find("Head")->getComponent<eng::BoxCollider2D>()->bounds();
  }
  /// Creates a block from `t` whose hit zone lies on the player's head now:
  /// the head at the zone's top, or at its bottom for a head about to rise through it.
  eng::GameObject& blockAtHead(const eng::Template& t, bool headRises = false) {
    const eng::Rect h = head();
    eng::GameObject& b = w.engine.instantiate(t, {h.x + h.w / 2 - 0.5f, h.y + 1.5f, 0});
    const eng::Rect z = b.find("Trigger")->getComponent<eng::BoxCollider2D>()->bounds();
    const float shift = headRises ? h.y - z.y - 0.01f : (h.y + h.h) - (z.y + z.h) + 0.01f;
    b.translate({0, shift, 0});
    return b;
  }
  eng::GameObject& block(const eng::Template& t, float x, float top) { return w.engine.instantiate(t, {x, top, 0}); }

  ManualAds& connectAds() {
    auto a = std::make_unique<ManualAds>();
    ManualAds& ref = *a;
    MSDK::Ads::AdsManager::Instance()->StartWith(std::move(a));
    return ref;
  }
};

}  // namespace test
