#pragma once
// BlockNearDetector: one of the two side detectors of a revealed hidden
// block. A side that touches something (a neighbouring block, a wall) needs
// no enemy obstacle; the free side of a block touching something on the
// other side gets one, so enemies turn instead of walking off it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class BlockNearDetector : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> enemyObstacle;
  eng::Handle<BlockNearDetector> otherTrigger;
  bool active = false;
  /// The last collider that entered; empty until then or once it is removed.
  eng::Handle<eng::GameObject> other;

  bool HasContact() const { return static_cast<bool>(other); }
  void onTriggerEnter(eng::Collider2D& collider) override;
  void update() override;
};
