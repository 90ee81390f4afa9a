#include "tools/artgen/Painters.h"

namespace art {

void paintEnemies(const ArtLibrary&, SpriteBook&) {}

}  // namespace art
