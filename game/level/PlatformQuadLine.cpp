/*
 * Stretches a line between two objects on every running frame; start fetches the renderer before
 * making its own first update call.
 */
#include "game/level/PlatformQuadLine.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

void PlatformQuadLine::start() {
  line = gameObject().getComponent<eng::LineRenderer>();
  if (line) line->sortingOrder = -1;
  update();
}

void PlatformQuadLine::update() {
  if (!line || !platform || !parent || time().timeScale == 0) return;
  line->setPositions(platform->position(), parent->position());
}
