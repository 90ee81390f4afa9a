/*
 * Flies the boss back and forth over nine points. When the base script starts, update plans both
 * paths and begins the first leg; each completed leg starts the opposite one until update cancels
 * the tweens at zero lives. Swoop notes when and which way a leg began, and positionIn works out
 * the flight from that alone.
 */
#include "game/enemies/EnemyBoss6.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyBoss6::awake() { baseScript = gameObject().getComponent<EnemyControllerBase>(); }

void EnemyBoss6::planSwoops() {
  // The swoop in pixels at 32 per unit: 700 to the left, 350 deep, from
  // where the boss is when the fight begins (the level builder places it
  // after it is made).
  constexpr float kPixels[9][2] = {{0, 0},       {-50, -100},  {-100, -200}, {-200, -300}, {-350, -350},
                                   {-500, -300}, {-600, -200}, {-650, -100}, {-700, 0}};
  const eng::Vec3 p = gameObject().position();
  for (int i = 0; i < 9; ++i)
    path1[static_cast<std::size_t>(i)] = {p.x + pixelsToUnit(kPixels[i][0]), p.y + pixelsToUnit(kPixels[i][1]), 0};
  // The way back is the same points reversed, so each leg starts exactly where the last one ended.
  for (std::size_t i = 0; i < 9; ++i) path2[i] = path1[8 - i];
}

void EnemyBoss6::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  if (!started && baseScript->started) {
    started = true;
    // Must come before moveLeft, since path1 holds only zero points until it is planned.
    planSwoops();
    baseScript->Flip();
    moveLeft();
  } else if (baseScript->lifes <= 0) {
    engine().tweens().cancel(gameObject());
  }
}

void EnemyBoss6::moveLeft() {
  baseScript->Flip();
  Swoop(path1, true);
}

void EnemyBoss6::moveRight() {
  baseScript->Flip();
  Swoop(path2, false);
}

void EnemyBoss6::Swoop(const std::array<eng::Vec3, 9>& path, bool thenRight) {
  legStart_ = engine().time().time;
  legLeft_ = thenRight;
  // The swoop begins after the wait; its sound with it.
  tweens().delayedCall(gameObject(), kWait, [this] { PlaySound(); });
  tweens()
      .movePath(gameObject(), std::vector<eng::Vec3>(path.begin(), path.end()), kSwoopSeconds)
      .setDelay(kWait)
      .setEase(eng::Ease::Linear)
      .setOnComplete([this, thenRight] { thenRight ? moveRight() : moveLeft(); });
}

eng::Vec3 EnemyBoss6::positionIn(float seconds) const {
  if (legStart_ < 0 || !baseScript || baseScript->lifes <= 0) return gameObject().position();
  double into = engine().time().time + seconds - legStart_;
  bool left = legLeft_;
  constexpr double kLeg = kWait + kSwoopSeconds;
  // Whole legs of 6 s are taken off, switching direction each time: 7 s into a left leg becomes 1
  // s into the right one, still in its wait, so the result is that path's first point. At 5 s the
  // swoop is half done.
  for (; into >= kLeg; into -= kLeg) left = !left;
  const std::array<eng::Vec3, 9>& path = left ? path1 : path2;
  if (into < kWait) return path.front();
  return eng::pathPoint({path.begin(), path.end()}, static_cast<float>((into - kWait) / kSwoopSeconds));
}

void EnemyBoss6::PlaySound() {
  if (GameMusicManager* m = EnemyWorld::music()) m->PlayClip(clip);
}
