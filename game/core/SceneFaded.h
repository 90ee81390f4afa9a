#pragma once
// SceneFaded: the start-up and loading overlay. In the start-up scene it
// holds a full-screen loading picture until the remote configuration has
// loaded and the data-consent question has an answer, then opens
// "MenuScene"; after that it fades every newly loaded scene in from the
// picture. The advertising facade shows it while it waits for a rewarded
// video. It survives scene loads.
//
// With a `backdrop` (a plain colour behind the picture, a Dimmer), the
// fade goes through it: the picture and captions fade out over the
// backdrop in the first half, then the backdrop lifts off the scene. The
// picture never blends over the scene, so a frame of the fade fills the
// screen little more than once or twice, where a picture faded over a
// whole scene would fill it three times.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class CanvasGroup;
class Graphic;
}  // namespace eng

class SceneFaded : public eng::Behaviour {
 public:
  static inline SceneFaded* instance = nullptr;
  static constexpr float kFadeSeconds = 0.5f;

  eng::Handle<eng::GameObject> loadingUI;
  /// Fades the overlay (with a backdrop: what lies over the backdrop).
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Handle<eng::Graphic> backdrop;
  /// Alpha of the overlay over the fade's normalised time (0..1).
  std::function<float(float)> fadeCurve = [](float t) { return 1 - t * t * (3 - 2 * t); };
  /// The scene opened once configuration and consent are known.
  std::string firstScene = "MenuScene";

  /// Shows the overlay at full alpha / hides it (no-ops without an overlay).
  static void ShowOverlay();
  static void HideOverlay();

  /// Real seconds from the start of the run to the moment the first scene was asked for (-1 before).
  double openedAt = -1;

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  eng::Sequence Loading();
  eng::Sequence FadeIn();
  void OnSceneLoaded();
  /// The overlay's alpha: with a backdrop, the backdrop's is min(1, 2a)
  /// and the picture's over it max(0, 2a - 1).
  void setAlpha(float a);

  int sceneListener_ = 0;
  eng::SequenceId fade_ = 0;
};
