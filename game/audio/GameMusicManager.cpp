/*
 * Chooses and switches the level's music on one AudioSource and plays short sounds on temporary
 * ones. savedClip holds what should play once the star music ends, so requests for other music are
 * stored there, while PlayStarMusic leaves it alone. Without an AudioSource, switching and muting
 * do nothing.
 */
#include "game/audio/GameMusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

void GameMusicManager::awake() {
  GameManager& gm = GameManager::Instance();
  audioSource = gameObject().getComponent<eng::AudioSource>();
  gm.MusicManager = this;
  savedVolume = audioSource ? audioSource->volume() : 1;
  // Every tenth level has the castle music: 10 and 20 do, 13 has the main music.
  mainClip = gm.CurrentLevel % 10 == 0 ? CastleMusic : MainMusic;
}

void GameMusicManager::SwitchTo(Clip clip) {
  if (!audioSource) return;
  audioSource->setClip(clip);
  audioSource->play();
}

void GameMusicManager::SaveAndSwitch(Clip clip) {
  savedClip = clip;
  // While the star clip is set, the new clip is just remembered; PlaySavedClip starts it later.
  if (audioSource && StarMusic && audioSource->clip() == StarMusic) return;
  SwitchTo(clip);
}

void GameMusicManager::PlayBossMusic() {
  savedClip = BossMusic;
  SwitchTo(BossMusic);
}

void GameMusicManager::PlayAudioClip(Clip clip) {
  savedClip = clip;
  SwitchTo(clip);
}

void GameMusicManager::PlayStarMusic() {
  SwitchTo(StarMusic);
  // Player protection ends with the music: a 10-second clip gives 10 seconds, a missing one ends
  // it with no delay.
  const float length = StarMusic ? StarMusic->length() : 0;
  invoke("PlaySavedClip", length, [this] { PlaySavedClip(); });
  invoke("DisablePlayerProtected", length, [this] { DisablePlayerProtected(); });
}

void GameMusicManager::PlaySavedClip() {
  const PlayerController* p = GameManager::Instance().playerController.get();
  if (p && (p->isDead || p->levelFinished)) return;
  SwitchTo(savedClip);
}

void GameMusicManager::DisablePlayerProtected() {
  if (PlayerController* p = GameManager::Instance().playerController.get()) p->DisableProtectedByStar();
}

void GameMusicManager::MuteMusic(bool mute) {
  if (!audioSource) return;
  if (mute) {
    // A second mute finds volume 0 and keeps the saved one: 0.6 stays 0.6 instead of becoming 0.
    if (audioSource->volume() > 0) savedVolume = audioSource->volume();
    audioSource->setVolume(0);
  } else {
    audioSource->setVolume(savedVolume);
  }
}

void GameMusicManager::PlayClip(Clip clip) {
  if (!clip) return;
  eng::GameObject& temp = engine().createObject("Temporary AudioSource");
  auto& source = temp.addComponent<eng::AudioSource>();
  source.setClip(clip);
  source.play();
  // Sound plays on real time; a game-time removal would leave the object
  // behind for as long as a screen has play stopped.
  startSequence(RemoveAfterRealSeconds(temp, clip->length()));
}

eng::Sequence GameMusicManager::RemoveAfterRealSeconds(eng::Handle<eng::GameObject> temp, float seconds) {
  co_await eng::WaitForSecondsRealtime{seconds};
  // The object may be gone after the wait, so the handle is tested first.
  if (temp) engine().destroy(*temp);
}

void GameMusicManager::PlayFlagDownSound() {
  PlayClip(flagDownClip);
  invoke("PlayLevelClearSound", flagDownClip ? flagDownClip->length() : 0, [this] { PlayLevelClearSound(); });
}
