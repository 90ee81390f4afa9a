#include "game/app/AutoplayRun.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "engine/core/Engine.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/core/GameManager.h"
#include "game/ui/GameMenusController.h"

AutoplayRun::AutoplayRun(eng::Engine& engine, std::uint64_t noiseSeed, bool stopWhenDone)
    : engine_(engine), stopWhenDone_(stopWhenDone) {
  noise_.on = noiseSeed > 0;
  noise_.seed = noiseSeed;
  restart();
}

void AutoplayRun::restart() {
  player_ = std::make_unique<autoplay::AutoPlayer>(engine_, noise_);
  // A noisy run stands for one attempt: its first death ends it.
  if (noise_.on) player_->maxDeaths = 1;
  else player_->maxDeaths = 5;
  player_->onDone = [this](const autoplay::RunTally& t) {
    last_ = t;
    if (stopWhenDone_) engine_.quit();
    else nextLevelIn_ = 180;  // let the finish screen be seen for three seconds
  };
}

AutoplayRun::~AutoplayRun() {
  if (loadListener_ >= 0) engine_.removeSceneLoadedListener(loadListener_);
}

void AutoplayRun::awaitLoad() {
  if (loadListener_ >= 0) return;
  loadListener_ = engine_.addSceneLoadedListener([this](const std::string& scene) {
    if (scene != "GameScene") return;
    const int id = loadListener_;
    loadListener_ = -1;
    restart();
    engine_.removeSceneLoadedListener(id);
  });
}

void AutoplayRun::apply(eng::Input& input) {
  // As a demo it starts from the title menu: after a moment there it plays
  // the first level, then goes on level by level.
  if (!stopWhenDone_ && engine_.activeScene() == "MenuScene") {
    if (++menuFrames_ == kMenuFrames) {
      GameManager& gm = GameManager::Instance();
      if (gm.CurrentLevel < 1) gm.CurrentLevel = 1;
      engine_.loadScene("GameScene");
      awaitLoad();
    }
    return;
  }
  menuFrames_ = 0;
  if (nextLevelIn_ > 0 && --nextLevelIn_ == 0) {
    GameManager& gm = GameManager::Instance();
    if (GameMenusController* m = gm.gameMenusController.get()) {
      if (last_.finished && gm.CurrentLevel < 80) m->LoadNextLevel();
      else m->RestartLevel();
      awaitLoad();
    } else {
      restart();
    }
    nextLevelIn_ = -1;
  }
  // The level asked for is built at the end of the frame: until then the
  // old one is still up, and a fresh player looking at its finish screen
  // would count the new level as finished before playing it.
  if (loadListener_ >= 0) return;
  player_->apply(input);
}

std::string AutoplayRun::addToReport(const std::string& reportJson) const {
  nlohmann::json r = nlohmann::json::parse(reportJson, nullptr, false);
  if (r.is_discarded()) return reportJson;
  const autoplay::RunTally& t = player_->tally();
  r["autoplay"] = {{"finished", t.finished},     {"finishTime", t.finishTime},
                   {"deaths", t.deaths},         {"enemiesPassed", t.enemiesPassed},
                   {"gapsPassed", t.gapsPassed}, {"gameComplete", t.gameComplete}};
  return r.dump(2);
}

std::string AutoplayRun::summaryLine() const {
  const GameManager& gm = GameManager::Instance();
  const autoplay::RunTally& t = player_->tally();
  const int stars = Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, gm.CurrentLevel));
  char line[200];
  std::snprintf(line, sizeof line, "autoplay level %d %s time %.1f score %d stars %d deaths %d enemies %d gaps %d\n",
                gm.CurrentLevel, t.finished ? "finished" : "unfinished", static_cast<double>(t.finishTime), gm.score,
                stars, t.deaths, t.enemiesPassed, t.gapsPassed);
  return line;
}
