#pragma once
// AudioListener: the global volume every sound of the game passes through.
// The menu's sound switch sets it to 0 or 1. It acts on the running engine
// (Engine::current()); with none it does nothing and reads 1.
namespace eng {

class AudioListener {
 public:
  static void setVolume(float volume);
  static float volume();
};

}  // namespace eng
