#pragma once
// SoundsManager: plays the interface's click from a source of its own.
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class SoundsManager : public eng::Behaviour {
 public:
  /// The source holding the click.
  eng::AudioSource* ButtonClick = nullptr;

  void PlayButtonClick();
};
