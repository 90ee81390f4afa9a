#pragma once
// The screens over a running level, each built under the interface root
// and wired into the controller: the loading and get-ready screens, the
// hurry-up banner, the pause screen with the in-level store panel, the
// time-out, game-over and level-finish screens and the rate dialog. Each
// is a full-screen layer: a dimmed backdrop that also takes the pointer,
// and a panel centred on the screen.
namespace eng {
class GameObject;
}
class UiKit;
class AnimateStartGame;
class GameMenusController;

void BuildHurryUp(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
/// The get-ready screen; its behaviour's `loadingCanvas` is left for the caller.
AnimateStartGame& BuildGetReady(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
void BuildPauseAndStore(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
void BuildTimeoutAndGameOver(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
void BuildLevelFinish(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
void BuildRateDialog(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
/// The loading screen (drawn over everything); returns its object.
eng::GameObject& BuildLoading(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
