/*
 * Builds the JSON index from two sources. Atlas placements supply pages, sprite rectangles and
 * frame sets, while the book supplies pivots and borders and is walked again for backgrounds,
 * icons and tile ids. Insertion order is kept, and the maps are sorted, so equal input gives equal
 * text.
 */
#include "tools/artgen/SpriteIndex.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>

namespace art {

namespace {

// Four decimals, printed without float noise (0.1 rather than 0.10000000149).
double tidy(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

// Cuts at the first slash only, so "a/b/c" becomes "b/c". Names of one target must still differ
// after the cut, or the later entry replaces the earlier one in the index.
std::string leaf(const std::string& name) {
  size_t slash = name.find('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// "enemy/snail/walk_12" -> ("enemy/snail/walk", 12); false without a number.
bool splitFrame(const std::string& name, std::string& set, int& index) {
  size_t us = name.rfind('_');
  // Rejects names with no underscore or with nothing after it. The outputs are written only on
  // success.
  if (us == std::string::npos || us + 1 >= name.size()) return false;
  for (size_t i = us + 1; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  set = name.substr(0, us);
  // stoi throws if the digits do not fit an int.
  index = std::stoi(name.substr(us + 1));
  return true;
}

}  // namespace

std::string backgroundFile(const std::string& spriteName) { return "backgrounds/" + leaf(spriteName) + ".png"; }
std::string iconFile(const std::string& spriteName) { return "icons/" + leaf(spriteName) + ".png"; }

std::string writeSpriteIndex(const SpriteBook& book, const PackedAtlas& atlas) {
  using nlohmann::ordered_json;
  ordered_json root;
  root["pixelsPerUnit"] = kPixelsPerUnit;
  ordered_json pages = ordered_json::array();
  for (size_t i = 0; i < atlas.pages.size(); ++i)
    pages.push_back({{"file", "atlas/atlas_" + std::to_string(i) + ".png"},
                     {"w", atlas.pages[i].width()},
                     {"h", atlas.pages[i].height()}});
  root["pages"] = pages;

  ordered_json sprites = ordered_json::object();
  // Keyed by number so that frame 10 comes after frame 9; sorted as text it would come before
  // frame 2.
  std::map<std::string, std::map<int, std::string>> sets;
  for (const Placement& p : atlas.placements) {
    // Each placement must name a sprite in this book, otherwise get throws.
    const Sprite& s = book.get(p.name);
    ordered_json e = {{"page", p.page}, {"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h},
                      {"pivot", {tidy(s.pivotX), tidy(s.pivotY)}}, {"ppu", kPixelsPerUnit}};
    if (s.hasBorder()) e["border"] = s.border;
    sprites[p.name] = e;
    std::string set;
    int index = 0;
    // Names such as "ui/button_a_pressed" have no number and join no set. Gaps in the numbering
    // simply close up in the list.
    if (splitFrame(p.name, set, index)) sets[set][index] = p.name;
  }
  root["sprites"] = sprites;

  ordered_json setJson = ordered_json::object();
  for (const auto& [set, frames] : sets) {
    ordered_json list = ordered_json::array();
    for (const auto& [i, name] : frames) list.push_back(name);
    setJson[set] = list;
  }
  root["sets"] = setJson;

  ordered_json backgrounds = ordered_json::object(), icons = ordered_json::object(), ids = ordered_json::object();
  // Atlas sprites match none of the branches, as they were written from the placements above.
  for (const auto& [name, s] : book.all()) {
    if (s.target == Target::Background)
      backgrounds[leaf(name)] = {{"file", backgroundFile(name)}, {"w", s.image.width()}, {"h", s.image.height()},
                                 {"ppu", kPixelsPerUnit}};
    else if (s.target == Target::Icon)
      icons[leaf(name)] = {{"file", iconFile(name)}, {"w", s.image.width()}, {"h", s.image.height()}};
    else if (s.target == Target::Tileset)
      ids[leaf(name)] = s.tileId;
  }
  root["backgrounds"] = backgrounds;
  root["icons"] = icons;
  root["tiles"] = {{"file", "tiles/wobbleton.tsx"}, {"ids", ids}};
  // Indents by one space and ends the file with a newline.
  return root.dump(1) + "\n";
}

}  // namespace art
