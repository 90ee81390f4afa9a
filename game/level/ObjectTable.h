#pragma once
// ObjectTable: how the level's objects are made — their looks, boxes and
// trigger zones — in one place. Templates build from these rows; a
// change of size or placement is made here.
//
// Positions are from the object's own origin, in level units (y up). Blocks
// and one-tile things are placed by the map at the top-left corner of their
// cell, so their looks centre on (0.5, -0.5). Platforms are placed at their
// top-left corner too; their top surface is the origin's height.
#include <string_view>

#include "engine/core/Math.h"

struct ObjectDef {
  std::string_view name;    ///< the row's name (and the template's)
  std::string_view sprite;  ///< sprite name, or the prefix of its frames
  eng::Vec2 lookAt;         ///< centre of the look
  eng::Vec2 box;            ///< solid box (or pick-up box of an item); 0 = none
  eng::Vec2 boxAt;          ///< its centre
  eng::Vec2 zone;           ///< the behaviour's trigger zone; 0 = none
  eng::Vec2 zoneAt;         ///< its centre
  int order;                ///< sorting order of the look
};

namespace ObjectTable {

/// The row of this name; an unknown name is a programming error (asserted)
/// and answers an empty row.
const ObjectDef& Get(std::string_view name);

}  // namespace ObjectTable
