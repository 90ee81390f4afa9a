#include "game/player/OnScreenControls.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/player/ABButtonsController.h"
#include "game/player/AB_ButtonClick.h"
#include "game/player/ControlsVisibility.h"
#include "game/player/DButtonController.h"
#include "game/player/DPadTouchController.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using namespace OnScreenControls;

struct Margins {
  float left = kEdgeMargin, bottom = kEdgeMargin, right = kEdgeMargin;
};

const eng::Canvas* canvasAbove(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (const auto* c = p->getComponent<eng::Canvas>()) return c;
  return nullptr;
}

// The screen's unsafe borders in canvas units, widened to the edge margin.
Margins marginsFor(const GameObject& controls) {
  eng::Engine& e = controls.engine();
  const auto* renderer = e.findSystem<eng::Renderer>();
  const eng::Canvas* canvas = canvasAbove(controls);
  if (!renderer || !canvas) return {};
  const float k = canvas->scaleFactor();
  const Vec2 screen = eng::Canvas::screenSize(e);
  const eng::Rect safe = renderer->safeArea();
  const auto margin = [k](float insetPixels) { return std::max(kEdgeMargin, insetPixels / k + kSafeGap); };
  const auto inset = [](float v) { return std::max(0.f, v); };
  return {margin(inset(safe.x)), margin(inset(screen.y - (safe.y + safe.h))),
          margin(inset(screen.x - (safe.x + safe.w)))};
}

// An element of `size` whose centre sits `centre` away from the corner
// of the parent at `anchor` ((0, 0) bottom-left, (1, 0) bottom-right).
GameObject& element(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 centre, Vec2 size) {
  GameObject& o = parent.engine().createObject(name, &parent);
  auto& rt = o.addComponent<eng::RectTransform>();
  rt.setAnchors(anchor, anchor);
  rt.anchoredPosition = centre;
  rt.sizeDelta = size;
  return o;
}

eng::Image& fadedImage(GameObject& o, const eng::Sprite* sprite) {
  auto& image = o.addComponent<eng::Image>(sprite);
  image.setColor(eng::Color::white().withAlpha(StaticStrings::UI_Alpha));
  return image;
}

void buildPad(GameObject& controls, const GameAssets& a, const Margins& m) {
  GameObject& pad = element("DPad", controls, {0, 0}, {m.left + kPadSize.x / 2, m.bottom + kPadSize.y / 2}, kPadSize);
  pad.addComponent<eng::Image>(a.sprite("ui/dpad_rest"));  // faded by the pad itself
  auto& c = pad.addComponent<DPadTouchController>();
  c.normalSprite = a.sprite("ui/dpad_rest");
  c.leftArrow = a.sprite("ui/dpad_left");
  c.rightArrow = a.sprite("ui/dpad_right");

  // Above the pad's right end: the thumb reaches it by rolling up off the
  // right half, and it never covers the pad.
  const Vec2 at{m.left + kPadSize.x - kButtonSize / 4, m.bottom + kPadSize.y + kButtonGap / 2 + kButtonSize / 2};
  GameObject& squat = element("DButton", controls, {0, 0}, at, {kButtonSize, kButtonSize});
  squat.setTag("DButton");
  fadedImage(squat, a.sprite("ui/button_squat_released")).setEnabled(false);
  auto& s = squat.addComponent<DButtonController>();
  s.downArrow = a.sprite("ui/button_squat_pressed");
  s.defaultDownArrow = a.sprite("ui/button_squat_released");
}

void buildActionButtons(GameObject& controls, const GameAssets& a, const Margins& m) {
  // The pair's main object spans both buttons; it draws nothing and so
  // catches no pointer itself.
  const float width = 2 * kButtonSize + kButtonGap, height = kButtonSize + kBRaise;
  GameObject& pair = element("ABButtons", controls, {1, 0}, {-m.right - width / 2, m.bottom + height / 2},
                             {width, height});
  auto& ab = pair.addComponent<ABButtonsController>();
  ab.A_Sprites = {a.sprite("ui/button_a_released"), a.sprite("ui/button_a_pressed")};
  ab.B_Sprites = {a.sprite("ui/button_b_released"), a.sprite("ui/button_b_pressed")};

  const auto button = [&](const char* name, bool isA, Vec2 centre, const eng::Sprite* look) -> GameObject& {
    GameObject& b = element(name, pair, {0, 0}, centre, {kButtonSize, kButtonSize});
    b.addComponent<eng::Image>(look);  // faded by the pair
    auto& click = b.addComponent<AB_ButtonClick>();
    click.AButton = isA;
    click.AB_ButtonMain = pair;
    return b;
  };
  ab.A_Button = button("A_Button", true, {kButtonSize / 2, kButtonSize / 2}, ab.A_Sprites[0]);
  ab.B_Button = button("B_Button", false, {width - kButtonSize / 2, kBRaise + kButtonSize / 2}, ab.B_Sprites[0]);

  GameObject& label = element("CoinsText", pair, {0, 0}, {kButtonSize / 2, kButtonSize + 40}, {220, 64});
  auto& txt = label.addComponent<eng::Text>();
  txt.fontSize = 24;
  txt.alignment = eng::Text::Align::LowerCenter;
  txt.raycastTarget = false;  // touches above A still reach the button
  txt.effect = eng::Text::Effect::Outline;
  txt.setColor(eng::Color::white().withAlpha(StaticStrings::UI_Alpha));
  ab.txt = txt;
}

}  // namespace

void BuildOnScreenControls(GameObject& controlsGUI, const GameAssets& assets) {
  // One build scope: the behaviours wake after every field is set.
  controlsGUI.engine().buildScope([&] {
    const Margins m = marginsFor(controlsGUI);
    buildPad(controlsGUI, assets, m);
    buildActionButtons(controlsGUI, assets, m);
    controlsGUI.addComponent<ControlsVisibility>();
  });
}
