#include "game/enemies/EnemyWorld.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

namespace EnemyWorld {

float cameraX(const eng::Engine& engine) {
  if (eng::Camera* cam = eng::Camera::main(const_cast<eng::Engine&>(engine))) return cam->gameObject().position().x;
  if (eng::GameObject* p = player()) return p->position().x;
  return 0;
}

float orthographicSize(const eng::Engine& engine) {
  if (eng::Camera* cam = eng::Camera::main(const_cast<eng::Engine&>(engine))) return cam->orthographicSize;
  return 7.5f;
}

bool isOnScreen(const eng::Engine& engine, float x, float share) {
  return std::fabs(cameraX(engine) - x) <= share * GameManager::Instance().cameraWidth;
}

bool gamePaused(const eng::Engine& engine) { return engine.time().timeScale == 0; }

eng::GameObject* player() { return GameManager::Instance().player.get(); }

PlayerController* playerController() {
  GameManager& gm = GameManager::Instance();
  if (PlayerController* p = gm.playerController.get()) return p;
  return gm.player ? gm.player->getComponent<PlayerController>() : nullptr;
}

GameMusicManager* music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* menus() { return GameManager::Instance().gameMenusController.get(); }

void addScore(int points) {
  if (GameMenusController* m = menus()) m->UpdateScoreText(points, false);
  else GameManager::Instance().score += points;
}

}  // namespace EnemyWorld
