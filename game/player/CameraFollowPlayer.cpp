#include "game/player/CameraFollowPlayer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"

void CameraFollowPlayer::start() {
  GameManager& gm = GameManager::Instance();
  auto* cam = gameObject().getComponent<eng::Camera>();
  orthographicSize = cam ? cam->orthographicSize : LevelObjects::kOrthographicSize;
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
  if (!followedObject || !followObject) return;
  const GameManager& gm = GameManager::Instance();
  const float h = screenWidth / 2;
  auto clamped = [&](float x) {
    if (x < gm.mapBoundsMin + h) return gm.mapBoundsMin + h;
    if (x > gm.mapBoundsMax - h) return gm.mapBoundsMax - h;
    return x;
  };
  if (time().timeScale != 0) {
    const float x = clamped(followedObject->position().x);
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
  ShowFollowedSmoothly(clamped);
}

// The followed body is drawn between its last two physics poses; the view
// is drawn following that drawn place, not the stepped one, and the layers
// keep their share of the difference, so nothing judders against the
// world. Also while paused, so the view does not jump when play stops.
template <class Clamp>
void CameraFollowPlayer::ShowFollowedSmoothly(const Clamp& clamped) {
  const auto* body = followedObject->getComponent<eng::Rigidbody2D>();
  if (!body) return;
  const float e = clamped(body->drawnPosition().x) - gameObject().position().x;
  if (e == 0) return;
  engine().setDrawOffset(gameObject(), {e, 0, 0});
  if (background1) engine().setDrawOffset(*background1, {e * (1 - backgroundSpeed), 0, 0});
  if (background2) engine().setDrawOffset(*background2, {e * (1 - foregroundSpeed), 0, 0});
}
