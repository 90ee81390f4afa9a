/*
 * Samples enemy movement into offsets from the current position, by which the planner shifts a
 * danger's box. The boss's curve comes from its own positionIn, while the ghost's is rebuilt here
 * from its sink, wait and dash constants. An empty track makes the planner fall back on measured
 * velocity.
 */
#include "game/autoplay/DangerForecast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyBoss6.h"
#include "game/enemies/EnemyGhost.h"

namespace autoplay {
namespace {

constexpr float kFramesPerSecond = 60;  // the ghost sinks a fixed distance each frame
// Sinking ends this far above the player: from height 5 with the player at 1, 2.5 remain.
constexpr float kStopAbovePlayer = 1.5f;

}  // namespace

std::vector<eng::Vec2> SwoopTrack(const EnemyBoss6& boss, ForecastSteps steps) {
  std::vector<eng::Vec2> track;
  track.reserve(static_cast<std::size_t>(steps.count));
  const eng::Vec3 now = boss.gameObject().position();
  for (int i = 1; i <= steps.count; ++i) {
    const eng::Vec3 p = boss.positionIn(steps.seconds * static_cast<float>(i));
    track.push_back({p.x - now.x, p.y - now.y});
  }
  return track;
}

float SwoopLowX(const EnemyBoss6& boss) {
  constexpr float kLook = EnemyBoss6::kWait + EnemyBoss6::kSwoopSeconds, kStep = 0.05f;
  eng::Vec3 low = boss.positionIn(0);
  // Covers one wait plus one swoop; the strict comparison below keeps the earliest of equally low
  // points.
  for (float t = kStep; t <= kLook; t += kStep) {
    const eng::Vec3 p = boss.positionIn(t);
    if (p.y < low.y) low = p;
  }
  return low.x;
}

std::vector<eng::Vec2> GhostTrack(const EnemyGhost& ghost, float playerY, float stillFor, float late,
                                  ForecastSteps steps) {
  std::vector<eng::Vec2> track;
  if (!ghost.started) return track;  // not awake yet: it stays where it is
  track.reserve(static_cast<std::size_t>(steps.count));
  const float y0 = ghost.gameObject().position().y;
  const float sink = EnemyGhost::kSinkPerFrame * kFramesPerSecond;
  const float dashSpeed = EnemyGhost::kDashDistance / EnemyGhost::kDashSeconds;
  // Seconds of sinking left, then of waiting, from now.
  const float sinking = ghost.startedAttack ? 0 : std::max(0.f, (y0 - (playerY + kStopAbovePlayer)) / sink);
  // Time already waited shortens the delay; the outer clamp keeps a negative `late` from putting
  // the dash in the past.
  const float dashAt = std::max(0.f, sinking + std::max(0.f, EnemyGhost::kDashDelay - stillFor) + late);
  for (int i = 1; i <= steps.count; ++i) {
    const float t = steps.seconds * static_cast<float>(i);
    const float dy = -sink * std::min(t, sinking);
    const float dx = -dashSpeed * std::max(0.f, t - dashAt);
    track.push_back({dx, dy});
  }
  return track;
}

}  // namespace autoplay
