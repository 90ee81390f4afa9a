#pragma once
// AnimateStartGame: the get-ready screen. Shows "Get Ready! Level N",
// plays its intro with play frozen, then starts the level: timer, music.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class AnimateStartGame : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> loadingCanvas;
  eng::Handle<eng::GameObject> text;
  /// Length of the intro animation in real seconds (it runs at time scale 0).
  float introSeconds = 1.6f;

  void awake() override;
  void Begin();
  /// End of the intro: hides the screen and starts play.
  void hide();

 private:
  eng::Sequence Intro();
};
