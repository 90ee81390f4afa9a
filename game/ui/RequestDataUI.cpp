#include "game/ui/RequestDataUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "game/core/GameDefine.h"
#include "game/core/Prefs.h"
#include "game/services/GlobalConfig.h"

void RequestDataUI::Show() {
  gameObject().setLocalScale({0, 0, 1});
  engine().tweens().scale(gameObject(), {1, 1, 1}, kPopSeconds).setIgnoreTimeScale(true).setEase(eng::Ease::OutBack);
  Prefs::SetInt(GameDefine::is_show_request_data, 1);
  Prefs::Save();
}

void RequestDataUI::Hide(int consent) {
  // One answer: a second press while it shrinks is not a second answer.
  if (answered_) return;
  answered_ = true;
  engine()
      .tweens()
      .scale(gameObject(), {0, 0, 1}, kPopSeconds)
      .setIgnoreTimeScale(true)
      .setOnComplete([this, consent] {
        // Stores the answer and releases the start-up, the ads and (after a yes) analytics.
        GlobalConfig::AnswerConsent(consent == 1);
        engine().destroy(gameObject());
      });
}
