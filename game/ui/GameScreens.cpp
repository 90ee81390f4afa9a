#include "game/ui/GameScreens.h"

#include "engine/core/Engine.h"
#include "game/level/GameAssets.h"
#include "game/ui/AnimateStartGame.h"
#include "game/ui/GameMenusController.h"

void BuildGameScreens(eng::Engine& e, const GameAssets&) {
  eng::GameObject& guis = e.createObject("GUIS");
  eng::GameObject& getReady = e.createObject("GetReadyGUI", &guis);
  getReady.addComponent<AnimateStartGame>();
  auto& menus = guis.addComponent<GameMenusController>();
  menus.GUIS = guis;
  menus.GetReadyGUI = getReady;
}

void BuildMenuScene(eng::Engine& e, const GameAssets&) { e.loadScene("GameScene"); }
