#pragma once
// CookiesGUIController: the consent notice titled "Cookies" — a message
// about device identifiers with "OK" and "Read more", which opens the
// privacy policy in the browser. The menu hides it when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class CookiesGUIController : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;
  Obj TitleText, messageText, okButton, readmoreButton, gui;

  void start() override;
  void OpenBrowserAndReadMore();
  void CloseDialog();
};
