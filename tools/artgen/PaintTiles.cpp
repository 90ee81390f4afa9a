#include "tools/artgen/Painters.h"

namespace art {

void paintTiles(const ArtLibrary&, SpriteBook&) {}

}  // namespace art
