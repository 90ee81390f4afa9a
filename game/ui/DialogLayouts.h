#pragma once
// The small dialogs, built in code: the consent notice of the menu, the
// holder of the dialogs that outlive a scene (the data-consent question and
// the ad count-down) and the star-rating dialog.
namespace eng {
class Engine;
class GameObject;
}  // namespace eng
class GameAssets;
class UiKit;

/// The hidden consent notice titled "Cookies", under `root`.
eng::GameObject& BuildCookiesNotice(UiKit& kit, eng::GameObject& root);
/// The ad count-down (UICountDownInter), hidden, under `parent`.
eng::GameObject& BuildCountDownInter(UiKit& kit, eng::GameObject& parent);
/// The data-consent dialog (RequestDataUI), hidden until it is shown, under `parent`.
eng::GameObject& BuildRequestDataDialog(UiKit& kit, eng::GameObject& parent);
/// The run's dialog holder: a canvas above every scene that survives scene
/// loads, with the consent dialog and the count-down. A second call finds
/// the first holder.
eng::GameObject& BuildDialogHolder(eng::Engine& engine, const GameAssets& assets);
/// Opens the star-rating dialog on the dialog holder.
eng::GameObject& OpenRateUI(eng::Engine& engine, const GameAssets& assets);
