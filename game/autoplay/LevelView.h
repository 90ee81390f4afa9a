#pragma once
// LevelView: the built level as the autoplayer sees it around the player:
// the solid boxes (ground, blocks, pipes, platforms), and the dangers
// (enemies, their projectiles, traps) with the speed each was seen moving
// at since the last look, or, for those whose flight follows a known rule,
// where they will have moved at each planning step (DangerForecast).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/DangerForecast.h"
#include "game/autoplay/MovementModel.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace autoplay {

struct Danger {
  Box box;
  eng::Vec2 velocity;
  /// Offsets from `box` at each planning step; empty: it goes on at `velocity`.
  std::vector<eng::Vec2> track;
  /// Where to wait for it, when that is not where it is (a flier that comes down).
  std::optional<float> meetX;
  bool stompable = false;  // landing on it from above kills it
  bool enemy = false;      // an enemy (not a trap)
  bool boss = false;       // a boss: the level ends when it is beaten
  const void* id = nullptr;  // the same thing from look to look
};

class LevelView {
 public:
  /// Looks at everything within [left, right] of the level.
  void look(eng::Engine& engine, const eng::GameObject* player, float left, float right, float frameTime);

  /// The planning steps the forecasts of known flights cover.
  ForecastSteps forecast;

  const std::vector<Box>& solids() const { return solids_; }
  const std::vector<Danger>& dangers() const { return dangers_; }
  /// Whether the level has a finish flag: without one a boss is the way out.
  bool hasFlag() const { return hasFlag_; }
  /// Whether an enemy of this template name dies when stomped.
  static bool isStompable(const std::string& name);

 private:
  std::vector<std::vector<eng::Vec2>> forecastOf(const eng::GameObject& root, float playerY, double now,
                                                  std::map<const eng::GameObject*, double>& still);
  void addThrow(const eng::GameObject& root);

  std::vector<Box> solids_;
  std::vector<Danger> dangers_;
  std::map<const eng::GameObject*, eng::Vec2> lastCentre_;
  std::map<const eng::GameObject*, double> stillSince_;  // ghosts waiting to dash, since when
  bool hasFlag_ = false;
};

}  // namespace autoplay
