#pragma once
// Reads a <properties> element into Properties (internal to the loader).
#include "engine/tmx/Property.h"
#include "engine/tmx/XmlReader.h"

namespace eng::tmx {

/// The properties of `owner` (every <properties> child, each read once, in
/// order); empty when it has none. Counts against Limits::maxProperties.
Properties readProperties(Context& c, pugi::xml_node owner, int depth = 0);

/// Adds `extra` to `base`'s own list, replacing members of the same name;
/// linear in both sizes.
void mergeProperties(Properties& base, Properties extra);

}  // namespace eng::tmx
