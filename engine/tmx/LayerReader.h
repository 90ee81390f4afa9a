#pragma once
// Reads the layer tree of a map (internal to the loader): tile layers,
// object layers, image layers and nested groups, checking every tile id
// against the map's tilesets.
#include "engine/tmx/Layer.h"
#include "engine/tmx/XmlReader.h"

#include <vector>

namespace eng::tmx {

struct Map;

/// Appends the layers among the children of `parent` (the <map> or a
/// <group>) to `out`, in file order. `map` must already hold its size and
/// tilesets. `depth` counts the groups around `parent`.
void readLayers(Context& c, pugi::xml_node parent, const Map& map, const EffectiveLook& around, int depth,
                std::vector<Layer>& out);

}  // namespace eng::tmx
