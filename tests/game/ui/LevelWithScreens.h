#pragma once
// A level with the game's own interface and the player on flat ground, for
// tests that reach its screens as a player does.
#include "engine/core/Input.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/GameScreens.h"
#include "game/ui/PauseGate.h"
#include "tests/game/GameSceneParts.h"

namespace test {

struct LevelWithScreens {
  /// Level 5 by default: past the level-start hints.
  explicit LevelWithScreens(int level = 5) {
    GameManager::Instance().CurrentLevel = level;
    w.engine.buildScope([&] { BuildGameScreens(w.engine, GameAssets::Get()); });
    m = w.engine.findObjectOfType<GameMenusController>();
    p = &w.player();  // the get-ready intro is under way once the player has settled
  }
  void playing() { w.runner.runUntil([&] { return !m->GetReadyGUI->activeSelf(); }, 240); }
  void hint() {
    playing();
    test::trigger(w.engine, "JumpTuto", p->gameObject().position() + eng::Vec3{0.6f, 0, 0});
    w.runner.runUntil([&] { return p->tutorialFreeze; }, 30);
  }
  void dying() {
    playing();
    p->Die(true);
    w.frames(2);
  }
  bool shown(const GameMenusController::Obj& o) const { return o && o->activeSelf(); }
  void request(PauseSource source) {
    switch (source) {
      case PauseSource::Button: m->PauseGame(); break;  // the HUD button's binding
      case PauseSource::Key: w.tap(eng::Key::Escape); w.release(eng::Key::Escape); w.frames(1); break;
      case PauseSource::FocusLoss: m->RequestPause(PauseSource::FocusLoss); break;  // the window's hook
    }
  }

  TestWorld w;
  GameMenusController* m = nullptr;
  PlayerController* p = nullptr;
};

}  // namespace test
