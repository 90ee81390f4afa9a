#pragma once
// A map object: a rectangle, ellipse, point, polygon, polyline, text or tile
// placed freely on an object layer (or in a tile's collision shapes), in
// pixels as the editor stores it.
#include "engine/core/Math.h"
#include "engine/tmx/Property.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

enum class ObjectShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text };

struct Object {
  int id = 0;
  std::string name;
  std::string type;  // the object's class (older files call it type)
  float x = 0, y = 0;  // pixels; for a tile object the anchor its tileset names (bottom-left by default)
  float width = 0, height = 0;
  float rotation = 0;  // degrees clockwise about (x, y)
  bool visible = true;
  std::uint32_t gid = 0;  // tile objects: the tile with its flip bits; 0 otherwise
  ObjectShape shape = ObjectShape::Rectangle;
  std::vector<eng::Vec2> points;  // polygon and polyline corners, relative to (x, y)
  std::string text;               // text objects
  std::string templateFile;       // the template it was made from, "" when none
  Properties properties;

  bool isTile() const { return gid != 0; }
  /// The property's text, "" when missing.
  std::string property(std::string_view name) const { return properties.text(name); }
};

}  // namespace eng::tmx
