#pragma once
// Reads tilesets, embedded in a map or in external .tsx files, and images
// (internal to the loader).
#include "engine/tmx/Tileset.h"
#include "engine/tmx/XmlReader.h"

namespace eng::tmx {

/// Reads a map's <tileset> element: the embedded set, or the external file
/// its `source` names (resolved against the map, inside the root).
Tileset readTileset(Context& mapContext, pugi::xml_node node);

/// Reads an <image> element; the image file must exist. An image without a
/// source (an empty image layer) is allowed and stays empty.
Image readImage(const Context& c, pugi::xml_node node);

}  // namespace eng::tmx
