#include "game/autoplay/LevelView.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/EnemyBoss6.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyGhost.h"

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
constexpr float kThrowHalf = 0.5f;  // half the spot a thrown projectile appears in
constexpr float kDashSlack = 0.12f;  // seconds a ghost's dash may come early or late

}  // namespace

bool LevelView::isStompable(const std::string& name) {
  static constexpr std::array<std::string_view, 11> kinds{"Worm",   "Snail",      "Turtle", "Frog",
                                                          "Spider", "Bird",       "VerticalBird",
                                                          "Bee",    "FlyingFish", "Crab", "SeaFish"};
  if (name.rfind("Boss", 0) == 0) return true;
  return std::find(kinds.begin(), kinds.end(), name) != kinds.end();
}

std::vector<std::vector<eng::Vec2>> LevelView::forecastOf(const eng::GameObject& root, float playerY, double now,
                                                          std::map<const eng::GameObject*, double>& still) {
  if (const auto* boss = root.getComponent<EnemyBoss6>()) return {SwoopTrack(*boss, forecast)};
  const auto* ghost = root.getComponent<EnemyGhost>();
  if (!ghost) return {{}};
  float stillFor = 0;
  if (ghost->startedAttack) {
    const auto it = stillSince_.find(&root);
    const double since = it != stillSince_.end() ? it->second : now;
    still[&root] = since;
    stillFor = static_cast<float>(now - since);
  }
  // The dash is timed to a few frames: the ghost counts as there for an
  // early and a late start alike.
  return {GhostTrack(*ghost, playerY, stillFor, -kDashSlack, forecast),
          GhostTrack(*ghost, playerY, stillFor, kDashSlack, forecast)};
}

void LevelView::look(eng::Engine& engine, const eng::GameObject* player, float left, float right, float frameTime) {
  solids_.clear();
  dangers_.clear();
  std::map<const eng::GameObject*, eng::Vec2> seen;
  std::map<const eng::GameObject*, double> still;
  std::map<const eng::GameObject*, std::vector<std::vector<eng::Vec2>>> tracks;  // the forecasts of each enemy
  const double now = engine.time().time;
  const float playerY = player ? player->position().y : 0;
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
      if (d.enemy) {
        const auto [at, first] = tracks.try_emplace(root);
        if (first) {
          at->second = forecastOf(*root, playerY, now, still);
          addThrow(*root);
        }
        if (const auto* boss = root->getComponent<EnemyBoss6>()) d.meetX = SwoopLowX(*boss);
        for (const auto& track : at->second) {
          dangers_.push_back(d);
          dangers_.back().track = track;
        }
        continue;
      }
      dangers_.push_back(std::move(d));
    } else if (!c->isTrigger()) {
      solids_.push_back(b);
    }
  }
  lastCentre_ = std::move(seen);
  stillSince_ = std::move(still);
}

void LevelView::addThrow(const eng::GameObject& root) {
  // A boss showing its shot frames is about to throw: the spot the
  // projectile appears at is no place to be, as the wind-up warns.
  const auto* base = root.getComponent<EnemyControllerBase>();
  if (!base || !base->isBoss || !base->canShot || !base->isThrowing() || base->isDead()) return;
  const eng::Vec3 p = root.position();
  const eng::Vec2 at{p.x + base->spawnBulletAtPosition.x, p.y + base->spawnBulletAtPosition.y};
  Danger d;
  d.box = {at.x - kThrowHalf, at.y - kThrowHalf, at.x + kThrowHalf, at.y + kThrowHalf};
  d.enemy = true;
  d.id = &base->spawnBulletAtPosition;  // not the boss: a stomp on it does not end the throw
  dangers_.push_back(std::move(d));
}

}  // namespace autoplay
