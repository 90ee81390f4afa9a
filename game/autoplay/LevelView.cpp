#include "game/autoplay/LevelView.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace autoplay {
namespace {

bool isUnder(const eng::GameObject* o, const eng::GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// The outermost object of an enemy: the one the level builder created.
const eng::GameObject* enemyRoot(const eng::GameObject* o) {
  const eng::GameObject* root = o;
  for (const eng::GameObject* p = o->parent(); p; p = p->parent())
    if (p->tag() == "Enemy") root = p;
  return root;
}

Box toBox(const eng::Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

constexpr float kBottom = -14;  // the level's floor: below it things have left the level

}  // namespace

bool LevelView::isStompable(const std::string& name) {
  static constexpr std::array<std::string_view, 11> kinds{"Worm",   "Snail",      "Turtle", "Frog",
                                                          "Spider", "Bird",       "VerticalBird",
                                                          "Bee",    "FlyingFish", "Crab", "SeaFish"};
  if (name.rfind("Boss", 0) == 0) return true;
  return std::find(kinds.begin(), kinds.end(), name) != kinds.end();
}

void LevelView::look(eng::Engine& engine, const eng::GameObject* player, float left, float right, float frameTime) {
  solids_.clear();
  dangers_.clear();
  std::map<const eng::GameObject*, eng::Vec2> seen;
  for (eng::BoxCollider2D* c : engine.findObjectsOfType<eng::BoxCollider2D>()) {
    if (!c->enabled()) continue;
    const eng::GameObject& o = c->gameObject();
    if (isUnder(&o, player)) continue;
    if (o.tag() == "FinishFlag" || (o.parent() && o.parent()->tag() == "FinishFlag")) hasFlag_ = true;
    const Box b = toBox(c->bounds());
    if (b.x1 < left || b.x0 > right) continue;
    const std::string& tag = o.tag();
    if (tag == "Enemy" || tag == "Trap") {
      Danger d;
      d.box = b;
      const eng::GameObject* root = tag == "Enemy" ? enemyRoot(&o) : &o;
      d.stompable = tag == "Enemy" && isStompable(root->name());
      d.enemy = tag == "Enemy";
      d.boss = d.enemy && root->name().rfind("Boss", 0) == 0;
      d.id = root;
      // A block hanging over the way drops when the player comes near:
      // everything under it counts as its until it has come down.
      if (tag == "Enemy" && root->name() == "FallingBlock") d.box.y0 = kBottom;
      const eng::Vec2 centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
      if (const auto it = lastCentre_.find(&o); it != lastCentre_.end() && frameTime > 0) {
        d.velocity = (centre - it->second) * (1.f / frameTime);
        d.velocity.x = std::clamp(d.velocity.x, -25.f, 25.f);
        d.velocity.y = std::clamp(d.velocity.y, -25.f, 25.f);
      }
      seen[&o] = centre;
      dangers_.push_back(d);
    } else if (!c->isTrigger()) {
      solids_.push_back(b);
    }
  }
  lastCentre_ = std::move(seen);
}

}  // namespace autoplay
