#pragma once
// Custom properties, as the map editor lets a designer attach them to the
// map, layers, tilesets, tiles and objects.
//
// Every property keeps the text it was written with (`value`), which is how
// the level builder reads them, and the typed value its type gives.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

enum class PropertyType { String, Int, Float, Bool, Color, File, Object, Class };

struct Property {
  std::string name;
  PropertyType type = PropertyType::String;
  std::string value;         // the text as written ("" for a class property)
  std::string propertyType;  // the custom type's name (classes and enums), "" when none
  std::int64_t intValue = 0;  // Int; Object (the referenced object's id, 0 = none); Bool (0 or 1)
  double floatValue = 0;      // Float; Int as well
  bool boolValue = false;     // Bool
  eng::Color color;           // Color (transparent when the value is empty)
  std::vector<Property> members;  // Class: the members set on this instance
};

struct Properties {
  std::vector<Property> list;  // set here
  /// Properties shared with other owners and not copied: an object's
  /// template's. Its own `list` goes first where names meet.
  std::shared_ptr<const Properties> inherited;

  /// The property of this name, own or inherited; null when none.
  const Property* find(std::string_view name) const;
  /// The property's text, "" when there is no such property.
  std::string text(std::string_view name) const;
  bool empty() const { return list.empty() && (!inherited || inherited->empty()); }
};

}  // namespace eng::tmx
