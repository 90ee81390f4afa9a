#pragma once
// SoundManager: one-shot sounds of buttons and dialogs (a press, a coin
// reward, a win, a loss), played over each other on the object's audio
// source and only while sound is switched on. A scene holds one; the last
// one created is `instance`.
#include <memory>

#include "engine/core/Behaviour.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class SoundManager : public eng::Behaviour {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;

  static inline SoundManager* instance = nullptr;

  eng::AudioSource* audioSource = nullptr;
  Clip btnSound, coinSound, victorySound, defeatSound;

  void awake() override;
  void onDestroy() override;

  void PlayButton() { Play(btnSound); }
  void PlayCoin() { Play(coinSound); }
  void PlayVictory() { Play(victorySound); }
  void PlayDefeat() { Play(defeatSound); }

 private:
  void Play(const Clip& clip);
};
