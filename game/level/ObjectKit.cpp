/*
 * Turns an ObjectDef row into child objects and components. Look goes through Child, so the
 * picture sits on an object of its own at the row's offset, while Box and Zone add their collider
 * directly to the object they are given. The helpers return references to what they made, so a
 * caller can adjust it further.
 */
#include "game/level/ObjectKit.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameAssets.h"

namespace ObjectKit {

eng::SpriteRenderer& Look(eng::GameObject& parent, const ObjectDef& row, const GameAssets& assets,
                          std::string_view name, float secondsEach) {
  eng::GameObject& look = Child(parent, name);
  look.setLocalPosition({row.lookAt.x, row.lookAt.y, 0});
  const std::string sprite(row.sprite);
  std::vector<const eng::Sprite*> frames = assets.frames(sprite);
  // Without numbered frames the plain sprite name is looked up; a single frame is shown as a still
  // picture.
  auto& r = look.addComponent<eng::SpriteRenderer>(frames.empty() ? assets.sprite(sprite) : frames.front());
  r.sortingOrder = row.order;
  if (frames.size() >= 2 && secondsEach > 0) {
    auto& anim = look.addComponent<eng::SpriteAnimator>();
    // This empties the local vector, so `frames` must not be read after it.
    anim.frames = std::move(frames);
    anim.secondsPerFrame = secondsEach;
  }
  return r;
}

eng::BoxCollider2D& Box(eng::GameObject& obj, const ObjectDef& row, bool trigger) {
  // The collider is added even if the row's box is 0, so the caller decides whether to ask for
  // one.
  auto& box = obj.addComponent<eng::BoxCollider2D>();
  box.setSize(row.box);
  box.setOffset(row.boxAt);
  box.setTrigger(trigger);
  return box;
}

eng::BoxCollider2D& Zone(eng::GameObject& obj, const ObjectDef& row) {
  auto& box = obj.addComponent<eng::BoxCollider2D>();
  box.setSize(row.zone);
  box.setOffset(row.zoneAt);
  box.setTrigger(true);
  return box;
}

eng::GameObject& Child(eng::GameObject& parent, std::string_view name, std::string_view tag) {
  eng::GameObject& c = parent.engine().createObject(std::string(name), &parent);
  c.setTag(std::string(tag));
  return c;
}

}  // namespace ObjectKit
