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
// Objects move: an animator hears of every move of its object or an
// ancestor, and is filed again where it stands before the next visit, so
// the cells always match. Without a camera every animator runs.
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
  explicit SpriteAnimation(Engine& engine) : engine_(engine) {}

  void add(SpriteAnimator& a);
  void remove(SpriteAnimator& a);
  /// The animator's object (or an ancestor) moved: filed again before the next visit.
  void moved(SpriteAnimator& a);
  std::size_t count() const { return all_.size(); }
  /// Animators advanced in the last frame (for tests and benchmarks).
  std::size_t advancedLastFrame() const { return advanced_; }
  /// The world rectangle animated this frame, or none without a camera.
  bool animatedArea(Rect& out) const;

  void lateFrame() override;

 private:
  using CellKey = std::uint64_t;
  static CellKey key(std::int32_t cx, std::int32_t cy);
  static CellKey cellAt(Vec2 p);
  /// Files it by where its object stands now.
  void file(SpriteAnimator& a);
  void unfile(SpriteAnimator& a);

  Engine& engine_;
  std::vector<SpriteAnimator*> all_;  ///< every registered animator
  std::unordered_map<CellKey, std::vector<SpriteAnimator*>> cells_;
  std::vector<SpriteAnimator*> moved_;  ///< to be filed again; holes where one left
  std::vector<SpriteAnimator*> visiting_;
  std::size_t advanced_ = 0;
};

}  // namespace eng
