#pragma once
// UiKit: the house style of the game's interface, so every screen is
// built from the same few pieces — layout boxes, nine-sliced wooden
// panels, coloured buttons with a pressed picture and a caption, bold
// outlined labels and translucent shades. Sizes are canvas units of the
// 1216x704 reference screen.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace eng
class GameAssets;

class UiKit {
 public:
  enum class ButtonColour { Green, Red, Blue };

  static constexpr eng::Color kCream = eng::Color::rgba8(255, 248, 225);
  static constexpr eng::Color kInk = eng::Color::rgba8(74, 44, 22);
  static constexpr eng::Color kGold = eng::Color::rgba8(255, 214, 64);
  static constexpr eng::Color kOutline = eng::Color::rgba8(28, 18, 12);
  /// Smallest height of a button a thumb has to hit.
  static constexpr float kButtonHeight = 110;

  UiKit(eng::Engine& engine, const GameAssets& assets) : engine_(engine), assets_(assets) {}

  eng::Engine& engine() const { return engine_; }
  const GameAssets& assets() const { return assets_; }

  /// An element of this size whose pivot sits at `anchor` of the parent, moved by `pos`.
  eng::GameObject& box(std::string name, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size);
  /// An element filling its parent.
  eng::GameObject& fill(std::string name, eng::GameObject& parent);

  /// A sprite image on the object (sliced when the sprite has borders).
  eng::Image& image(eng::GameObject& obj, std::string_view sprite);
  /// A dark see-through colour over the whole parent (a dialog's backdrop;
  /// over the whole screen it dims what lies under it without drawing a layer).
  eng::GameObject& shade(eng::GameObject& parent, float alpha = 0.6f);
  /// A wooden panel (dark: the grey-centred variant).
  eng::GameObject& panel(std::string name, eng::GameObject& parent, eng::Vec2 pos, eng::Vec2 size, bool dark = false);

  /// A bold label; `outlined` draws a dark rim so it reads over any picture.
  eng::Text& label(eng::GameObject& obj, std::string_view text, float size, eng::Color colour = kCream,
                   bool outlined = true);
  /// A child element holding a label.
  eng::GameObject& labelBox(std::string name, eng::GameObject& parent, eng::Vec2 pos, eng::Vec2 size,
                            std::string_view text, float fontSize, eng::Color colour = kCream, bool outlined = true);

  /// A coloured button with a caption; the picture changes while pressed.
  eng::GameObject& button(std::string name, eng::GameObject& parent, eng::Vec2 pos, eng::Vec2 size, ButtonColour colour,
                          std::string_view caption, std::function<void()> onClick);

 private:
  eng::Engine& engine_;
  const GameAssets& assets_;
};
