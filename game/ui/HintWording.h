#pragma once
// HintWording: keeps the tutorial hints true to the controls in use. With
// the on-screen controls shown (after a touch) the hints speak of the pad
// and the A and B buttons and their arrows point at them; without them the
// hints name the keyboard's keys, or the gamepad's buttons once a pad was
// the last to press something (a mouse click in between changes nothing),
// and the arrows, which would point at nothing, are hidden.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

class HintWording : public eng::Behaviour {
 public:
  enum class Style { Touch, Keyboard, Gamepad };

  struct Wording {
    eng::Handle<eng::Text> label;
    std::string touch, keyboard, gamepad;
  };

  std::vector<Wording> wordings;
  /// The group holding the arrows over the on-screen controls.
  eng::Handle<eng::CanvasGroup> arrows;

  void update() override;
  void lateUpdate() override;

  /// The style the hints take now: from the controls' visibility and the last keys used.
  Style CurrentStyle() const;
  Style shownStyle() const { return shown_; }

 private:
  void Apply(Style s);
  Style shown_ = Style::Touch;
  bool applied_ = false;
  bool padLast_ = false;  ///< the last key press came from a gamepad
};
