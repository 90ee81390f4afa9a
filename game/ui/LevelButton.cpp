/*
 * Sets up one level's button from the saved progress and starts that level when asked. InitButton
 * reads the unlock flag and the star count and leaves its result in lvl and locked; LoadLevel
 * relies on both, so it does nothing until InitButton has run for a playable level.
 */
#include "game/ui/LevelButton.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/services/EventSink.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"

namespace {
void show(const LevelButton::Obj& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

bool LevelButton::IsPlayable(int level) {
  // Level 1 needs no saved flag; from level 2 on, a nonzero value under the level's key opens it.
  return StaticStrings::UnlockAllLevels || level < 2 ||
         Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, level)) != 0;
}

void LevelButton::InitButton(int level, eng::Vec2 position) {
  lvl = level;
  gameObject().setName("Level" + std::to_string(level));
  text = textObject ? textObject->getComponent<eng::Text>() : nullptr;
  if (auto* rt = gameObject().getComponent<eng::RectTransform>()) rt->anchoredPosition = position;
  else gameObject().setLocalPosition({position.x, position.y, 0});

  const bool playable = IsPlayable(level);
  // A locked level's button stays in place but does not react.
  if (auto* b = gameObject().getComponent<eng::Button>()) b->interactable = playable;
  const int starCount = Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, level));
  if (playable) {
    if (level % 10 == 0) {
      show(textObject, false);
      show(castleImage, true);
    }
    if (text) text->text = std::to_string(level);
    locked = false;
    // The saved count is checked against the list before it serves as an index: 2 stars take
    // element 1, while 0 or a count past the end hides the stars instead.
    const bool known = starCount > 0 && static_cast<std::size_t>(starCount) <= starsSprites.size();
    if (known) {
      if (auto* img = stars ? stars->getComponent<eng::Image>() : nullptr) img->sprite = starsSprites[starCount - 1];
    }
    show(stars, known);
  } else {
    show(textObject, false);
    if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = lockedSprite;
    locked = true;
    show(stars, false);
    show(lockIcon, true);
  }
}

void LevelButton::LoadLevel() {
  // Holds for direct calls too, which the button's interactable flag does not cover.
  if (locked) return;
  if (eng::GameObject* music = engine().find("MenuController"))
    if (auto* source = music->getComponent<eng::AudioSource>()) source->stop();
  GameManager& gm = GameManager::Instance();
  if (gm.loadingGUIMenu) gm.loadingGUIMenu->setActive(true);
  // Stored before loadScene so that the number is in place whenever the scene starts.
  gm.CurrentLevel = lvl;
  if (lvl >= 1 && lvl <= 10) LogEventAdjust(StaticStrings::LevelEventToken(lvl, "start"));
  engine().loadScene("GameScene");
  if (RemoteConfig::Get().InterButtonLevel == 1) MSDK::Ads::RequestScreenInterstitial();
}

void LevelButton::LogEventAdjust(std::string_view eventName) { EventSink::LogEventAdjust(eventName); }
