#pragma once
// UiFocus: keyboard and gamepad focus of the interface.
//
// Run by the UiSystem once per frame, after the frame's late updates, on
// the laid-out interface. It finds the top-most live FocusScope, keeps one
// of its buttons focused and turns the frame's key presses into focus
// moves, presses and "back" (see FocusScope). A screen that appears in a
// frame takes keys from the next frame on, so the press that opened it
// (Escape pausing play, say) does not act on it too.
//
// The focused button is drawn with a ring while the last input came from
// keys or a pad; a mouse or a finger hides the ring but keeps the focus.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Button;
class FocusScope;
class Input;
struct Placement;

class UiFocus {
 public:
  /// What the focus needs of each laid-out interface object, in draw order.
  struct Entry {
    FocusScope* scope = nullptr;  ///< a live scope on the object
    Button* button = nullptr;     ///< a usable button on the object (interactable, visible, reachable)
    Rect screenRect;              ///< its rectangle in screen pixels
    int depth = 0;                ///< depth in the hierarchy, to tell which entries lie below a scope
    float scale = 1;              ///< screen pixels per canvas unit there
  };

  Color ringColor = Color::rgba8(255, 236, 96);
  /// A dark rim on both sides of the ring, so it reads on light and dark panels alike.
  Color ringEdgeColor = Color::rgba8(40, 24, 12);
  float ringEdge = 2;
  /// Ring thickness and its gap around the button, in canvas units.
  float ringWidth = 6, ringGap = 5;

  /// One frame: finds the top scope among `entries` and applies the frame's keys.
  void update(const Input& input, const std::vector<Entry>& entries);

  FocusScope* scope() const { return scope_.get(); }
  Button* focused() const { return focused_.get(); }
  /// Focuses this button (it must lie below the top scope to stay focused).
  void focus(Button& b);
  /// The ring is drawn: a button is focused and the last input was a key or a pad.
  bool ringVisible() const { return ringVisible_ && focused(); }
  /// Screen rectangle of the focused button, as of the last update.
  Rect focusedRect() const { return focusedRect_; }
  /// The ring's four bars in screen pixels (y down), empty without a visible ring;
  /// `grow` canvas units thicker on each side (for the rim).
  std::vector<Rect> ringBars(float grow = 0) const;

 private:
  enum class Dir { Left, Right, Up, Down };
  void move(Dir d, const std::vector<const Entry*>& buttons);

  Handle<FocusScope> scope_;
  Handle<Button> focused_;
  Rect focusedRect_;
  float focusedScale_ = 1;
  bool ringVisible_ = true;
};

}  // namespace eng
