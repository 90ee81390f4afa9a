/*
 * Runs the rating dialog from pop-up to removal. Creating it calls Show; Submit and Close both end
 * in Hide, which destroys the object.
 */
#include "game/ui/RateUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/core/UrlOpener.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameDefine.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"

void RateUI::awake() {
  instance = this;
  Show();
}

void RateUI::onDestroy() {
  // A newer dialog may have taken the slot, so it is cleared only by its owner.
  if (instance == this) instance = nullptr;
}

void RateUI::Show() {
  gameObject().setLocalScale({0, 0, 1});
  // Ignores the time scale, so the dialog still opens while play is frozen.
  engine().tweens().scale(gameObject(), {1, 1, 1}, kPopSeconds).setIgnoreTimeScale(true).setEase(eng::Ease::OutBack);
  Prefs::SetInt(GameDefine::is_show_rate, 1);
}

void RateUI::OnClickStar(int star) {
  for (std::size_t i = 0; i < liStar.size(); ++i)
    if (liStar[i]) liStar[i]->setActive(static_cast<int>(i) < star);
  starSelect = star;
}

void RateUI::Submit() {
  if (starSelect > 4) {
    if (const std::string url = GetAppUrl(); !url.empty()) eng::openUrl(url);
  }
  Close();
  if (SoundManager* s = SoundManager::instance) s->PlayButton();
}

std::string RateUI::GetAppUrl() const { return StaticStrings::StoreWebLink(); }

void RateUI::Close() {
  Hide();
  if (SoundManager* s = SoundManager::instance) s->PlayButton();
}

void RateUI::Hide() {
  engine()
      .tweens()
      .scale(gameObject(), {0, 0, 1}, kPopSeconds)
      .setIgnoreTimeScale(true)
      .setOnComplete([this] { engine().destroy(gameObject()); });
}
