#include "game/level/LevelTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/level/BlockTemplates.h"
#include "game/level/GameAssets.h"
#include "game/level/MapLoader.h"
#include "game/level/PhysicsLayers.h"
#include "game/level/PlatformTemplates.h"
#include "game/level/SwimBubble.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFeetController.h"
#include "game/player/PlayerTriggerController.h"

namespace LevelTemplates {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr Vec3 kCellCentre{0.5f, -0.5f, 0};
/// A pipe is two tiles wide.
constexpr float kPipeWidth = 2;

/// Sorting orders of the world: background tiles, level objects, the player, items in front.
enum Order { kOrderObjects = 0, kOrderEnemies = 5, kOrderPlayer = 10, kOrderItems = 15 };
/// Pits are drawn behind the level's tiles (-10) and in front of the far landscape (-150).
constexpr int kOrderPit = -30;

eng::SpriteRenderer& addLook(GameObject& parent, const eng::Sprite* sprite, Vec3 at, int order,
                             const char* name = "Sprite") {
  GameObject& look = parent.engine().createObject(name, &parent);
  look.setLocalPosition(at);
  auto& r = look.addComponent<eng::SpriteRenderer>(sprite);
  r.sortingOrder = order;
  return r;
}

void addCycle(eng::SpriteRenderer& r, std::vector<const eng::Sprite*> frames, float secondsEach) {
  if (frames.size() < 2) return;
  auto& anim = r.gameObject().addComponent<eng::SpriteAnimator>();
  anim.frames = std::move(frames);
  anim.secondsPerFrame = secondsEach;
}

eng::BoxCollider2D& addBox(GameObject& obj, Vec2 size, Vec2 offset, bool trigger) {
  auto& box = obj.addComponent<eng::BoxCollider2D>();
  box.setSize(size);
  box.setOffset(offset);
  box.setTrigger(trigger);
  return box;
}

FrameSet frameSet(const GameAssets& a, const std::string& pose) {
  return {ArraySprite2D{a.frames("player/normal/" + pose)}, ArraySprite2D{a.frames("player/power/" + pose)}};
}

eng::Template burst(std::string name, const eng::Sprite* sprite, eng::Color color, int count, float speed) {
  return {std::move(name), [sprite, color, count, speed](GameObject& root) {
            auto& b = root.addComponent<eng::ParticleBurst>();
            b.sprite = sprite;
            b.setColor(color);
            b.count = count;
            b.minSpeed = speed * 0.5f;
            b.maxSpeed = speed;
            b.lifetime = 0.6f;
            b.size = 0.18f;
            b.destroyWhenDone = true;
            b.sortingOrder = kOrderItems + 1;
          }};
}

/// A plain object of the given tag with a one-tile look and box.
eng::Template plain(std::string name, std::string tag, const eng::Sprite* sprite, Vec2 box, bool trigger,
                    int order = kOrderObjects, std::vector<const eng::Sprite*> cycle = {}) {
  return {std::move(name), [tag, sprite, box, trigger, order, cycle](GameObject& root) {
            root.setTag(tag);
            auto& look = addLook(root, sprite, kCellCentre, order);
            addCycle(look, cycle, 0.12f);
            if (box.x > 0) addBox(root, box, {0.5f, -0.5f}, trigger);
          }};
}

/// A zone the level builder sizes from its map rectangle.
eng::Template zone(std::string name, std::string tag, bool trigger) {
  return {std::move(name), [tag, trigger](GameObject& root) {
            root.setTag(tag);
            addBox(root, {1, 1}, {0.5f, -0.5f}, trigger);
          }};
}

}  // namespace

eng::Template Player(const GameAssets& a) {
  // The body is 0.8 × 1.6 units before the power scales; its origin is the
  // body's centre and the sprite hangs from it so that its feet meet the
  // bottom of the box.
  return {"Player", [&a](GameObject& root) {
            eng::Engine& e = root.engine();
            PhysicsLayers::Apply(e);
            root.setTag("Player");
            root.setLayer(PhysicsLayers::kPlayer);
            auto& body = root.addComponent<eng::Rigidbody2D>();
            body.setFixedRotation(true);
            body.setGravityScale(4.2f);
            body.setMass(1);
            auto& box = addBox(root, {0.8f, 1.6f}, {0, 0}, false);
            box.setFriction(0);  // walls must not hold a player who pushes into them

            addLook(root, a.sprite("player/normal/idle_0"), {0, -0.8f, 0}, kOrderPlayer);

            GameObject& trigger = e.createObject("BodyTrigger", &root);
            trigger.setTag("Player");
            trigger.setLayer(PhysicsLayers::kContact);
            addBox(trigger, {0.8f, 1.6f}, {0, 0}, true);
            trigger.addComponent<PlayerTriggerController>().player = root;

            GameObject& feet = e.createObject("Feet", &root);
            feet.setTag("PlayerFeet");
            addBox(feet, {0.6f, 0.16f}, {0, -0.8f}, true);
            feet.addComponent<PlayerFeetController>().player = root;

            GameObject& head = e.createObject("Head", &root);
            head.setTag("PlayerHead");
            addBox(head, {0.5f, 0.16f}, {0, 0.8f}, true);

            auto& p = root.addComponent<PlayerController>();
            p.spriteObject = root.find("Sprite");
            p.idleFrames = frameSet(a, "idle");
            p.jumpFrames = frameSet(a, "jump");
            p.squatFrames = frameSet(a, "squat");
            p.shotFrames = frameSet(a, "shot");
            p.dieFrames = frameSet(a, "die");
            p.walkFrames = frameSet(a, "walk");
            p.swimFrames = frameSet(a, "swim");
            p.cameraColliderPrefab = CameraWall();
            p.BulletPrefab = EnemyTemplates::PlayerBullet(a);
            p.bubble = {"SwimBubble", [&a](GameObject& b) {
                          addLook(b, a.sprite("item/bubble"), {0, 0, 0}, kOrderItems);
                          b.addComponent<SwimBubble>();
                        }};
            p.DiamondClip = a.sfx("diamond");
            const eng::Color dust{0.85f, 0.8f, 0.7f, 1}, spark{1, 0.9f, 0.3f, 1};
            using PC = PlayerController;
            p.liEffect.assign(PC::EffectCount, {});
            p.liEffect[PC::StompDust] = {"StompDust", burst("StompDust", nullptr, dust, 10, 4)};
            p.liEffect[PC::HitSpark] = {"Hit", burst("Hit", nullptr, eng::Color{1, 1, 1, 1}, 6, 3)};
            p.liEffect[PC::CoinSparkle] = {"CoinSparkle", burst("CoinSparkle", a.sprite("item/coin_0"), spark, 6, 3)};
            p.liEffect[PC::CastleDoor] = {"CastleDoor",
                                          burst("CastleDoor", nullptr, eng::Color{1, 0.95f, 0.6f, 1}, 16, 3)};
            p.liEffect[PC::FinishFlag] = {"FinishFlag", burst("FinishFlag", nullptr, spark, 18, 6)};
            p.liEffect[PC::StompStars] = {"StompStars", burst("StompStars", a.sprite("item/star"), spark, 4, 3)};
          }};
}

eng::Template CameraWall() {
  return {"CameraWall", [](GameObject& root) {
            root.setLayer(PhysicsLayers::kPlayer);  // holds back the player only
            addBox(root, {1, 40}, {-0.5f, 0}, false).setFriction(0);
          }};
}

eng::Template Physics() { return zone("Ground", "Physics", false); }

eng::Template Coin(const GameAssets& a) {
  return plain("Coin", "Coin", a.sprite("item/coin_0"), {0.6f, 0.6f}, true, kOrderItems, a.frames("item/coin"));
}

void Configure(MapLoader& l, const GameAssets& a) {
  l.playerPrefab = Player(a);
  l.physicsPrefab = Physics();
  l.coinPrefab = Coin(a);
  l.enemyObstaclePrefab = EnemyTemplates::Obstacle();
  l.trapPrefab = zone("Trap", "Trap", true);
  l.bonusCloudsExitPrefab = zone("CloudsExit", "BonusCloudsExit", true);

  BlockTemplates::Configure(l, a);
  // Blocks without behaviour yet: solid boxes that look like what they are.

  l.checkpointPrefab = {"Checkpoint", [&a](GameObject& root) {
                          root.setTag("Checkpoint");
                          addLook(root, a.sprite("level/checkpoint_off"), {0.5f, -1, 0}, kOrderObjects);
                          addBox(root, {0.8f, 2}, {0.5f, 0}, true);
                        }};
  // Pipes are drawn by the level's tiles; the template is a trigger on the
  // pipe's mouth: standing on it and squatting goes down. The map puts it at
  // the middle of the two-tile pipe, and it covers the whole top.
  auto pipe = [](std::string name, std::string tag) {
    return eng::Template{name, [tag](GameObject& root) {
                           root.setTag(tag);
                           addBox(root, {kPipeWidth, 0.4f}, {0, 0.1f}, true);
                         }};
  };
  l.bonusEnterPrefab = pipe("PipeEnter", "BonusEnter");
  l.pitPrefab = {"Pit", [&a](GameObject& root) { addLook(root, a.sprite("level/pit"), {0, 0, 0}, kOrderPit); }};
  l.bonusExitPrefab = pipe("PipeExit", "BonusExit");

  l.levelFinishPrefab = {"LevelFinish", [&a](GameObject& root) {
                           eng::Engine& e = root.engine();
                           root.setTag("FinishFlag");
                           // The pole stands on the ground 7 units below the flag's fixed
                           // height; its trigger covers the whole pole.
                           addLook(root, a.sprite("level/flag_pole"), {0, -7.3f, 0}, kOrderObjects, "Pole");
                           addBox(root, {0.5f, 10}, {0, -2.3f}, true);
                           GameObject& flag = e.createObject("WavingFlag", &root);
                           flag.setLocalPosition({0, 2.3f, 0});
                           auto& cloth = flag.addComponent<eng::SpriteRenderer>(a.sprite("level/flag_0"));
                           cloth.sortingOrder = kOrderObjects + 1;
                           addCycle(cloth, a.frames("level/flag"), 0.12f);
                           // The flag's bonus rises from here when the player touches the pole.
                           GameObject& text = e.createObject("FinishScoreText", &root);
                           auto& label = text.addComponent<eng::TextRenderer>();
                           label.fontSize = 0.9f;
                           label.effect = eng::TextEffect::Outline;
                           label.sortingOrder = kOrderItems + 5;
                         }};

  EnemyTemplates::Configure(l, a);

  PlatformTemplates::Configure(l, a);

  // Hint triggers span the view's height so the player cannot pass them by.
  auto hint = [](std::string tag) {
    return eng::Template{tag, [tag](GameObject& root) {
                           root.setTag(tag);
                           addBox(root, {1, 15}, {0.5f, -6}, true);
                         }};
  };
  l.JumpTuto = hint("JumpTuto");
  l.SitTuto = hint("SitTuto");
  l.FireTuto = hint("FireTuto");
  l.JumpMonsterTuto = hint("JumpMonsterTuto");
  l.JumpBlockTuto = hint("JumpBlockTuto");
  l.JumpKillMonsterUpTuto = hint("JumpKillMonsterUpTuto");
}

}  // namespace LevelTemplates
