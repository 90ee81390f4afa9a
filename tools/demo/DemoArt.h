#pragma once
// The demo's pictures: the game's sprites when an index is given, else a
// small atlas painted here so the demo runs from a bare checkout.
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace demo {

struct DemoArt {
  eng::SpriteLibrary library;
  const eng::Sprite* background = nullptr;
  std::vector<const eng::Sprite*> walk, coin, block;
  const eng::Sprite* ground = nullptr;
  const eng::Sprite* fragment = nullptr;
  const eng::Sprite* panel = nullptr;
  const eng::Sprite* buttonA = nullptr;
  const eng::Sprite* buttonB = nullptr;
  bool paintedButtons = false;  ///< the buttons carry no letter of their own
  const eng::Sprite* dpad = nullptr;
  const eng::Sprite* coinIcon = nullptr;
};

/// Loads `indexPath` when it is not empty; anything missing is painted.
void loadArt(DemoArt& art, const std::string& indexPath);

}  // namespace demo
