/*
 * Reads the game's live state into JSON and writes it out. The end-of-run report combines the
 * GameManager's fields, the player, the stored preferences and the services into one object, while
 * TraceWriter writes a line for each physics step to a file it holds open from awake to onDestroy.
 * Both describe the player through playerState, so a field added there shows up in the report and
 * in the trace.
 */
#include "game/app/RunReport.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/ServicesReport.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/StartGame.h"

namespace {

nlohmann::json vec(eng::Vec2 v) { return nlohmann::json::array({v.x, v.y}); }

nlohmann::json playerState(const PlayerController& p) {
  nlohmann::json j;
  const eng::Vec3 pos = p.gameObject().position();
  j["position"] = vec(pos.xy());
  j["velocity"] = vec({p.GetXVelocity(), p.GetYVelocity()});
  j["lifes"] = p.lifes;
  j["isDead"] = p.isDead;
  j["levelFinished"] = p.levelFinished;
  j["feetContact"] = p.feetContact;
  j["walkActivated"] = p.walkActivated;
  j["facingLeft"] = p.isFlipped();
  j["isSwimming"] = p.isSwimming;
  j["time"] = p.time;
  // The renderer or its sprite can be missing; the frame name is then empty, so the key is present
  // either way.
  const eng::Sprite* shown = p.render ? p.render->sprite : nullptr;
  j["frame"] = shown ? shown->name : "";
  return j;
}

// The last frame's fill over the output's area. A run without a window
// draws that frame once more through a counting device, as a 1280x720
// window would show it.
double LastFrameOverdraw(eng::Engine& engine) {
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  const double overdraw = renderer.device() ? renderer.stats().overdraw : renderer.countFrame({1280, 720}).overdraw;
  // Keeps three decimals: 1.23456 becomes 1234.56, rounds to 1235 and ends as 1.235.
  return std::round(overdraw * 1000) / 1000;
}

}  // namespace

// A StartGame object is looked for first, then the in-level screens; with neither the list is
// empty.
std::vector<std::string> OpenPanels(eng::Engine& engine) {
  if (auto* menu = engine.findObjectOfType<StartGame>()) return menu->OpenPanels();
  if (auto* screens = engine.findObjectOfType<GameMenusController>()) return screens->OpenScreens();
  return {};
}

std::string BuildRunReport(eng::Engine& engine, std::int64_t frames, bool countFill) {
  const GameManager& gm = GameManager::Instance();
  nlohmann::json r;
  r["level"] = gm.CurrentLevel;
  r["frames"] = frames;
  r["scene"] = engine.activeScene();
  r["panels"] = OpenPanels(engine);
  // The +1 reports page index 0 as page 1. The key is missing when no StartGame exists.
  if (auto* menu = engine.findObjectOfType<StartGame>()) r["worldPage"] = menu->ShownWorldPage() + 1;
  r["gameTime"] = engine.time().time;
  if (countFill) r["overdraw"] = LastFrameOverdraw(engine);
  r["score"] = gm.score;
  r["coins"] = gm.coins;
  r["maxScore"] = gm.maxScore;
  r["mapBoundsMin"] = gm.mapBoundsMin;
  r["mapBoundsMax"] = gm.mapBoundsMax;
  r["mapWidth"] = gm.mapWidth;
  r["cameraWidth"] = gm.cameraWidth;
  r["bonusMapPosition"] = gm.bonusMapPosition;
  r["bonusLevelType"] = static_cast<int>(gm.BonusLevelType);
  r["bonusFallPosition"] = vec(gm.bonusFallPosition);
  r["bonusSpawnPosition"] = vec(gm.bonusSpawnPosition);
  r["bonusCloudsSpawn"] = vec(gm.bonusCloudsSpawn);
  r["checkpointReached"] = gm.checkpointReached;
  r["checkpointPosition"] = vec(gm.checkpointPosition);
  r["scoreCheckpoint"] = gm.scoreCheckpoint;
  r["checkpointMinMapBounds"] = gm.checkpointMinMapBounds;
  r["checkpointMaxMapBounds"] = gm.checkpointMaxMapBounds;
  r["checkpointExitedBonus"] = gm.checkpointExitedBonus;
  r["checkpointIsSwimming"] = gm.checkpointIsSwimming;
  r["checkpointMovementVelocity"] = gm.checkpointMovementVelocity;
  r["audioClipCheckpoint"] = gm.audioClipCheckpoint ? gm.audioClipCheckpoint->name() : "";
  r["canSlideWorlds"] = gm.canSlideWorlds;
  r["firstStart"] = gm.firstStart;
  r["gameStarted"] = gm.gameStarted;
  if (const PlayerController* p = gm.playerController.get()) {
    r["player"] = playerState(*p);
    // The order matters: a finished level wins over isDead, and only a dead player's time is
    // looked at. Dead with time 12.5 left gives "died", dead with time 0 gives "timed out".
    const char* result = p->levelFinished ? "finished" : (p->isDead ? (p->time > 0 ? "died" : "timed out") : "playing");
    r["result"] = result;
  } else {
    r["player"] = nullptr;
    r["result"] = "no player";
  }
  const int level = gm.CurrentLevel;
  // These come from the preferences rather than from GameManager, so a reader can compare what was
  // saved with the live values above.
  nlohmann::json stored;
  stored["COINS"] = Prefs::GetInt(StaticStrings::PrefsCoins);
  stored["PLAYER_STATE"] = Prefs::GetString(StaticStrings::PrefsPlayerState);
  stored["MAX_UNLOCKED_LVL"] = Prefs::GetInt(StaticStrings::PrefsMaxUnlockedLvl);
  stored["POINTS"] = Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsPoints, level));
  stored["STARS"] = Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, level));
  stored["UNLOCKED_NEXT"] = Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, level + 1));
  stored["countBullet"] = Prefs::GetInt(StaticStrings::COUNT_BULLET, 1);
  r["stored"] = stored;
  r["services"] = ServicesReport();
  r["stars"] = stored["STARS"];
  // An indent of 1 spreads the report over several lines; nlohmann::json sorts keys by name, so
  // the order of the assignments doesn't show.
  return r.dump(1);
}

bool WriteRunReport(const std::string& where, const std::string& json) {
  if (where == "-") {
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return true;
  }
  std::FILE* f = std::fopen(where.c_str(), "w");
  if (!f) {
    eng::logError("cannot write the report to ", where);
    return false;
  }
  std::fwrite(json.data(), 1, json.size(), f);
  std::fputc('\n', f);
  std::fclose(f);
  return true;
}

// The path must be set before this runs. Mode "w" empties an older trace, and if opening fails
// file_ stays null, which turns the later steps into no-ops.
void TraceWriter::awake() {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) eng::logError("cannot write the trace to ", path);
}

// A step without a player still gets its line, with just step and t, so the numbering has no gaps.
// The first line is step 0.
void TraceWriter::fixedUpdate() {
  if (!file_) return;
  const PlayerController* p = GameManager::Instance().playerController.get();
  nlohmann::json j;
  j["step"] = step_++;
  j["t"] = time().fixedTime;
  if (p) {
    j.update(playerState(*p));
  }
  const std::string line = j.dump();
  std::fprintf(file_, "%s\n", line.c_str());
}

void TraceWriter::onDestroy() {
  if (file_) std::fclose(file_);
  // Cleared so that nothing can use the closed handle.
  file_ = nullptr;
}
