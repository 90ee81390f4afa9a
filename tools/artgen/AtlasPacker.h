#pragma once
// Packs atlas sprites onto texture pages of at most 2048x2048, each page
// no larger than what it holds.
//
// A boss's sprites get a page of their own: only the castle it guards
// draws them, and a page reaches the graphics device (and costs its
// memory) only once something on it is drawn. Everything else shares the
// first pages.
//
// Skyline packing, tallest first: each sprite goes where its top ends
// lowest, leftmost on a tie. The page width is chosen by trying widths and
// keeping the one that gives the smallest page, and the page is cut to the
// sprites' extent (no rounding to powers of two: every renderer we draw
// with takes any size without mipmaps). Every sprite gets a one-pixel copy
// of its own edge (extrusion) and a further transparent gap, so nearest
// and even linear sampling at the sprite's border never picks up a
// neighbour.
#include <string>
#include <vector>

#include "tools/artgen/Image.h"
#include "tools/artgen/Sprite.h"

namespace art {

struct Placement {
  std::string name;
  int page = 0, x = 0, y = 0, w = 0, h = 0;
};

struct PackedAtlas {
  std::vector<Image> pages;
  std::vector<Placement> placements;  // sorted by name
};

constexpr int kMaxPageSize = 2048;
constexpr int kExtrude = 1;
constexpr int kGap = 2;

/// The page group of a sprite: "boss/boss3" for the third boss's sprites,
/// "" for the shared pages.
std::string pageGroup(const std::string& name);

/// Packs every sprite of the book whose target is Atlas, group by group
/// (the shared group first). Throws when one sprite alone does not fit a page.
PackedAtlas packAtlas(const SpriteBook& book);

}  // namespace art
