/*
 * Measures overdraw by having the renderer count a frame at 1280x720 and stepping the engine with
 * a HeadlessRunner between counts. The opening survey waits for a scene and counts until its
 * covering screens are gone. The screen survey lists sets of objects to show and hide, applies
 * each with the clock at zero and then puts the old state back. The level survey swaps the
 * camera's target for a marker and moves that. Each counts the current frame before it runs
 * another.
 */
#include "game/app/FillSurvey.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/core/SceneFaded.h"
#include "game/player/CameraFollowPlayer.h"
#include "game/level/GameAssets.h"
#include "game/ui/DialogGUIController.h"
#include "game/ui/DialogLayouts.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/StartGame.h"

double CountViewFill(eng::Engine& engine) { return engine.system<eng::Renderer>().countFrame({1280, 720}).overdraw; }

namespace {

// Frames are numbered from 0 and a tie keeps the earlier one: fills of 2.0, 3.5 and 3.5 give worst
// 3.5 at worstFrame 1. The test for the first frame lets even a fill of 0 set the record.
void countInto(ScreenFill& s, double fill) {
  if (s.frames == 0 || fill > s.worst) {
    s.worst = fill;
    s.worstFrame = s.frames;
  }
  ++s.frames;
}

// An empty handle counts as hidden, so a screen the scene does not have needs no check by the
// caller.
bool shown(const eng::Handle<eng::GameObject>& o) { return o && o->activeSelf(); }

// A screen as the game brings it up: what it shows (in this order, the
// last on top) and what it hides while it is up.
struct ScreenSetup {
  std::string name;
  std::vector<eng::GameObject*> show, hide;
};

using Obj = eng::Handle<eng::GameObject>;

struct ScreenList {
  std::vector<ScreenSetup> screens;
  void add(std::string name, std::initializer_list<const Obj*> show, std::initializer_list<const Obj*> hide) {
    ScreenSetup s{std::move(name), {}, {}};
    for (const Obj* o : show)
      if (*o) s.show.push_back(o->get());
    for (const Obj* o : hide)
      if (*o) s.hide.push_back(o->get());
    // A screen is kept only if everything it shows exists, since half a combination would be
    // counted under the wrong name. A missing object to hide does not matter.
    if (s.show.size() == show.size()) screens.push_back(std::move(s));
  }
};

// The screens of a level, each as its Show… brings it up.
void levelScreens(const GameMenusController& m, ScreenList& list) {
  const auto add = [&list](std::string name, std::initializer_list<const Obj*> show,
                           std::initializer_list<const Obj*> hide) { list.add(std::move(name), show, hide); };
  add("PauseGUI", {&m.PauseGUI}, {&m.MainGUI});
  add("StoreGUI", {&m.StoreGUI}, {&m.MainGUI});
  add("PauseGUI+StoreGUI", {&m.PauseGUI, &m.StoreGUI}, {&m.MainGUI});
  add("TimeoutGUI", {&m.TimeoutGUI}, {&m.MainGUI});
  add("GameoverGUI", {&m.GameoverGUI}, {&m.MainGUI});
  add("LevelFinishGUI", {&m.LevelFinishGUI}, {&m.HurryUpGUI});
  add("LevelFinishGUI+RateGUI", {&m.LevelFinishGUI, &m.RateGUI}, {&m.HurryUpGUI});
  add("HurryUpGUI", {&m.HurryUpGUI}, {});
  add("LoadingGUI", {&m.LoadingGUI}, {});
  // The handle is tested before its name is read, so hints without an object are passed over.
  for (const GameObjectTutorial& t : m.liTutorial)
    if (t.objTutorial) add(t.objTutorial->name(), {&t.objTutorial}, {});
}

// The menu's panels, each over the title menu as the menu opens it (the
// others hidden).
void menuScreens(const StartGame& g, ScreenList& list) {
  const auto add = [&list, &g](std::string name, std::initializer_list<const Obj*> show) {
    // The panel being shown is in this hide list as well; that works because SurveyScreenFill
    // hides first and shows afterwards. MenuGUI is left out, so it stays as it was beneath the
    // panels.
    list.add(std::move(name), show,
             {&g.LevelSelectGUI, &g.StoreGUI, &g.DailyRewardGUI, &g.ReceiveRewardGUI, &g.CookiesGUI, &g.LoadingGUI});
  };
  add("MenuGUI", {&g.MenuGUI});
  add("LevelSelectGUI", {&g.LevelSelectGUI});
  add("StoreGUI", {&g.StoreGUI});
  add("LevelSelectGUI+StoreGUI", {&g.LevelSelectGUI, &g.StoreGUI});
  add("DailyRewardGUI", {&g.DailyRewardGUI});
  add("ReceiveRewardGUI", {&g.ReceiveRewardGUI});
  add("CookiesGUI", {&g.CookiesGUI});
  add("LoadingGUI", {&g.LoadingGUI});
}

}  // namespace

ScreenFill SurveyOpeningFill(eng::Engine& engine, int maxFrames) {
  ScreenFill survey{"opening"};
  eng::HeadlessRunner runner(engine);
  // A scene asked for is built at the end of the next frame.
  const GameMenusController* level = nullptr;
  const StartGame* menu = nullptr;
  // Looks up to three times for a level or a menu, running one frame after each miss. If neither
  // turns up, the survey returns with 0 frames.
  for (int wait = 0; wait < 3; ++wait) {
    level = engine.findObjectOfType<GameMenusController>();
    menu = engine.findObjectOfType<StartGame>();
    if (level || menu) break;
    runner.run(1);
  }
  if (!level && !menu) return survey;
  const auto opening = [&] {
    const SceneFaded* fader = SceneFaded::instance;
    if (fader && shown(fader->loadingUI)) return true;
    return level && (shown(level->GetReadyGUI) || shown(level->LoadingGUI));
  };
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (frame > 0) runner.run(1);
    countInto(survey, CountViewFill(engine));
    // Tested after counting, so the first frame without an opening screen is included; if none was
    // up at the start, the result holds that single frame.
    if (!opening()) break;
  }
  return survey;
}

std::vector<ScreenFill> SurveyScreenFill(eng::Engine& engine, int frames) {
  std::vector<ScreenFill> fills;
  ScreenList list;
  // The level's screens take precedence; the menu is looked for only when there is no level, and
  // with neither the result is empty.
  if (const auto* m = engine.findObjectOfType<GameMenusController>()) levelScreens(*m, list);
  else if (const auto* g = engine.findObjectOfType<StartGame>()) menuScreens(*g, list);
  else return fills;
  // The dialogs that outlive a scene: a run builds their holder as it starts.
  const DialogGUIController* holder = DialogGUIController::instance.get();
  // A holder built here is not removed afterwards, so a later survey can find it through the
  // instance.
  if (!holder) holder = BuildDialogHolder(engine, GameAssets::Get()).getComponent<DialogGUIController>();
  if (holder) {
    list.add("RequestDataGUI", {&holder->RequestDataDialog}, {});
    list.add("CountDownInter", {&holder->CountDownInter}, {});
  }
  eng::HeadlessRunner runner(engine);
  for (const ScreenSetup& screen : list.screens) {
    // What the screen changes, to be put back after it.
    std::vector<std::pair<eng::GameObject*, bool>> kept;
    // All states are noted before anything changes. An object in both lists gets two entries with
    // the same value, so restoring it twice does no harm.
    for (eng::GameObject* o : screen.show) kept.emplace_back(o, o->activeSelf());
    for (eng::GameObject* o : screen.hide) kept.emplace_back(o, o->activeSelf());
    const float keptScale = engine.time().timeScale;
    // At time scale 0 the frames run below redraw the screen without game time moving on.
    engine.setTimeScale(0);
    for (eng::GameObject* o : screen.hide) o->setActive(false);
    for (eng::GameObject* o : screen.show) o->setActive(true);  // what it shows wins over what it hides
    ScreenFill fill{screen.name};
    for (int frame = 0; frame < frames; ++frame) {
      // The first count takes the screen as just switched on, so 40 frames need 39 engine steps.
      if (frame > 0) runner.run(1);
      countInto(fill, CountViewFill(engine));
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) it->first->setActive(it->second);
    engine.setTimeScale(keptScale);
    fills.push_back(std::move(fill));
  }
  return fills;
}

FillSurvey SurveyLevelFill(eng::Engine& engine, float step, int maxFrames) {
  FillSurvey survey;
  auto* follow = engine.findObjectOfType<CameraFollowPlayer>();
  if (!follow) return survey;
  eng::GameObject& camera = follow->gameObject();
  const eng::Handle<eng::GameObject> player = follow->followedObject;
  eng::GameObject& marker = engine.createObject("FillSurveyMarker");
  // Starting the marker at the camera's own position avoids a jump in the first view.
  marker.setPosition(camera.position());
  follow->followedObject = marker;

  eng::HeadlessRunner runner(engine);
  // The camera's x when the right edge of its view meets the map's end: a bound of 200 and a
  // screen width of 20 give 190.
  const float end = GameManager::Instance().mapBoundsMax - follow->screenWidth / 2;
  double sum = 0;
  int stuck = 0;
  float lastX = camera.position().x;
  for (int frame = 0; frame < maxFrames && stuck < 10; ++frame) {
    const double fill = CountViewFill(engine);
    if (survey.views == 0) survey.first = fill;
    // A strict comparison, so among equal views worstX stays at the first one.
    if (fill > survey.worst) {
      survey.worst = fill;
      survey.worstX = camera.position().x;
    }
    sum += fill;
    ++survey.views;
    // The small tolerance accepts a camera that settles just short of the end through rounding.
    if (camera.position().x >= end - 0.01f) {
      survey.reachedEnd = true;
      break;
    }
    eng::Vec3 p = marker.position();
    // The last step is cut to fit: with the end at 190 and a step of 0.5, a marker at 189.8 goes
    // to 190, not 190.3.
    p.x = std::min(p.x + step, end);
    marker.setPosition(p);
    runner.run(1);
    const float x = camera.position().x;
    // Counts frames in a row in which the camera's x did not change at all; ten of them end the
    // walk, and any movement starts the count again.
    stuck = x == lastX ? stuck + 1 : 0;
    lastX = x;
  }
  // With maxFrames at 0 no view is counted, and the test avoids dividing by zero.
  survey.mean = survey.views ? sum / survey.views : 0;
  // The camera gets its old target back before the marker is destroyed, so it is not left
  // following a destroyed object.
  follow->followedObject = player;
  engine.destroy(marker);
  return survey;
}
