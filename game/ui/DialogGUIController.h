#pragma once
// DialogGUIController: the holder of the dialogs that outlive a scene — the
// data-consent question and the ad count-down. One holder lives for the
// whole run: a second one removes itself, and the holder survives scene
// loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class DialogGUIController : public eng::Behaviour {
 public:
  static inline eng::Handle<DialogGUIController> instance;
  eng::Handle<eng::GameObject> Other;
  /// The data-consent dialog (hidden until shown).
  eng::Handle<eng::GameObject> RequestDataDialog;
  /// The ad count-down (hidden until the level manager starts it).
  eng::Handle<eng::GameObject> CountDownInter;

  void awake() override;
};
