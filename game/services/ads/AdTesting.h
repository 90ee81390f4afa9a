#pragma once
// MSDK::Example::AdTesting: a developer's panel for trying the ad network
// by hand (wobbleton --ad-testing opens it instead of the title menu; it is
// never shown to players). Each operation writes what it did into the
// panel's one label and asks the advertising facade for it; the outcome of
// an interstitial or a rewarded video replaces the text when it comes.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

namespace MSDK::Example {

class AdTesting : public eng::Behaviour {
 public:
  eng::Handle<eng::Text> text;

  void ShowBanner();
  void HideBanner();
  void ShowInter();
  void ShowReward();

 private:
  void Say(const char* what);
};

}  // namespace MSDK::Example
