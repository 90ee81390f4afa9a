/*
 * Gives level objects one way to reach the live player, the interface, the music and the camera's
 * x, and carries out a block's hit from below. HeadHits judges the contact, while Bump moves the
 * visible part along the two points BumpPath makes. Nothing is owned here: the accessors read
 * GameManager anew at each call.
 */
#include "game/level/LevelObjects.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace LevelObjects {

PlayerController* Player() { return GameManager::Instance().playerController.get(); }
float CameraX(eng::Engine& engine) {
  if (const eng::Camera* cam = eng::Camera::main(engine)) return cam->gameObject().position().x;
  // Without a drawing camera (headless), the camera object by its name:
  // searched for at most once a physics step, as platforms ask every step.
  static const eng::Engine* searchedIn = nullptr;
  static double searchedAt = -1;
  static eng::Handle<eng::GameObject> named;
  if (!named && (searchedIn != &engine || searchedAt != engine.time().time)) {
    named = engine.find("Main Camera");
    searchedIn = &engine;
    searchedAt = engine.time().time;
  }
  // The engine check keeps an object found in one engine from answering for another.
  if (named && searchedIn == &engine) return named->position().x;
  const auto& player = GameManager::Instance().player;
  return player ? player->position().x : 0;
}

float CameraDistance(const eng::GameObject& obj) { return std::fabs(obj.position().x - CameraX(obj.engine())); }

GameMusicManager* Music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* Menus() { return GameManager::Instance().gameMenusController.get(); }

bool HeadHits(const eng::GameObject& other, bool mustRise) {
  if (!other.compareTag("PlayerHead")) return false;
  const PlayerController* p = Player();
  if (!p || p->isDead) return false;
  const float vy = p->GetYVelocity();
  return mustRise ? vy > 0 : vy >= 0;
}

// A rest height of 2 gives the heights 2.3 and then 2.
std::array<eng::Vec3, 2> BumpPath(eng::Vec3 rest) { return {eng::Vec3{rest.x, rest.y + kBumpHeight, rest.z}, rest}; }

void Bump(eng::GameObject& child, const std::array<eng::Vec3, 2>& path) {
  eng::Engine& e = child.engine();
  // This must come before the zone is switched on: the old bump's completion callback turns the
  // same zone off and would cut the new bump short.
  e.tweens().cancel(child, true);  // a bump under way ends first, its zone off
  eng::Collider2D* zone = nullptr;
  if (eng::GameObject* z = child.find("BumpZone")) zone = z->getComponent<eng::Collider2D>();
  if (zone) zone->setEnabled(true);
  // The callback holds a handle, not the pointer, as the zone may be destroyed before the move
  // ends.
  eng::Handle<eng::Collider2D> zoneHandle(zone);
  e.tweens()
      .movePath(child, {child.position(), path[0], path[1]}, kBumpSeconds)
      .setEase(eng::Ease::Linear)
      .setOnComplete([zoneHandle] {
        if (eng::Collider2D* z = zoneHandle.get()) z->setEnabled(false);
      });
}

}  // namespace LevelObjects
