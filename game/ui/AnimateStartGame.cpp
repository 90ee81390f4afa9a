/*
 * Runs the level's opening screen: awake sets the caption and schedules Begin, which freezes game
 * time and plays the start animations. Intro then waits, and hide unfreezes the game, marks it as
 * started and starts timer and music.
 */
#include "game/ui/AnimateStartGame.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/StateAnimator.h"
#include "engine/ui/Text.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/StaticStrings.h"
#include "game/player/PlayerController.h"

void AnimateStartGame::awake() {
  invoke("Begin", 0.4f, [this] { Begin(); });
  if (text)
    if (auto* t = text->getComponent<eng::Text>())
      t->text = std::string(StaticStrings::getReadyText) + " " + std::to_string(GameManager::Instance().CurrentLevel);
}

void AnimateStartGame::Begin() {
  engine().setTimeScale(0);
  if (loadingCanvas) loadingCanvas->setActive(false);
  // The screen and its parts (the caption's drop, the screen's fade) each run their own "start".
  for (auto* anim : gameObject().getComponentsInChildren<eng::StateAnimator>()) anim->play("start");
  startSequence(Intro());
}

eng::Sequence AnimateStartGame::Intro() {
  // Must count real time: the time scale is 0 here, so a scaled wait would never end.
  co_await eng::WaitForSecondsRealtime{introSeconds};
  hide();
}

void AnimateStartGame::hide() {
  GameManager& gm = GameManager::Instance();
  gameObject().setActive(false);
  engine().setTimeScale(1);
  gm.gameStarted = true;
  if (PlayerController* p = gm.playerController.get()) p->startTimer();
  GameMusicManager* m = gm.MusicManager.get();
  if (!m) return;
  // A reached checkpoint overrides the level's music. Otherwise levels divisible by ten, such as
  // 20, get the castle music and 21 the main one.
  if (gm.checkpointReached) m->PlayAudioClip(gm.audioClipCheckpoint);
  else if (gm.CurrentLevel % 10 != 0) m->PlayMainMusic();
  else m->PlayCastleMusic();
}
