/*
 * Picks the loading picture from the current level, and releases the device copies of the pictures
 * when the screen is disabled.
 */
#include "game/core/LoadingCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/StaticStrings.h"

void LoadingCanvas::start() {
  GameManager& gm = GameManager::Instance();
  const int w = WorldIndex(gm.CurrentLevel);
  // Level 45 gives index 2, the third picture; with fewer than three in the list the picture is
  // null, for the image and the game record alike.
  const eng::Sprite* picture =
      w >= 0 && static_cast<std::size_t>(w) < backgrounds.size() ? backgrounds[static_cast<std::size_t>(w)] : nullptr;
  if (background)
    if (auto* img = background->getComponent<eng::Image>()) img->sprite = picture;
  if (text)
    if (auto* t = text->getComponent<eng::Text>()) t->text = std::string(StaticStrings::loadingText);
  gm.menusBackSprite = picture;
}

void LoadingCanvas::onDisable() {
  for (const eng::Sprite* picture : backgrounds)
    if (picture && picture->page) picture->page->dropDeviceCopy();
}
