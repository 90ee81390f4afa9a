#include "game/player/CameraFollowPlayer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"

void CameraFollowPlayer::start() {
  GameManager& gm = GameManager::Instance();
  auto* cam = gameObject().getComponent<eng::Camera>();
  orthographicSize = cam ? cam->orthographicSize : 7.5f;
  if (cam) cam->setOrthographicProjection(-aspect * orthographicSize, aspect * orthographicSize, -orthographicSize,
                                      orthographicSize);
  screenWidth = aspect * orthographicSize * 2;
  gm.cameraWidth = screenWidth;
  eng::Vec3 p = gameObject().position();
  p.x = screenWidth / 2;
  gameObject().setPosition(p);
  gm.mapBoundsMin = 0;
  lastXPos = p.x;
}

void CameraFollowPlayer::lateUpdate() {
  if (time().timeScale == 0 || !followedObject || !followObject) return;
  const GameManager& gm = GameManager::Instance();
  const float h = screenWidth / 2;
  float x = followedObject->position().x;
  if (x < gm.mapBoundsMin + h) x = gm.mapBoundsMin + h;
  else if (x > gm.mapBoundsMax - h) x = gm.mapBoundsMax - h;
  eng::Vec3 p = gameObject().position();
  p.x = x;
  gameObject().setPosition(p);

  const float d = x - lastXPos;
  auto shift = [&](eng::GameObject* layer, float share) {
    if (!layer) return;
    eng::Vec3 lp = layer->position();
    lp.x = std::fabs(d) > moveWhenDistance ? x : lp.x - d * share;
    layer->setPosition(lp);
  };
  shift(background1.get(), backgroundSpeed);
  shift(background2.get(), foregroundSpeed);
  lastXPos = x;
}
