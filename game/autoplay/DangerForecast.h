#pragma once
// DangerForecast: where a danger whose flight follows a known rule will
// have moved, step by step of the autoplayer's plan. Most dangers go on
// at the speed they were seen moving at; these do not:
//  - the swooping boss flies a fixed curve on a fixed beat of waits;
//  - a boss's ghost sinks to the player's height, waits, then dashes left;
//  - a boss winding up a throw fills the spot its projectile appears at.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class EnemyBoss6;
class EnemyGhost;

namespace autoplay {

struct ForecastSteps {
  float seconds = 0.02f;  // one planning step
  int count = 130;        // steps planned ahead
};

/// Offsets from the boss's place now, one per step (the first after one step).
std::vector<eng::Vec2> SwoopTrack(const EnemyBoss6& boss, ForecastSteps steps);

/// Where the boss's next swoop comes lowest: the place to wait for it.
float SwoopLowX(const EnemyBoss6& boss);

/// Offsets of a ghost from where it is now. `playerY` is the player's height,
/// `stillFor` how long it has waited level with the player (0 while it sinks);
/// `late` moves the dash that many seconds later (earlier when negative).
std::vector<eng::Vec2> GhostTrack(const EnemyGhost& ghost, float playerY, float stillFor, float late,
                                  ForecastSteps steps);

}  // namespace autoplay
