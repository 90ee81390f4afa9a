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

/// A rewarded video the test ends by hand: `finish(true)` = watched.
struct ManualAds : MSDK::Ads::AdAdapter {
  bool loaded = true;
  int asked = 0;
  std::function<void(bool)> pending;
  bool isInterstitialLoaded() const override { return false; }
  bool isRewardedLoaded() const override { return loaded; }
  void showInterstitial(std::function<void()>, std::function<void()> failed) override { failed(); }
  void showRewarded(std::function<void(bool)> finished) override {
    ++asked;
    pending = std::move(finished);
  }
  void finish(bool watched) {
    auto f = std::move(pending);
    pending = nullptr;
    if (f) f(watched);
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
    MSDK::Ads::AdsManager::Instance()->SetAdapter(std::move(a));
    return ref;
  }
};

}  // namespace test
