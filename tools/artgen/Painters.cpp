/*
 * Fills one book in sequence, since paintUi looks up player and background sprites and throws if
 * they are missing.
 */
#include "tools/artgen/Painters.h"

namespace art {

void runPainters(const ArtLibrary& lib, SpriteBook& book) {
  paintPlayer(lib, book);
  paintTiles(lib, book);
  paintBackgrounds(lib, book);
  paintEnemies(lib, book);
  paintBosses(lib, book);
  paintItems(lib, book);
  paintUi(lib, book);
  paintLevel(lib, book);
  paintAds(lib, book);
}

}  // namespace art
