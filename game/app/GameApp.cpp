#include "game/app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Renderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StorePath.h"
#include "game/app/AdTestingScene.h"
#include "game/app/AppPause.h"
#include "game/app/AutoplayRun.h"
#include "game/app/GameScenes.h"
#include "game/app/Options.h"
#include "game/app/RunChecks.h"
#include "game/app/RunReport.h"
#include "game/app/ServicesSetup.h"
#include "game/core/FPSScript.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/StartGame.h"

namespace {
long long WallClockMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int RunGame(const std::vector<std::string>& args, const char*) {
  std::string error;
  const std::optional<Options> parsed = parseOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "wobbleton: %s\n%s", error.c_str(), usageText());
    return 2;
  }
  const Options& o = *parsed;
  if (o.help) {
    std::fputs(usageText(), stdout);
    return 0;
  }

  const std::string storePath = o.storePath.empty() ? eng::defaultStorePath(StaticStrings::UserFolder) : o.storePath;
  if (const std::string problem = CheckRunFiles(o, storePath); !problem.empty()) {
    std::fprintf(stderr, "wobbleton: %s\n", problem.c_str());
    return 2;
  }
  eng::installQuitSignals();
  if (!o.logFile.empty()) eng::setLogFile(o.logFile);
  auto store = eng::SettingsStore::open(storePath);
  Prefs::Use(store.get());
  if (auto text = eng::Assets::readFile("config/deployment.json"))
    StaticStrings::LoadDeploymentSettings(*text, "config/deployment.json");
  ConfigureServices(o);
  GameAssets::Get().Load(eng::Assets::dataRoot());

  GameManager& gm = GameManager::Instance();
  if (o.level > 0) gm.CurrentLevel = o.level;

  std::optional<eng::ScriptedInput> script;
  if (!o.inputFile.empty()) {
    script = eng::ScriptedInput::load(o.inputFile);
    if (!script) {
      std::fprintf(stderr, "wobbleton: cannot read the input script %s\n", o.inputFile.c_str());
      return 2;
    }
  }

  int exitCode = 0;
  {
    eng::Engine engine;
    engine.random().setSeed(o.seed);
    // Each scene holds on the device only the pictures it draws.
    engine.addSceneLoadedListener([](const std::string&) { GameAssets::Get().DropDeviceCopies(); });

    SceneSettings settings;
    settings.mapOverride = o.mapFile;
    settings.tracePath = o.traceFile;
    if (o.adTesting) settings.firstScene = kAdTestingScene;
    settings.onLevelFailed = [&engine, &exitCode, fromCommandLine = !o.mapFile.empty()](const std::string&) {
      // A level that cannot be built is not started: back to the menu, or
      // out with an error when the map came from the command line.
      if (fromCommandLine) {
        exitCode = 1;
        engine.quit();
      } else {
        engine.loadScene("MenuScene");
      }
    };
    RegisterGameScenes(engine, settings);
    BuildFpsCounter(engine, o.fps);
    engine.loadScene(o.level > 0 || !o.mapFile.empty() ? "GameScene" : kStartupScene);

    eng::PlatformOptions po;
    po.headless = o.headless && o.screenshot.empty();
    po.screenshotPath = o.screenshot;
    po.frames = o.frames >= 0 ? static_cast<long>(o.frames) : (po.headless || po.offscreen() ? 600 : -1);
    // A headless autoplayer run ends when the level does, also one drawn
    // offscreen for a screenshot; the cap only stops a run that can never
    // end (the level's whole timer, twice).
    if (o.autoplay && o.frames < 0 && (po.headless || po.offscreen())) po.frames = 60 * 400;
    po.drawing = o.drawing == Options::Drawing::Gpu        ? eng::PlatformOptions::Drawing::Gpu
                 : o.drawing == Options::Drawing::Software ? eng::PlatformOptions::Drawing::Software
                                                           : eng::PlatformOptions::Drawing::Auto;
    if (o.width > 0) {
      po.width = o.width;
      po.height = o.height;
    }
    // --headless means silent even when it also draws an offscreen screenshot.
    if (o.headless) engine.system<eng::Audio>().setDeviceEnabled(false);

    eng::Platform platform(engine, po);
    if (!platform.open()) {
      std::fprintf(stderr, "wobbleton: cannot open the display or the offscreen target\n");
      return 1;
    }
    if (!po.headless) {
      platform.startInput(eng::userDataPath(StaticStrings::UserFolder));
      // Scripted pointers are in pixels of the drawn image too.
      platform.onScreenResized([&] {
        if (script) script->setScreenSize(platform.screenSize());
      });
      ConnectAppPause(platform);
    }
    long framesRun = 0;
    bool menuDrawn = false;
    if (script) script->setScreenSize(platform.screenSize());
    std::optional<AutoplayRun> autoplay;
    if (o.autoplay) autoplay.emplace(engine, o.autoplayNoise, po.headless || po.offscreen());
    platform.setBeforeFrame([&](long frame) {
      if (const int signal = eng::quitSignal(); signal != 0 && !engine.quitRequested()) {
        eng::log("stopping on ", eng::quitSignalName(signal));
        engine.quit();
      }
      framesRun = frame + 1;
      // The moment the first frame has been drawn, for measuring the start-up.
      if (frame == 1) eng::log("first frame drawn at ", WallClockMillis(), " ms");
      // The first frame of the title menu was drawn just before this one began.
      if (!menuDrawn && engine.activeScene() == "MenuScene" && frame > 0) {
        menuDrawn = true;
        eng::log("title menu drawn at ", WallClockMillis(), " ms");
      }
      if (script) script->apply(frame, engine.input());
      if (autoplay) autoplay->apply(engine.input());
    });
    const int runCode = platform.run();
    StartGame::OnApplicationQuit();
    if (exitCode == 0) exitCode = runCode;
    // Counting the last frame's fill reads the pictures' pixels: only for a report that is written.
    std::string report = BuildRunReport(engine, framesRun, !o.reportFile.empty());
    if (autoplay) {
      report = autoplay->addToReport(report);
      std::fputs(autoplay->summaryLine().c_str(), stdout);
    }
    if (!o.reportFile.empty() && !WriteRunReport(o.reportFile, report)) exitCode = 1;
  }
  ShutDownServices();
  // Everything the run stored is on disk by now unless the disk refused it:
  // then the run has failed, and the player is told what is lost.
  if (!store->save()) {
    std::string keys;
    for (const std::string& key : store->pendingKeys()) keys += (keys.empty() ? "" : ", ") + key;
    std::fprintf(stderr, "wobbleton: could not save the settings store %s (%s); not saved: %s\n", storePath.c_str(),
                 store->problem().c_str(), keys.c_str());
    if (exitCode == 0) exitCode = 1;
  }
  Prefs::Use(nullptr);
  return exitCode;
}
