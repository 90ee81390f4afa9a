#pragma once
// ABButtonsController: the pair of on-screen action buttons, A (shoot and
// run fast) and B (jump), on the pair's main object. Each button forwards
// its pointer events here (AB_ButtonClick).
//
// The pair is idle, A held (running fast) or B held (one jump done, the
// held-jump boost running). A finger may slide between the two without
// lifting: each arrival on A shoots and starts the run, each arrival on B
// jumps on the next frame. The run ends 0.4 s after A is left, unless A is
// held again by then. A hovering mouse only marks the button it is over.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
class Image;
class Text;
}  // namespace eng

class ABButtonsController : public eng::Behaviour {
 public:
  /// How long the run outlasts leaving A.
  static constexpr float kRunLinger = 0.4f;

  eng::Handle<eng::GameObject> A_Button, B_Button;
  std::array<const eng::Sprite*, 2> A_Sprites{}, B_Sprites{};  ///< 0 released, 1 pressed
  eng::Handle<eng::Text> txt;  ///< shows the coin count while A is pressed
  eng::Image* A_Image = nullptr;  ///< fetched at creation
  eng::Image* B_Image = nullptr;
  bool A_Clicked = false;  ///< the pointer is on A (at most one of the two is set)
  bool B_Clicked = false;
  bool Clicked = false;  ///< a pointer is down on the pair
  bool A_FirstClick = false;
  bool B_FirstClick = false;  ///< a press of B not yet turned into a jump

  void awake() override;
  /// Jumps once for a fresh press of B.
  void update() override;

  void setClicked();
  /// The pointer is on A; while pressed, shoots and starts the run.
  void setAClicked();
  void setBClicked();
  /// The press ended, wherever it began.
  void cancelClicked();
  /// Ends the run kRunLinger seconds from now unless A is held again.
  void A_ButtonCancel();
  void A_ButtonCancelInvoke();

 private:
  void showA(int look);
  void showB(int look);
};
