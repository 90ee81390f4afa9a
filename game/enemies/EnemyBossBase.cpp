/*
 * Watches the base script and acts once on each of two changes: its start, latched by TimerStop,
 * and its lives reaching zero, latched by started. The death step schedules BossKilled, which ends
 * the level through showLevelClear.
 */
#include "game/enemies/EnemyBossBase.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

void EnemyBossBase::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  audioSource = gameObject().getComponent<eng::AudioSource>();
}

void EnemyBossBase::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  if (!started && baseScript->lifes <= 0) {
    if (audioSource) audioSource->stop();
    started = true;
    baseScript->animationSpeed = dieAnimationSpeed;
    if (GameMusicManager* m = EnemyWorld::music()) {
      m->MuteMusic(true);
      m->PlayLevelClearSound();
    }
    // The delay leaves time for the slowed death animation and the level-clear sound before the
    // level ends.
    invoke("BossKilled", showFinishSceneWithDelay, [this] { BossKilled(); });
  }
  if (baseScript->started && !TimerStop) {
    if (audioSource) audioSource->play();
    TimerStop = true;
    if (PlayerController* p = EnemyWorld::playerController()) p->StopTimer();
    if (GameMusicManager* m = EnemyWorld::music()) m->PlayBossMusic();
  }
}

void EnemyBossBase::showLevelClear() {
  // Keeps a second call from finishing the level twice.
  if (levelClearShowed) return;
  PlayerController* p = EnemyWorld::playerController();
  GameMenusController* menus = EnemyWorld::menus();
  if (isFinalBoss) {
    eng::log("Final boss killed");
    if (menus) menus->HideMainGUI();
    if (p) p->LevelFinished(true);
  } else {
    // Integer division finds the world: bosses of levels 20 and 40 unlock 21 and 41. The key is
    // stored before LevelFinished is called, and even when there is no player or menu.
    const int unlocked = UnlockedByBossOf(GameManager::Instance().CurrentLevel);
    Prefs::SetInt(std::string(StaticStrings::PrefsUnlockedLevels) + std::to_string(unlocked), 1);
    if (menus) menus->HideMainGUI();
    if (p) p->LevelFinished(false);
    eng::log("Boss killed, show game finish");
  }
  levelClearShowed = true;
}
