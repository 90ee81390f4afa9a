/*
 * Builds a small screen for trying out ads by hand: a camera, a canvas carrying the AdTesting
 * component, and a panel with a label and four buttons. Each button calls one AdTesting operation,
 * and the label's Text is handed to the component.
 */
#include "game/app/AdTestingScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/level/GameAssets.h"
#include "game/services/ads/AdTesting.h"
#include "game/ui/UiKit.h"

void BuildAdTestingScene(eng::Engine& e) {
  using MSDK::Example::AdTesting;
  eng::GameObject& camera = e.createObject("Main Camera");
  camera.addComponent<eng::Camera>().backgroundColor = eng::Color::rgba8(24, 40, 72);

  eng::GameObject& root = e.createObject("AdTesting");
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  auto& panel = root.addComponent<AdTesting>();

  UiKit kit(e, GameAssets::Get());
  eng::GameObject& box = kit.panel("Panel", root, {0, 40}, {760, 560});
  eng::GameObject& label = kit.labelBox("text", box, {0, 190}, {680, 90}, "Ad testing", 48);
  panel.text = label.getComponent<eng::Text>();
  const struct {
    const char* name;
    UiKit::ButtonColour colour;
    void (AdTesting::*operation)();
  } buttons[] = {{"ShowBanner", UiKit::ButtonColour::Blue, &AdTesting::ShowBanner},
                 {"HideBanner", UiKit::ButtonColour::Blue, &AdTesting::HideBanner},
                 {"ShowInter", UiKit::ButtonColour::Green, &AdTesting::ShowInter},
                 {"ShowReward", UiKit::ButtonColour::Green, &AdTesting::ShowReward}};
  for (int i = 0; i < 4; ++i) {
    // Lays the buttons out two by two, left to right and then down: index 0 lands at (-170, 40)
    // and index 3 at (170, -110).
    const eng::Vec2 at{i % 2 == 0 ? -170.f : 170.f, i < 2 ? 40.f : -110.f};
    // The click action keeps a handle instead of a reference and looks the component up at each
    // press, so a press does nothing once the handle yields null.
    const eng::Handle<AdTesting> target(&panel);
    kit.button(buttons[i].name, box, at, {300, UiKit::kButtonHeight}, buttons[i].colour, buttons[i].name,
               [target, op = buttons[i].operation] {
                 if (AdTesting* p = target.get()) (p->*op)();
               });
  }
}
