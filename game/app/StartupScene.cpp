/*
 * Creates the objects of the first scene and connects them: the remote configuration client and
 * its record, the loading overlay, the global configuration and the dialogs. The addresses and
 * time limit come from ServiceSettings::Current(), so that must be filled in before
 * BuildStartupScene runs. The service objects and the overlay are marked to survive scene loads,
 * since they serve the whole run.
 */
#include "game/app/StartupScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneFaded.h"
#include "game/level/GameAssets.h"
#include "game/services/GlobalConfig.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/DialogGUIController.h"
#include "game/ui/DialogLayouts.h"
#include "game/ui/UiKit.h"

namespace {

using eng::GameObject;

eng::Canvas& overlayCanvas(GameObject& obj, int order) {
  auto& canvas = obj.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  canvas.sortingOrder = order;
  return canvas;
}

}  // namespace

// The overlay: the first world's picture, the title and a loading caption
// on a black backdrop, above every screen but below the ads. A scene fades
// in through the black (see SceneFaded).
SceneFaded& BuildSceneFader(eng::Engine& e) {
  GameObject& overlay = e.createObject("SceneFaded");
  // Without this a scene load would destroy the overlay that is meant to cover it.
  overlay.setDontDestroyOnLoad(true);
  auto& faded = overlay.addComponent<SceneFaded>();
  UiKit kit(e, GameAssets::Get());
  overlayCanvas(overlay, 40);  // above the scenes, below the dialogs (50) and the ads
  GameObject& ui = kit.fill("LoadingUI", overlay);
  GameObject& back = kit.fill("Background", ui);
  auto& backdrop = back.addComponent<eng::Dimmer>();
  backdrop.setColor(eng::Color::black());
  faded.backdrop = &backdrop;
  GameObject& content = kit.fill("Content", ui);
  // The group is on Content alone, with the backdrop outside it, so the picture and text can fade
  // while the black stays.
  faded.canvasGroup = &content.addComponent<eng::CanvasGroup>();
  GameObject& picture = kit.fill("Picture", content);
  // Lets the picture stretch over screens of another shape instead of leaving bars.
  kit.image(picture, "world1_back1").preserveAspect = false;
  kit.labelBox("Title", content, {0, 90}, {1000, 120}, "Wobbleton Adventure", 84, UiKit::kGold);
  kit.labelBox("Caption", content, {0, -220}, {600, 60}, "Loading...", 40);
  faded.loadingUI = ui;
  return faded;
}

void BuildStartupScene(eng::Engine& e, const std::string& firstScene) {
  const ServiceSettings& services = ServiceSettings::Current();

  GameObject& client = e.createObject("RemoteConfigService");
  auto& service = client.addComponent<MSDK::RemoteConfigService>();
  service.url = services.remoteConfigUrl;
  service.timeoutSeconds = services.remoteConfigTimeout;
  client.setDontDestroyOnLoad(true);

  GameObject& record = e.createObject("RemoteConfig");
  record.addComponent<RemoteConfig>();
  record.setDontDestroyOnLoad(true);

  // The scene name is set here because BuildSceneFader can also be used on its own, without one.
  BuildSceneFader(e).firstScene = firstScene;

  GameObject& config = e.createObject("GlobalConfig");
  auto& global = config.addComponent<GlobalConfig>();
  config.setDontDestroyOnLoad(true);
  // The dialogs that outlive a scene: the consent question and the ad count-down.
  GameObject& dialogs = BuildDialogHolder(e, GameAssets::Get());
  // The holder lends its dialogs: the consent question goes to GlobalConfig and the ad count-down
  // to LevelManager. If the component is missing, both links are skipped.
  auto* holder = dialogs.getComponent<DialogGUIController>();
  if (holder) global.requestDataUI = holder->RequestDataDialog;

  MSDK::Ads::Runner::Run();
  if (LevelManager* manager = LevelManager::Instance(); manager && holder)
    manager->prefCountDown = holder->CountDownInter;
}
