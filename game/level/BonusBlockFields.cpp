/*
 * Caches the visible part's components and bump path; it runs from start, before a bump moves the
 * child, and without a child both pointers stay null.
 */
#include "game/level/BonusBlockFields.h"

#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelObjects.h"

void BonusBlockFields::FetchFace() {
  if (!child) return;
  render = child->getComponent<eng::SpriteRenderer>();
  anim = child->getComponent<eng::SpriteAnimator>();
  path = LevelObjects::BumpPath(child->position());
}
