/*
 * Keeps two tiles covering the view by moving this one to the far side of its partner when the
 * camera has left it behind. Widths are measured in awake, and again in start if they were still
 * 0. update handles the sprite and lateUpdate the position; both rest while time is stopped.
 */
#include "game/player/BackgroundSpriteMove.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/GameBackground.h"

namespace {
float spriteWidth(const eng::GameObject& obj) {
  const auto* r = obj.getComponent<eng::SpriteRenderer>();
  // 0 means there is nothing to measure yet, which start takes as a sign to try again.
  if (!r || !r->sprite) return 0;
  return r->sprite->size().x * obj.localScale().x;
}
}  // namespace

void BackgroundSpriteMove::awake() {
  sizeX = spriteWidth(gameObject());
  sizeXSecond = secondBack ? spriteWidth(*secondBack) : sizeX;
}

void BackgroundSpriteMove::start() {
  render = gameObject().getComponent<eng::SpriteRenderer>();
  if (BackgroundObject) gameBack = BackgroundObject->getComponent<GameBackground>();
  if (auto* c = engine().findObjectOfType<eng::Camera>()) cam = c->gameObject();
  if (render && Wanted()) render->sprite = Wanted();
  // The sprite may have been chosen only now; measure again.
  if (sizeX == 0) sizeX = spriteWidth(gameObject());
  if (sizeXSecond == 0) sizeXSecond = secondBack ? spriteWidth(*secondBack) : sizeX;
  lastPos = gameObject().position();
}

const eng::Sprite* BackgroundSpriteMove::Wanted() const {
  if (!gameBack) return nullptr;
  return isForeground ? gameBack->back1 : gameBack->back2;
}

void BackgroundSpriteMove::update() {
  if (time().timeScale == 0 || !render) return;
  // The stored widths are not measured again here, so a sprite swapped in during play must be as
  // wide as the old one for the tiles to meet.
  if (const eng::Sprite* want = Wanted(); want && render->sprite != want) render->sprite = want;
}

void BackgroundSpriteMove::lateUpdate() {
  if (time().timeScale == 0 || !cam) return;
  eng::Vec3 p = gameObject().position();
  const float d = cam->position().x - p.x;
  if (std::fabs(d) > sizeX && secondBack) {
    const float partner = secondBack->position().x;
    // With both widths 20, this tile at 20, its partner at 40 and the camera at 41, d is 21, so
    // the tile goes to 40 + 20 - 0.0625 = 59.9375.
    p.x = d > 0 ? partner + sizeXSecond - kSeamOverlap : partner - sizeXSecond + kSeamOverlap;
    gameObject().setPosition(p);
  }
  lastPos = gameObject().position();
}
