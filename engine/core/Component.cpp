/*
 * Resolves a component's state through its object and hands changes of the enabled flag to the
 * engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag must change first: refreshLive() compares it with the last reported state.
  engine().refreshLive(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

bool Component::isPendingDestroy() const { return pendingDestroy_ || object_->isPendingDestroy(); }

}  // namespace eng
