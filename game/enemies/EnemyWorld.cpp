/*
 * Answers enemies' questions about the level from the engine's main camera and the GameManager's
 * handles. Camera questions go through one cached lookup, and cameraX and orthographicSize have
 * fallbacks for a level without a camera. The remaining calls read the GameManager anew each time,
 * so a replaced player or menu is seen at once.
 */
#include "game/enemies/EnemyWorld.h"

#include <cmath>
#include <cstdint>

#include "engine/render/Camera.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

namespace EnemyWorld {

namespace {

// Every enemy not yet woken asks where the camera is on every physics step,
// hundreds in a long level: the camera is looked up once a frame (a camera
// gone meanwhile is looked up again).
eng::Camera* gameCamera(const eng::Engine& engine) {
  static const eng::Engine* cachedEngine = nullptr;
  static std::int64_t cachedFrame = -1;
  static eng::Handle<eng::Camera> cached;
  const std::int64_t frame = engine.time().frameCount;
  // The engine is compared too, since two engines can be at the same frame number. While no camera
  // exists the handle stays empty, and each call searches again.
  if (cachedEngine != &engine || cachedFrame != frame || !cached) {
    cachedEngine = &engine;
    cachedFrame = frame;
    cached = eng::Camera::main(const_cast<eng::Engine&>(engine));
  }
  return cached.get();
}

}  // namespace

eng::Camera* camera(const eng::Engine& engine) { return gameCamera(engine); }

float cameraX(const eng::Engine& engine) {
  if (eng::Camera* cam = gameCamera(engine)) return cam->gameObject().position().x;
  if (eng::GameObject* p = player()) return p->position().x;
  return 0;
}

float orthographicSize(const eng::Engine& engine) {
  if (eng::Camera* cam = gameCamera(engine)) return cam->orthographicSize;
  return 7.5f;
}

bool isOnScreen(const eng::Engine& engine, float x, float share) {
  // The edge counts as on screen: with a share of 0.5 and a width of 20, a distance of exactly 10
  // passes.
  return std::fabs(cameraX(engine) - x) <= share * GameManager::Instance().cameraWidth;
}

bool gamePaused(const eng::Engine& engine) { return engine.time().timeScale == 0; }

eng::GameObject* player() { return GameManager::Instance().player.get(); }

PlayerController* playerController() {
  GameManager& gm = GameManager::Instance();
  if (PlayerController* p = gm.playerController.get()) return p;
  // Falls back to the player's own component while the manager's handle is empty.
  return gm.player ? gm.player->getComponent<PlayerController>() : nullptr;
}

GameMusicManager* music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* menus() { return GameManager::Instance().gameMenusController.get(); }

void addScore(int points) {
  if (GameMenusController* m = menus()) m->UpdateScoreText(points, false);
  else GameManager::Instance().score += points;
}

}  // namespace EnemyWorld
