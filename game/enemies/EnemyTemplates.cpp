/*
 * Builds the templates for enemies, their shots, the player's bullets and the markers where
 * walkers turn. Configure() stores one template per enemy table row in the level builder, and each
 * template holds a function that fills in a root object when it is run. For most enemies that
 * function picks a first sprite, derives the placement, adds the common parts, applies the row's
 * tuning and finally adds the motion for its kind. Chains take their own path, and shots reuse the
 * common parts with settings of their own.
 */
#include "game/enemies/EnemyTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyBee.h"
#include "game/enemies/EnemyBird.h"
#include "game/enemies/EnemyBoss2.h"
#include "game/enemies/EnemyBoss6.h"
#include "game/enemies/EnemyBossBase.h"
#include "game/enemies/EnemyBossTrigger.h"
#include "game/enemies/EnemyCactus.h"
#include "game/enemies/EnemyCannonBall.h"
#include "game/enemies/EnemyChain.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyFallingBlock.h"
#include "game/enemies/EnemyFireball.h"
#include "game/enemies/EnemyFish.h"
#include "game/enemies/EnemyFlyingFish.h"
#include "game/enemies/EnemyFrog.h"
#include "game/enemies/EnemyFrogTrigger.h"
#include "game/enemies/EnemyGhost.h"
#include "game/enemies/EnemyObstacle.h"
#include "game/enemies/EnemyOctopus.h"
#include "game/enemies/EnemySaw.h"
#include "game/enemies/EnemySeaBomb.h"
#include "game/enemies/EnemySpider.h"
#include "game/enemies/EnemySpiderWeb.h"
#include "game/enemies/EnemyStone.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/EnemyTriggerController.h"
#include "game/level/GameAssets.h"
#include "game/level/MapLoader.h"
#include "game/level/PhysicsLayers.h"
#include "game/player/BulletController.h"

namespace EnemyTemplates {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

/// Sorting orders: enemies between level objects and the player; bullets and sparks in front.
constexpr int kOrderEnemies = 5;
/// Below the level's tile layers (drawn at −10).
constexpr int kOrderBehindTiles = -11;
constexpr int kOrderShots = 12;
// Above the shots, so a burst is not hidden behind the bullet it comes from.
constexpr int kOrderSparks = 16;
/// Links of a chain: half a unit apart, counted from the pivot.
constexpr float kLinkSpacing = 0.5f;
/// Height of a spider's thread above it: off the top of the view from anywhere.
constexpr float kWebLength = 16;

// The look is a child object, so it can be offset or turned without moving the body. The default
// name matters: later steps find the look again as "Sprite" to change its order, animate it or
// spin it.
eng::SpriteRenderer& addLook(GameObject& parent, const eng::Sprite* sprite, Vec3 at, int order,
                             const char* name = "Sprite") {
  GameObject& look = parent.engine().createObject(name, &parent);
  look.setLocalPosition(at);
  auto& r = look.addComponent<eng::SpriteRenderer>(sprite);
  r.sortingOrder = order;
  return r;
}

eng::BoxCollider2D& addBox(GameObject& obj, Vec2 size, Vec2 offset, bool trigger) {
  auto& box = obj.addComponent<eng::BoxCollider2D>();
  box.setSize(size);
  box.setOffset(offset);
  box.setTrigger(trigger);
  box.setFriction(0);  // walkers keep their speed on the ground; only walls stop them
  return box;
}

// This burst is an object of its own, so destroyWhenDone has it remove itself when the particles
// end. The player bullet's burst differs: it is a component on the bullet.
eng::Template spark() {
  return {"EnemyHit", [](GameObject& root) {
            auto& b = root.addComponent<eng::ParticleBurst>();
            b.setColor({1, 0.85f, 0.35f, 1});
            b.count = 8;
            b.minSpeed = 2;
            b.maxSpeed = 5;
            b.lifetime = 0.35f;
            b.size = 0.15f;
            b.destroyWhenDone = true;
            b.sortingOrder = kOrderSparks;
          }};
}

/// Where the look and the body sit in the cell: standing things on its floor, the rest at its centre.
struct Placement {
  // Where the sprite's pivot goes, relative to the root. The root is the cell's top left corner,
  // so the floor is at y −1 and the centre at (0.5, −0.5).
  Vec3 look;
  // Centre of the collider, relative to the same corner.
  Vec2 box;
};
// The art decides before the table does: a sprite whose pivot is at its bottom edge stands on the
// floor, and standingByDesign counts only when there is no sprite. A standing box 0.8 high gets
// its centre at −1 + 0.4 = −0.6, which puts its lower edge exactly on the floor.
Placement placementOf(const eng::Sprite* sprite, bool standingByDesign, Vec2 box) {
  const bool standing = sprite ? sprite->pivot.y == 0 : standingByDesign;
  if (standing) return {{0.5f, -1, 0}, {0.5f, -1 + box.y / 2}};
  return {{0.5f, -0.5f, 0}, {0.5f, -0.5f}};
}

/// The parts every enemy has: tag and layer, body, solid box, look, contact trigger, base.
EnemyControllerBase& enemyParts(GameObject& root, const eng::Sprite* first, Placement at, Vec2 box) {
  eng::Engine& e = root.engine();
  PhysicsLayers::Apply(e);
  root.setTag("Enemy");
  root.setLayer(PhysicsLayers::kEnemy);
  auto& body = root.addComponent<eng::Rigidbody2D>();
  body.setFixedRotation(true);
  addBox(root, box, at.box, false);
  addLook(root, first, at.look, kOrderEnemies);
  // The same box is used twice. The solid one on the root meets the world, while this trigger sits
  // on a child because it needs a layer of its own for contacts.
  GameObject& trigger = e.createObject("Trigger", &root);
  trigger.setTag("Enemy");
  trigger.setLayer(PhysicsLayers::kContact);
  addBox(trigger, box, at.box, true);
  trigger.addComponent<EnemyTriggerController>();
  auto& base = root.addComponent<EnemyControllerBase>();
  base.hitEffect = spark();
  return base;
}

// Copies a row's tuning onto the base. It must run before addKind(), which replaces some of these
// values. The projectile and behindTiles fields are not copied here, since Enemy() acts on them
// itself.
void applyTuning(EnemyControllerBase& b, const EnemyTuning& t) {
  b.lifes = t.lifes;
  b.movementVelocity = t.speed;
  b.isKinematic = t.kinematic;
  b.isKillable = t.killable;
  b.isKillableByStomp = t.stompable;
  b.isKillableByBullet = t.bulletKills;
  b.firstBulletKill = t.firstBulletKill;
  b.isKillableWhenPlayerProtectedByStar = t.starKills;
  b.animateWhenDecreaseLife = t.blinkWhenHit;
  b.canSlide = t.shell;
  // A shell starts with 2 lives in the table, so losing one leaves it at the count where the base
  // pauses it. The others use 0.
  b.pauseEnemyWhenLifesCount = t.shell ? 1 : 0;
  b.collidesWithOtherEnemies = t.meetsEnemies;
  b.animationSpeed = t.frameSeconds;
  b.shotEveryLoopCount = t.shotEveryLoopCount;
  b.shotCount = t.shotCount;
  b.spawnBulletAtPosition = t.shotFrom;
  b.adjustYPos = t.adjustY;
}

// Ends the art path with a slash so that callers can append a frame name: "enemy/frog" and "jump"
// give "enemy/frog/jump".
std::string folder(std::string_view look) { return std::string(look) + "/"; }

/// A chain: the pivot, and fireball links on a rotor that the chain turns.
void buildChain(GameObject& root, const EnemyDefinition& row, const GameAssets& a, int links) {
  // Does not use enemyParts(): a chain has no rigid body, solid box or "Sprite" child, and touches
  // things only through the triggers on its links.
  eng::Engine& e = root.engine();
  PhysicsLayers::Apply(e);
  root.setTag("Enemy");
  addLook(root, a.sprite("enemy/chain/pivot"), {0.5f, -0.5f, 0}, kOrderEnemies, "Pivot");
  GameObject& rotor = e.createObject("Rotor", &root);
  // The rotor shares the pivot's position, so turning it swings the links around the pivot.
  rotor.setLocalPosition({0.5f, -0.5f, 0});
  // Counting from 1 leaves the pivot itself free. Four links reach 2 units out and seven reach
  // 3.5.
  for (int i = 1; i <= links; ++i) {
    GameObject& link = e.createObject("Link", &rotor);
    link.setTag("Enemy");
    link.setLayer(PhysicsLayers::kContact);
    link.setLocalPosition({0, kLinkSpacing * static_cast<float>(i), 0});
    auto& r = link.addComponent<eng::SpriteRenderer>(a.sprite("enemy/chain/link_0"));
    r.sortingOrder = kOrderEnemies + 1;
    auto& anim = link.addComponent<eng::SpriteAnimator>();
    anim.frames = a.frames("enemy/chain/link");
    anim.secondsPerFrame = 0.1f;
    addBox(link, row.box, {0, 0}, true);
    auto& relay = link.addComponent<EnemyTriggerController>();
    // A link is two levels below the root, so it is told which enemy it reports for. The root has
    // no box to copy, so each link keeps the one just added.
    relay.enemy = root;
    relay.copyEnemyBox = false;
  }
  auto& base = root.addComponent<EnemyControllerBase>();
  applyTuning(base, row.tuning);
  base.hitEffect = spark();
  root.addComponent<EnemyChain>().rotor = rotor;
}

// Adds the behaviour that moves this kind of enemy. It relies on the "Sprite" and "Trigger"
// children from enemyParts() and on the tuning being applied already, because some cases override
// it.
void addKind(GameObject& root, const EnemyDefinition& row, const GameAssets& a, EnemyControllerBase& base) {
  eng::Engine& e = root.engine();
  const std::string f = folder(row.look);
  auto* look = root.find("Sprite");
  switch (row.kind) {
    case EnemyKind::Walker:
    // These walk by the shared base alone; a boss gets its extra parts after the switch.
    case EnemyKind::Boss:
      break;
    case EnemyKind::Bird:
      root.addComponent<EnemyBird>();
      break;
    case EnemyKind::Frog: {
      auto& frog = root.addComponent<EnemyFrog>();
      frog.jumpSprites = a.frames(f + "jump");
      frog.xVel = 3;
      frog.yVel = 8;
      // A thin strip across the floor line, from −1.06 to −0.94, so it reaches just below the
      // body. At 0.7 of the body's width, 0.56 for a 0.8 box, it stays clear of walls beside the
      // frog.
      GameObject& feet = e.createObject("Feet", &root);
      addBox(feet, {row.box.x * 0.7f, 0.12f}, {0.5f, -1}, true);
      feet.addComponent<EnemyFrogTrigger>().mainEnemy = root;
      break;
    }
    case EnemyKind::Octopus: {
      auto& o = root.addComponent<EnemyOctopus>();
      o.spr1 = a.sprite(f + "sink");
      o.spr2 = a.sprite(f + "jump");
      base.isKinematic = true;  // hangs until it wakes
      // Gravity does not pull a kinematic body; the scale is set now for the moment
      // EnemyOctopus::begin() makes it dynamic.
      if (auto* rigid = root.getComponent<eng::Rigidbody2D>()) rigid->setGravityScale(1);
      break;
    }
    case EnemyKind::FallingBlock: {
      auto& block = root.addComponent<EnemyFallingBlock>();
      block.fallDownSprite = a.sprite(f + "hanging");
      block.trigger = root.find("Trigger");
      base.isKinematic = true;
      break;
    }
    case EnemyKind::Fish:
      root.addComponent<EnemyFish>();
      break;
    case EnemyKind::Chain:
      break;  // built apart
    case EnemyKind::Saw: {
      auto& saw = root.addComponent<EnemySaw>();
      // A full turn every 60 frames. Only the look turns, so the collision boxes keep their
      // orientation.
      saw.rotateAngle = 6;
      saw.rotor = look;
      break;
    }
    case EnemyKind::Bee:
      root.addComponent<EnemyBee>();
      break;
    case EnemyKind::SeaBomb:
      root.addComponent<EnemySeaBomb>();
      break;
    case EnemyKind::Fireball:
      root.addComponent<EnemyFireball>();
      break;
    case EnemyKind::Spider: {
      GameObject& web = e.createObject("Web", &root);
      auto& thread = web.addComponent<eng::SpriteRenderer>(a.sprite(f + "web"));
      // Sliced mode lets the sprite be drawn at the size set below instead of its own.
      thread.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
      thread.size = {0.25f, kWebLength};
      thread.sortingOrder = kOrderEnemies - 1;
      // The thread is drawn up from its foot, the spider's middle.
      web.setLocalPosition({0.5f, -0.5f, 0});
      // A box is placed by its centre, so half the length as offset makes it run from the foot at
      // 0 up to 16, matching the thread.
      addBox(web, {0.3f, kWebLength}, {0, kWebLength / 2}, true);
      // The two refer to each other: the web takes a life from the spider when it is destroyed,
      // and the spider hides the web when it drops.
      web.addComponent<EnemySpiderWeb>().mainSpider = root;
      root.addComponent<EnemySpider>().spiderWeb = web;
      break;
    }
    case EnemyKind::FlyingFish:
      root.addComponent<EnemyFlyingFish>();
      break;
    case EnemyKind::Cactus:
      // Rises its own height out of its pipe, and a little more.
      root.addComponent<EnemyCactus>().moveYDistance = row.box.y + 0.2f;
      break;
    case EnemyKind::JumpingBoss: {
      auto& b2 = root.addComponent<EnemyBoss2>();
      b2.jumpSprites = a.frames(f + "jump");
      b2.xVel = 4;
      b2.yVel = 9;
      b2.jumpClip = a.sfx("bossJump");
      b2.fightClip = a.sfx("bossFight");
      b2.groundClip = a.sfx("bossLanding");
      // The same kind of floor strip as the frog's, here 0.8 × 1.8 = 1.44 wide, reporting to the
      // boss instead.
      GameObject& feet = e.createObject("Feet", &root);
      addBox(feet, {row.box.x * 0.8f, 0.15f}, {0.5f, -1}, true);
      feet.addComponent<EnemyBossTrigger>().mainEnemy = root;
      break;
    }
    case EnemyKind::SwoopingBoss:
      root.addComponent<EnemyBoss6>().clip = a.sfx("bossSwoop");
      break;
  }
  // Common to the three boss kinds. A walking boss got nothing from the switch, so this block is
  // what sets it apart from an ordinary walker.
  if (row.kind == EnemyKind::Boss || row.kind == EnemyKind::JumpingBoss || row.kind == EnemyKind::SwoopingBoss) {
    base.isBoss = true;
    base.dontDestroyWhenDie = true;
    auto& loop = root.addComponent<eng::AudioSource>();
    loop.setClip(a.music("BossLoop"));
    loop.setLoop(true);
    auto& boss = root.addComponent<EnemyBossBase>();
    boss.isFinalBoss = row.finalBoss;
  }
}

}  // namespace

eng::Template Enemy(const EnemyDefinition& row, const GameAssets& a) {
  // The row and the assets are captured by reference and read when the template is run, so both
  // must outlive it. Rows from the static table do; a temporary row would not.
  return {std::string(row.name), [&row, &a](GameObject& root) {
            // Everything below assumes a single body with one look, so chains leave here.
            if (row.kind == EnemyKind::Chain) {
              buildChain(root, row, a, row.word == "chain2" ? 7 : 4);
              return;
            }
            const std::string f = folder(row.look);
            EnemyControllerBase::Frames walk = a.frames(f + "walk");
            // Not every enemy has walk frames, so other names are tried while none is found:
            // "landed" for the falling block or "sink", then "up_0", then "blade". If all are
            // missing, first stays null and placementOf() falls back on the row's standing flag.
            const eng::Sprite* first = !walk.empty() ? walk[0] : nullptr;
            if (!first) first = a.sprite(f + (row.kind == EnemyKind::FallingBlock ? "landed" : "sink"));
            if (!first) first = a.sprite(f + "up_0");
            if (!first) first = a.sprite(f + "blade");
            const Placement at = placementOf(first, row.standing, row.box);
            EnemyControllerBase& base = enemyParts(root, first, at, row.box);
            applyTuning(base, row.tuning);
            // Things that move only by their own motion keep their look (the fireball's flicker is its own).
            const bool walks = row.kind != EnemyKind::Fireball && row.kind != EnemyKind::Saw &&
                               row.kind != EnemyKind::FallingBlock && row.kind != EnemyKind::Octopus;
            if (walks) base.walkSprites = walk;
            base.dieSprites = a.frames(f + "die");
            if (row.tuning.projectile != EnemyProjectile::None) {
              // How often, how many and from where it shoots came with the tuning; this adds the
              // frames and the projectile itself.
              base.canShot = true;
              base.ShotSprites = a.frames(f + "shot");
              if (base.ShotSprites.empty()) base.ShotSprites = walk;  // no telegraph art: shoots from its walk
              base.BulletPrefab = Projectile(row.tuning.projectile, a);
            }
            if (row.kind == EnemyKind::Fireball) {
              auto* look = root.find("Sprite");
              auto& anim = look->addComponent<eng::SpriteAnimator>();
              anim.frames = a.frames(f + "up");
              anim.secondsPerFrame = 0.1f;
            }
            // Has to follow enemyParts(), which creates the look with the normal enemy order.
            if (row.tuning.behindTiles)
              root.find("Sprite")->getComponent<eng::SpriteRenderer>()->sortingOrder = kOrderBehindTiles;
            addKind(root, row, a, base);
          }};
}

// A shot is built as an enemy, so the shared base and contact trigger handle its hits. No table
// tuning is applied, so the settings that differ from the base's defaults are written out here.
eng::Template Projectile(EnemyProjectile kind, const GameAssets& a) {
  return {"EnemyShot", [kind, &a](GameObject& root) {
            const char* sprite = kind == EnemyProjectile::Stone       ? "enemy/projectile/stone"
                                 : kind == EnemyProjectile::Snowball  ? "enemy/projectile/snowball"
                                 : kind == EnemyProjectile::Ghost     ? "enemy/projectile/ghost_0"
                                                                      : "enemy/projectile/cannonball";
            const Vec2 box = kind == EnemyProjectile::Ghost ? Vec2{0.8f, 0.8f} : Vec2{0.5f, 0.5f};
            // Projectiles are placed by their centre.
            const Placement at{{0, 0, 0}, {0, 0}};
            EnemyControllerBase& base = enemyParts(root, a.sprite(sprite), at, box);
            root.find("Sprite")->getComponent<eng::SpriteRenderer>()->sortingOrder = kOrderShots;
            // No gravity and no walking: the behaviour added in the switch supplies all the
            // motion.
            base.isKinematic = true;
            base.movementVelocity = 0;
            base.collidesWithOtherEnemies = false;
            // Spent on the player: one touch and it is gone.
            base.decreaseLifeWhenCollidedWithPlayer = true;
            base.DestroyImmediatelyAfterDie = true;
            base.isKillableByStomp = false;
            switch (kind) {
              case EnemyProjectile::Stone:
                root.addComponent<EnemyStone>();
                break;
              case EnemyProjectile::Ghost: {
                auto& anim = root.find("Sprite")->addComponent<eng::SpriteAnimator>();
                anim.frames = a.frames("enemy/projectile/ghost");
                anim.secondsPerFrame = 0.2f;
                root.addComponent<EnemyGhost>();
                break;
              }
              case EnemyProjectile::CannonBall:
              case EnemyProjectile::Snowball:
              // Enemy() does not request None; it is listed so the switch covers each value, and
              // it would build a cannonball like the sprite choice above.
              case EnemyProjectile::None:
                root.addComponent<EnemyCannonBall>().audioClip = a.sfx("cannonBall");
                break;
            }
          }};
}

// Unlike enemy shots, this has its own tag and layer and a solid box with no contact child, so it
// collides physically. BulletController is what the spider's web looks for on an object tagged
// "Bullet".
eng::Template PlayerBullet(const GameAssets& a) {
  return {"Bullet", [&a](GameObject& root) {
            PhysicsLayers::Apply(root.engine());
            root.setTag("Bullet");
            root.setLayer(PhysicsLayers::kBullet);
            auto& body = root.addComponent<eng::Rigidbody2D>();
            body.setFixedRotation(true);
            // Twice the normal pull, so the bullet's path bends down quickly.
            body.setGravityScale(2);
            addBox(root, {0.4f, 0.4f}, {0, 0}, false);
            auto& look = addLook(root, a.sprite("player/bullet_0"), {0, 0, 0}, kOrderShots);
            auto& anim = look.gameObject().addComponent<eng::SpriteAnimator>();
            anim.frames = a.frames("player/bullet");
            anim.secondsPerFrame = 0.06f;
            auto& burst = root.addComponent<eng::ParticleBurst>();
            // The burst shares the bullet's object, so it must not go off at launch.
            burst.playOnStart = false;
            burst.setColor({1, 0.6f, 0.2f, 1});
            burst.count = 10;
            burst.minSpeed = 1.5f;
            burst.maxSpeed = 4;
            burst.lifetime = 0.3f;
            burst.size = 0.14f;
            burst.sortingOrder = kOrderSparks;
            root.addComponent<BulletController>();
          }};
}

// The box is a trigger, so a marker reports overlaps without blocking anything. The tag must match
// the one EnemyObstacle compares, or overlapping markers would not recognise each other.
eng::Template Obstacle() {
  return {"EnemyObstacle", [](GameObject& root) {
            root.setTag("EnemyObstacle");
            addBox(root, {1, 1}, {0, 0}, true);
            root.addComponent<EnemyObstacle>();
          }};
}

void Configure(MapLoader& loader, const GameAssets& a) {
  // Each row names the loader field to fill through a member pointer, so a new row needs no change
  // here. The assets must stay alive as long as the loader's templates are used.
  for (const EnemyDefinition& row : EnemyTable::All()) loader.*(row.prefab) = Enemy(row, a);
}

}  // namespace EnemyTemplates
