#pragma once
// ObjectKit: builds the parts of a level object from its ObjectTable row —
// the look (with its frame cycle when the sprite names a set), the solid or
// pick-up box and the trigger zone.
#include <string_view>

#include "game/level/ObjectTable.h"

namespace eng {
class GameObject;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace eng

class GameAssets;

namespace ObjectKit {

/// A child named `name` carrying the row's look; frames "<sprite>_<n>"
/// cycle every `secondsEach` when there are two or more (0: no cycle).
eng::SpriteRenderer& Look(eng::GameObject& parent, const ObjectDef& row, const GameAssets& assets,
                          std::string_view name = "Sprite", float secondsEach = 0.15f);
/// The row's box on `obj`, solid or not.
eng::BoxCollider2D& Box(eng::GameObject& obj, const ObjectDef& row, bool trigger);
/// The row's zone on `obj` (always a trigger).
eng::BoxCollider2D& Zone(eng::GameObject& obj, const ObjectDef& row);
/// A child object named `name` at the object's origin.
eng::GameObject& Child(eng::GameObject& parent, std::string_view name, std::string_view tag = "Untagged");

}  // namespace ObjectKit
