#pragma once
// Reads a <properties> element into Properties (internal to the loader).
#include "engine/tmx/Property.h"
#include "engine/tmx/XmlReader.h"

namespace eng::tmx {

/// The properties of `owner` (its <properties> child); empty when it has none.
Properties readProperties(Context& c, pugi::xml_node owner, int depth = 0);

/// Adds `extra` to `base`, replacing members of the same name (an object's
/// own properties over its template's).
void mergeProperties(Properties& base, Properties extra);

}  // namespace eng::tmx
