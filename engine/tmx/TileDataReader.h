#pragma once
// Decodes a tile layer's <data> into a TileGrid (internal to the loader):
// XML <tile> elements, CSV, or base64 either raw or compressed with zlib,
// gzip or zstd; on infinite maps the <chunk>s, combined into one grid.
//
// Every count is checked against the size the layer needs: too few or too
// many tiles, a stream inflating past the layer, or sizes beyond the
// loader's limits are errors, raised before memory is reserved for them.
#include "engine/tmx/Layer.h"
#include "engine/tmx/XmlReader.h"

namespace eng::tmx {

/// `width`×`height` cells for a fixed-size map (the sizes already checked
/// against the limits); ignored for an infinite one, whose chunks decide.
TileGrid readTileData(Context& c, pugi::xml_node data, int width, int height, bool infinite);

}  // namespace eng::tmx
