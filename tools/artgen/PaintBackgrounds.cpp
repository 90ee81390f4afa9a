#include "tools/artgen/Painters.h"

namespace art {

void paintBackgrounds(const ArtLibrary&, SpriteBook&) {}

}  // namespace art
