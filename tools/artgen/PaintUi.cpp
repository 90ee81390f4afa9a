#include "tools/artgen/Painters.h"

namespace art {

void paintUi(const ArtLibrary&, SpriteBook&) {}

}  // namespace art
