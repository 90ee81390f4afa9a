/*
 * Holds back the fixed updates of waiting enemies far from the camera and gives them back once the
 * two come near. offerHold measures an enemy and files it in a column; enemyMoved refiles or
 * releases it, and cameraMoved searches only the columns within reach. A watcher component on the
 * camera's object drives the camera side. The distances hold only for the stored cameraX_ and
 * width_, so when these no longer match in checkCamera, all held enemies are let go.
 */
#include "game/enemies/EnemyWakeGrid.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

// Put on the camera's object: hears every move of the camera (or of an
// ancestor) at once, and the camera going away.
class EnemyWakeCameraWatch : public eng::Component {
 public:
  // Asks for the object's change notices, which onObjectChanged depends on.
  EnemyWakeCameraWatch() { watchObject(); }
  EnemyWakeGrid* grid = nullptr;

 protected:
  void onObjectChanged(eng::ObjectChange change) override {
    if (grid && (change == eng::ObjectChange::Moved || change == eng::ObjectChange::Reparented)) grid->cameraMoved();
  }
  // Going dead and being removed may both report the same loss; the first call clears grid, so the
  // second does nothing.
  void onLiveChanged(bool live) override {
    if (!live && grid) grid->cameraGone(*this);
  }
  void onRemoved() override {
    if (grid) grid->cameraGone(*this);
  }
};

namespace {

float reachFor(float width) { return EnemyControllerBase::kOnScreenShare * width; }

}  // namespace

// The watcher belongs to the camera's object and can outlive the grid, so its pointer back is
// cleared.
EnemyWakeGrid::~EnemyWakeGrid() {
  if (watch_) watch_->grid = nullptr;
}

// floor keeps columns equally wide across zero: -0.5 falls in column -1 and 0.5 in column 0, where
// truncation would put both in 0.
std::int64_t EnemyWakeGrid::cellOf(float x) { return static_cast<std::int64_t>(std::floor(x / kCellSize)); }

bool EnemyWakeGrid::watch(eng::Camera& camera) {
  if (watch_ && camera_.get() == &camera) return true;
  // Held enemies were measured against the old camera, so they go before its position is replaced.
  releaseAll();
  if (watch_) {
    // Cleared before the destroy, so the old watcher's last notices cannot reach cameraGone.
    watch_->grid = nullptr;
    engine_.destroy(*watch_);
    watch_ = nullptr;
  }
  camera_ = &camera;
  watch_ = &camera.gameObject().addComponent<EnemyWakeCameraWatch>();
  watch_->grid = this;
  cameraX_ = camera.gameObject().position().x;
  width_ = GameManager::Instance().cameraWidth;
  return true;
}

void EnemyWakeGrid::offerHold(EnemyControllerBase& enemy) {
  if (!holding_ || enemy.held_ || enemy.started) return;
  eng::Camera* camera = EnemyWorld::camera(engine_);
  if (!camera || !watch(*camera)) return;
  checkCamera();
  if (camera_.get() != camera) return;
  const float x = enemy.gameObject().position().x;
  // With a reach of 10, an enemy is held only beyond 12 and let go at 11 or nearer.
  if (std::fabs(cameraX_ - x) <= reachFor(width_) + kHoldMargin) return;
  file(enemy, x);
  enemy.held_ = true;
  enemy.holdFixedUpdate(true);
  ++heldCount_;
}

void EnemyWakeGrid::enemyMoved(EnemyControllerBase& enemy) {
  if (!enemy.held_) return;
  const float x = enemy.gameObject().position().x;
  if (std::fabs(cameraX_ - x) <= reachFor(width_) + kReleaseMargin) {
    release(enemy);
    return;
  }
  // Updated even within the same column, because releaseNear measures from heldX_ and not from the
  // object.
  enemy.heldX_ = x;
  if (cellOf(x) == enemy.wakeCell_) return;
  unfile(enemy);
  file(enemy, x);
}

void EnemyWakeGrid::release(EnemyControllerBase& enemy) {
  if (!enemy.held_) return;
  unfile(enemy);
  enemy.held_ = false;
  enemy.holdFixedUpdate(false);
  --heldCount_;
}

void EnemyWakeGrid::cameraMoved() {
  eng::Camera* camera = camera_.get();
  if (!camera) {
    releaseAll();
    return;
  }
  const float x = camera->gameObject().position().x;
  const float width = GameManager::Instance().cameraWidth;
  // The reach grows with the width, so a new width makes each earlier measurement void.
  if (width != width_) {
    releaseAll();
    width_ = width;
  }
  // A purely vertical move ends here, as only x counts.
  if (x == cameraX_) return;
  cameraX_ = x;
  if (heldCount_ > 0) releaseNear(x, reachFor(width_) + kReleaseMargin);
}

void EnemyWakeGrid::cameraGone(EnemyWakeCameraWatch& watch) {
  // A watcher already replaced must not release enemies held against the current camera.
  if (&watch != watch_) return;
  watch.grid = nullptr;
  watch_ = nullptr;
  camera_.reset();
  releaseAll();
}

void EnemyWakeGrid::checkCamera() {
  eng::Camera* camera = EnemyWorld::camera(engine_);
  if (camera != camera_.get()) {
    releaseAll();  // held again only against the camera the enemies now ask about
    return;
  }
  if (!camera) return;
  // Every move is heard as it happens; this only guards the width, which
  // is a plain setting.
  const float x = camera->gameObject().position().x;
  const float width = GameManager::Instance().cameraWidth;
  if (x == cameraX_ && width == width_) return;
  releaseAll();
  cameraX_ = x;
  width_ = width;
}

void EnemyWakeGrid::setHolding(bool on) {
  holding_ = on;
  if (!on) releaseAll();
}

void EnemyWakeGrid::beforeFixedStep() {
  if (heldCount_ > 0) checkCamera();
}

void EnemyWakeGrid::releaseAll() {
  if (heldCount_ == 0) return;
  for (auto& [cell, held] : cells_) {
    for (EnemyControllerBase* e : held) {
      e->held_ = false;
      e->holdFixedUpdate(false);
    }
    // Only the lists are emptied; the columns stay in the map for reuse.
    held.clear();
  }
  heldCount_ = 0;
}

void EnemyWakeGrid::releaseNear(float cameraX, float reach) {
  // With the camera at 20 and a reach of 11, x runs from 9 to 31, so columns 1 to 3 are searched.
  for (std::int64_t c = cellOf(cameraX - reach), last = cellOf(cameraX + reach); c <= last; ++c) {
    auto it = cells_.find(c);
    if (it == cells_.end()) continue;
    std::vector<EnemyControllerBase*>& held = it->second;
    // Backwards: a release moves the last one into the freed place.
    for (std::size_t i = held.size(); i-- > 0;)
      if (i < held.size() && std::fabs(cameraX - held[i]->heldX_) <= reach) release(*held[i]);
  }
}

void EnemyWakeGrid::file(EnemyControllerBase& enemy, float x) {
  std::vector<EnemyControllerBase*>& held = cells_[cellOf(x)];
  enemy.heldX_ = x;
  enemy.wakeCell_ = cellOf(x);
  // The slot is the index the push below will fill, which lets unfile find the enemy without a
  // search.
  enemy.wakeSlot_ = held.size();
  held.push_back(&enemy);
}

void EnemyWakeGrid::unfile(EnemyControllerBase& enemy) {
  std::vector<EnemyControllerBase*>& held = cells_[enemy.wakeCell_];
  // The last enemy takes the freed slot and its wakeSlot_ is corrected, so removal costs the same
  // at any column size. If the enemy is itself the last, the two writes change nothing.
  EnemyControllerBase* last = held.back();
  held[enemy.wakeSlot_] = last;
  last->wakeSlot_ = enemy.wakeSlot_;
  held.pop_back();
}
