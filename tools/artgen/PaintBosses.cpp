#include "tools/artgen/Painters.h"

namespace art {

void paintBosses(const ArtLibrary&, SpriteBook&) {}

}  // namespace art
