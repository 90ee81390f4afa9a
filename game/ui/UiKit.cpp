/*
 * Builds interface elements in two layers. The lower one creates a child object with its layout
 * rectangle (box, fill) or adds a picture or text to an object that already exists (image, label).
 * The upper one combines these into panels, label boxes and buttons, which are centred in their
 * parent before their offset is applied. The returned references let the caller go on adjusting
 * the new element.
 */
#include "game/ui/UiKit.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameAssets.h"
#include "game/ui/PressedSprite.h"

using eng::GameObject;
using eng::Vec2;

GameObject& UiKit::box(std::string name, GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = engine_.createObject(std::move(name), &parent);
  auto& rt = o.addComponent<eng::RectTransform>();
  rt.setAnchors(anchor, anchor);
  // With the pivot equal to the anchor, anchor {1, 1} and pos {0, 0} put the box's own corner on
  // the parent's matching corner, rather than centring the box on that corner.
  rt.pivot = anchor;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return o;
}

GameObject& UiKit::fill(std::string name, GameObject& parent) {
  GameObject& o = engine_.createObject(std::move(name), &parent);
  o.addComponent<eng::RectTransform>().stretch();
  return o;
}

eng::Image& UiKit::image(GameObject& obj, std::string_view sprite) {
  auto& img = obj.addComponent<eng::Image>(assets_.sprite(sprite));
  // Only a sprite with borders can be stretched to the box without distorting its edges. One
  // without borders keeps its proportions, and a null sprite takes that branch too.
  if (img.sprite && img.sprite->border.any()) img.type = eng::Image::Type::Sliced;
  else img.preserveAspect = true;
  return img;
}

GameObject& UiKit::shade(GameObject& parent, float alpha) {
  GameObject& o = fill("Shade", parent);
  o.addComponent<eng::Dimmer>().setColor(eng::Color::rgba8(12, 10, 24).withAlpha(alpha));
  return o;
}

GameObject& UiKit::panel(std::string name, GameObject& parent, Vec2 pos, Vec2 size, bool dark) {
  GameObject& o = box(std::move(name), parent, {0.5f, 0.5f}, pos, size);
  image(o, dark ? "ui/panel_dark" : "ui/panel");
  return o;
}

eng::Text& UiKit::label(GameObject& obj, std::string_view text, float size, eng::Color colour, bool outlined) {
  auto& t = obj.addComponent<eng::Text>(std::string(text));
  t.fontSize = size;
  t.setColor(colour);
  // Text takes no pointer hits, so a press on a caption is left to the button beneath it.
  t.raycastTarget = false;
  if (outlined) {
    t.effect = eng::Text::Effect::Outline;
    t.effectColor = kOutline;
    // The rim grows with the text: 3 units from size 40 up, 2 below that.
    t.effectDistance = {size >= 40 ? 3.f : 2.f, size >= 40 ? -3.f : -2.f};
  }
  return t;
}

GameObject& UiKit::labelBox(std::string name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view text,
                            float fontSize, eng::Color colour, bool outlined) {
  GameObject& o = box(std::move(name), parent, {0.5f, 0.5f}, pos, size);
  label(o, text, fontSize, colour, outlined);
  return o;
}

GameObject& UiKit::button(std::string name, GameObject& parent, Vec2 pos, Vec2 size, ButtonColour colour,
                          std::string_view caption, std::function<void()> onClick) {
  // The name serves twice: "ui/button_red" is the normal picture and "ui/button_red_pressed" the
  // pressed one, so a new colour needs both sprites.
  const char* base = colour == ButtonColour::Green ? "ui/button_green"
                     : colour == ButtonColour::Red ? "ui/button_red"
                                                   : "ui/button_blue";
  GameObject& o = box(std::move(name), parent, {0.5f, 0.5f}, pos, size);
  eng::Image& img = image(o, base);
  auto& swap = o.addComponent<PressedSprite>();
  swap.normal = img.sprite;
  swap.pressed = assets_.sprite(std::string(base) + "_pressed");
  auto& b = o.addComponent<eng::Button>();
  // An empty function is not registered, because calling one throws.
  if (onClick) b.onClick.addListener(std::move(onClick));
  if (!caption.empty()) {
    // The caption sits a little high: the button's lip takes its bottom edge.
    GameObject& c = engine_.createObject("Caption", &o);
    c.addComponent<eng::RectTransform>().stretch(8, 10, 8, 4);
    // A button 110 high gets a caption of size 40, one 90 high gets 32.
    label(c, caption, size.y >= kButtonHeight ? 40 : 32, eng::Color::white());
    swap.caption = c;
  }
  return o;
}
