#pragma once
// EnemyWakeGrid: spares enemies that wait to be seen from asking, every
// physics step, whether they are on screen.
//
// An enemy that has not started walking asks each step whether it stands
// within kOnScreenShare camera widths of the camera (horizontally) and, the
// first time it does, schedules its start. A long level holds hundreds of
// them, nearly all far from the camera. One that finds itself off screen
// and farther than that reach plus kHoldMargin is held: its fixedUpdate is
// not called, it keeps its place among the behaviours, and it is filed in
// a column of the world by its x.
//
// It is let go the moment it could be on screen again: when the camera
// moves (heard at once, wherever in the frame) or the enemy moves (a fall,
// a carrying parent) so that they are within the reach plus
// kReleaseMargin; when it starts walking; and every enemy at once when the
// camera is replaced or lost or the camera's width changes. So in every
// step in which an enemy could see the camera it is asked exactly as
// before, from its own place in the step: enemies wake in the same steps
// and in the same order. Without a camera nothing is held.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"

namespace eng {
class Camera;
class Engine;
}  // namespace eng

class EnemyControllerBase;
class EnemyWakeCameraWatch;

class EnemyWakeGrid : public eng::Subsystem {
 public:
  /// Width of a column, world units.
  static constexpr float kCellSize = 8;
  /// Beyond the on-screen reach: farther than this an enemy may be held;
  /// nearer than kReleaseMargin it never is (the gap keeps one on the edge
  /// from being held and let go every frame).
  static constexpr float kHoldMargin = 2;
  static constexpr float kReleaseMargin = 1;

  explicit EnemyWakeGrid(eng::Engine& engine) : engine_(engine) {}
  ~EnemyWakeGrid() override;

  /// From a waiting enemy's step that found it off screen: held if it is
  /// far enough from the camera.
  void offerHold(EnemyControllerBase& enemy);
  /// A held enemy (or an ancestor) moved.
  void enemyMoved(EnemyControllerBase& enemy);
  /// Lets the enemy go (it starts walking or is destroyed); nothing if not held.
  void release(EnemyControllerBase& enemy);
  std::size_t heldCount() const { return heldCount_; }
  /// Off: nothing is held, every waiting enemy asks every step (to compare).
  void setHolding(bool on);

  void beforeFixedStep() override;

 private:
  friend class EnemyWakeCameraWatch;
  void cameraMoved();
  void cameraGone(EnemyWakeCameraWatch& watch);
  /// The camera's reach matches what the enemies ask against; otherwise
  /// every enemy is let go (and holds again only against the new one).
  void checkCamera();
  void releaseAll();
  void releaseNear(float cameraX, float reach);
  bool watch(eng::Camera& camera);
  void file(EnemyControllerBase& enemy, float x);
  void unfile(EnemyControllerBase& enemy);
  static std::int64_t cellOf(float x);

  eng::Engine& engine_;
  eng::Handle<eng::Camera> camera_;
  EnemyWakeCameraWatch* watch_ = nullptr;
  float cameraX_ = 0;
  float width_ = 0;  ///< the camera width the held enemies were measured against
  std::unordered_map<std::int64_t, std::vector<EnemyControllerBase*>> cells_;
  std::size_t heldCount_ = 0;
  bool holding_ = true;
};
