#pragma once
// AB_ButtonClick: sits on each of the two action buttons and hands its
// pointer events to the pair's ABButtonsController. A press or a slide
// onto a button marks it; a slide onto B, and lifting a press that began
// on A, start the countdown that ends A's run.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

class ABButtonsController;

class AB_ButtonClick : public eng::Behaviour,
                       public eng::PointerDownHandler,
                       public eng::PointerEnterHandler,
                       public eng::PointerUpHandler {
 public:
  bool AButton = true;  ///< this is A; false for B
  eng::Handle<eng::GameObject> AB_ButtonMain;
  eng::Handle<ABButtonsController> ABController;  ///< fetched at creation from AB_ButtonMain

  void awake() override;
  void onPointerDown(const eng::PointerEventData& e) override;
  void onPointerEnter(const eng::PointerEventData& e) override;
  /// Comes to the button the press began on, wherever the pointer is lifted.
  void onPointerUp(const eng::PointerEventData& e) override;
};
