/*
 * Steps through the sprites on a timer while a flag, set and cleared by the contact calls, says
 * the feet are on the block. The flag is read only after a frame is shown, so stepping off still
 * lets the pending frame through.
 */
#include "game/level/Stand_Destroy_Block.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelObjects.h"

void Stand_Destroy_Block::start() {
  if (spriteObject) render = spriteObject->getComponent<eng::SpriteRenderer>();
  currentFrame = 1;
}

void Stand_Destroy_Block::TriggerEnter2D(eng::GameObject& other) {
  if (!other.compareTag("PlayerFeet")) return;
  collidesWithPlayer = true;
  startSequence(Crumble());
}

void Stand_Destroy_Block::TriggerExit2D(eng::GameObject& other) {
  if (other.compareTag("PlayerFeet")) collidesWithPlayer = false;
}

eng::Sequence Stand_Destroy_Block::Crumble() {
  // With four sprites and unbroken contact, frames 1, 2 and 3 show after 0.3, 0.6 and 0.9 s, and
  // the block goes after 1.2 s.
  for (int i = currentFrame;; ++i) {
    co_await eng::WaitForSeconds{changeFrameDelay};
    if (i >= static_cast<int>(sprites.size())) {
      engine().destroy(gameObject());
      co_return;
    }
    if (render) render->sprite = sprites[static_cast<std::size_t>(i)];
    currentFrame = i + 1;
    if (auto* m = LevelObjects::Music()) m->PlayClip(m->iceBlockClip);
    if (!collidesWithPlayer) co_return;  // the progress stays in currentFrame
  }
}
