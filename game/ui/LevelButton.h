#pragma once
// LevelButton: one level's button on a world page. A playable level shows
// its number (a castle on every tenth level) and the stars earned on it; a
// locked one shows the lock and does nothing when pressed. Pressing a
// playable level stops the menu music, shows the loading overlay, makes it
// the current level and loads the game scene.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
struct Sprite;
class Text;
}  // namespace eng

class LevelButton : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;

  Obj textObject;
  Obj castleImage;
  Obj stars;
  /// The lock drawn over a locked level's button.
  Obj lockIcon;
  const eng::Sprite* lockedSprite = nullptr;
  /// Element n - 1 shows n stars.
  std::vector<const eng::Sprite*> starsSprites;

  eng::Text* text = nullptr;
  bool locked = true;
  int lvl = 0;

  /// Sets the button up for level `level` at this local position.
  void InitButton(int level, eng::Vec2 position);
  void LoadLevel();
  void LogEventAdjust(std::string_view eventName);

  /// A level can be played: level 1, an unlocked one, or every level when all are unlocked.
  static bool IsPlayable(int level);
};
