#pragma once
// GameMusicManager: the game scene's player of background music and sound
// effects. One music source on its own object holds the saved clip (the
// music of where the player is) or the star music over it; every effect
// plays on a short-lived source of its own, so effects overlap freely and
// still sound while the music is muted.
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class GameMusicManager : public eng::Behaviour {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;
  Clip MainMusic, CloudsMusic, UndergroundMusic, WaterMusic,
       CastleMusic, BossMusic, StarMusic;
  Clip coinClip, enemyStompClip, jumpNormalClip, jumpWaterClip,
       hitBlockClip, destroyBlockClip, mushroomAppearClip, playerGrowupClip,
       playerDecreaseLifeClip, shotClip, enemyDeadClip, enterPipeClip,
       iceBlockClip, runningTimeClip, trampoline1Clip, trampoline2Clip,
       slidingEnemyBounceClip, baloonClip, enemyStoneClip, explosionClip,
       fallingBlockClip, flyingFishClip, ghostClip, gameOverClip,
       flagDownClip, levelClearClip, highscoreClip;

  eng::AudioSource* audioSource = nullptr;
  Clip savedClip;
  float savedVolume = 1;
  Clip mainClip;

  void awake() override;

  // --- music ---------------------------------------------------------------------
  void PlayMainMusic() { SaveAndSwitch(MainMusic); }
  void PlayCloudsMusic() { SaveAndSwitch(CloudsMusic); }
  void PlayUndergroundMusic() { SaveAndSwitch(UndergroundMusic); }
  void PlayWaterMusic() { SaveAndSwitch(WaterMusic); }
  void PlayCastleMusic() { SaveAndSwitch(CastleMusic); }
  void PlayMainClip() { SaveAndSwitch(mainClip); }
  void PlayBossMusic();
  void PlayAudioClip(Clip clip);
  void PlayStarMusic();
  void PlaySavedClip();
  void DisablePlayerProtected();
  Clip GetAudioClip() const { return savedClip; }
  void MuteMusic(bool mute);

  // --- effects -----------------------------------------------------------------------
  /// Plays the clip once on a temporary source, removed once the clip has
  /// played through (on real time, as sound plays, so also while paused).
  void PlayClip(Clip clip);
  void PlayCoinSound() { PlayClip(coinClip); }
  void PlayEnemyStompSound() { PlayClip(enemyStompClip); }
  void PlayJumpNormalSound() { PlayClip(jumpNormalClip); }
  void PlayJumpWaterSound() { PlayClip(jumpWaterClip); }
  void PlayHitBlockSound() { PlayClip(hitBlockClip); }
  void PlayBlockDestroySound() { PlayClip(destroyBlockClip); }
  void PlayMushroomAppearSound() { PlayClip(mushroomAppearClip); }
  void PlayPlayerGrowupSound() { PlayClip(playerGrowupClip); }
  void PlayPlayerDecreaseSound() { PlayClip(playerDecreaseLifeClip); }
  void PlayShotSound() { PlayClip(shotClip); }
  void PlayEnemyDeadSound() { PlayClip(enemyDeadClip); }
  void PlayEnterPipeSound() { PlayClip(enterPipeClip); }
  void PlayIceBlockSound() { PlayClip(iceBlockClip); }
  void PlayRunningTimeSound() { PlayClip(runningTimeClip); }
  void PlayTrampoline1Sound() { PlayClip(trampoline1Clip); }
  void PlayTrampoline2Sound() { PlayClip(trampoline2Clip); }
  void PlaySlidingEnemyBounceSound() { PlayClip(slidingEnemyBounceClip); }
  void PlayBaloonSound() { PlayClip(baloonClip); }
  void PlayEnemyStoneSound() { PlayClip(enemyStoneClip); }
  void PlayExplosionSound() { PlayClip(explosionClip); }
  void PlayFallingBlockSound() { PlayClip(fallingBlockClip); }
  void PlayFlyingFishSound() { PlayClip(flyingFishClip); }
  void PlayGhostSound() { PlayClip(ghostClip); }
  void PlayGameOverSound() { PlayClip(gameOverClip); }
  void PlayFlagDownSound();
  void PlayLevelClearSound() { PlayClip(levelClearClip); }
  void PlayHighscoreSound() { PlayClip(highscoreClip); }

 private:
  /// Saves the clip and switches to it unless the star music is playing.
  void SaveAndSwitch(Clip clip);
  void SwitchTo(Clip clip);
  eng::Sequence RemoveAfterRealSeconds(eng::Handle<eng::GameObject> temp, float seconds);
};
