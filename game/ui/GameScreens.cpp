#include "game/ui/GameScreens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/level/GameAssets.h"
#include "game/ui/AnimateStartGame.h"
#include "game/ui/DeferredPlay.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/HudLayout.h"
#include "game/ui/MenuLayout.h"
#include "game/ui/ScreenLayouts.h"
#include "game/ui/StartGame.h"
#include "game/ui/StoreDelivery.h"
#include "game/ui/TutorialHints.h"
#include "game/ui/UiKit.h"

void BuildGameScreens(eng::Engine& e, const GameAssets& assets) {
  UiKit kit(e, assets);
  eng::GameObject& guis = e.createObject("GUIS");
  // The whole reference layout fits on any screen shape: a wide phone gets
  // more room at the sides, a 4:3 tablet or a phone held upright more room
  // above and below, and the HUD row and the controls never overlap.
  auto& canvas = guis.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchMode = eng::Canvas::MatchMode::Expand;
  canvas.sortingOrder = 10;
  auto& menus = guis.addComponent<GameMenusController>();
  menus.GUIS = guis;

  // Creation order is drawing order: the HUD at the bottom, the loading screen on top.
  BuildHud(kit, guis, menus);
  // The hints belong to play: they go away with the HUD when a screen covers it.
  BuildTutorialHints(kit, *menus.MainGUI, menus);
  BuildHurryUp(kit, guis, menus);
  AnimateStartGame& getReady = BuildGetReady(kit, guis, menus);
  BuildPauseAndStore(kit, guis, menus);
  BuildTimeoutAndGameOver(kit, guis, menus);
  BuildLevelFinish(kit, guis, menus);
  BuildRateDialog(kit, guis, menus);
  getReady.loadingCanvas = BuildLoading(kit, guis, menus);
  // Items bought in the menu's store reach the player when play begins.
  guis.addComponent<StoreDelivery>();
}

void BuildMenuScene(eng::Engine& e, const GameAssets& assets) {
  UiKit kit(e, assets);
  // The menu music; a level button stops it when a level starts.
  eng::GameObject& music = e.createObject("MenuController");
  auto& source = music.addComponent<eng::AudioSource>();
  source.setClip(assets.music("MenuMusic"));
  source.setLoop(true);
  source.setVolume(0.7f);
  music.addComponent<DeferredPlay>();

  StartGame& menu = e.createObject("StartGame").addComponent<StartGame>();
  BuildMainMenu(kit, menu);
}
