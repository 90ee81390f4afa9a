#include "tools/artgen/Painters.h"

namespace art {

void paintItems(const ArtLibrary&, SpriteBook&) {}

}  // namespace art
