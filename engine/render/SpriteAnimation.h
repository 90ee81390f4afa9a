#pragma once
// SpriteAnimation: the subsystem that advances sprite animators, only those
// in or near the main camera's view.
//
// A long level holds thousands of animated coins and blocks, nearly all of
// them far from the player. Live animators are kept in square cells of the
// world by where their objects stand, and each frame (after every
// lateUpdate, once the camera has followed) only the cells over the view
// widened by a margin are visited. An animator's frame is a function of
// game time, so one that comes into view shows exactly the frame it would
// have shown had it run all along.
//
// Objects move: an animator visited in a cell it has left is filed again
// where it now stands, and a few animators are checked each frame in turn,
// so one moved far from its cell while out of sight is found again within
// a bounded number of frames. Without a camera every animator runs.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;
class SpriteAnimator;

class SpriteAnimation : public Subsystem {
 public:
  /// Side of a cell, world units.
  static constexpr float kCellSize = 8;
  /// Added on every side of the view: the least, in units, and the share
  /// of the view's width and height.
  static constexpr float kMarginUnits = 4;
  static constexpr float kMarginShare = 0.25f;
  /// Animators whose cell is checked each frame, in turn.
  static constexpr std::size_t kChecksPerFrame = 32;

  explicit SpriteAnimation(Engine& engine) : engine_(engine) {}

  void add(SpriteAnimator& a);
  void remove(SpriteAnimator& a);
  std::size_t count() const { return all_.size(); }
  /// Animators advanced in the last frame (for tests and benchmarks).
  std::size_t advancedLastFrame() const { return advanced_; }
  /// The world rectangle animated this frame, or none without a camera.
  bool animatedArea(Rect& out) const;

  void lateFrame() override;

 private:
  using CellKey = std::uint64_t;
  CellKey cellOf(const SpriteAnimator& a) const;
  static CellKey key(std::int32_t cx, std::int32_t cy);
  void file(SpriteAnimator& a, CellKey cell);
  void unfile(SpriteAnimator& a);
  void refile(SpriteAnimator& a);

  Engine& engine_;
  std::vector<SpriteAnimator*> all_;  ///< every registered animator, for the turn-by-turn check
  std::unordered_map<CellKey, std::vector<SpriteAnimator*>> cells_;
  std::vector<SpriteAnimator*> visiting_;
  std::size_t nextCheck_ = 0;
  std::size_t advanced_ = 0;
};

}  // namespace eng
