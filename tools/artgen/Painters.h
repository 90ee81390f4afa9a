#pragma once
// The C++ painters: procedural art for what is easier to describe as code
// than as a grid (tiles, backgrounds, bosses, interface panels, icons).
//
// Each painter reads colours from the text palettes (so one palette file
// styles both kinds of art) and adds its sprites to the book.
#include "tools/artgen/ArtLibrary.h"
#include "tools/artgen/Sprite.h"

namespace art {

void paintPlayer(const ArtLibrary& lib, SpriteBook& book);
void paintTiles(const ArtLibrary& lib, SpriteBook& book);
void paintBackgrounds(const ArtLibrary& lib, SpriteBook& book);
void paintEnemies(const ArtLibrary& lib, SpriteBook& book);
void paintBosses(const ArtLibrary& lib, SpriteBook& book);
void paintItems(const ArtLibrary& lib, SpriteBook& book);
void paintUi(const ArtLibrary& lib, SpriteBook& book);
void paintLevel(const ArtLibrary& lib, SpriteBook& book);
/// House ad pictures, composed from the art above (runs last).
void paintAds(const ArtLibrary& lib, SpriteBook& book);

/// Runs every painter in a fixed order.
void runPainters(const ArtLibrary& lib, SpriteBook& book);

}  // namespace art
