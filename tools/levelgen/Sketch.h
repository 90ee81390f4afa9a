#pragma once
// A level sketch: the readable text a level is drawn in before it becomes a
// TMX map. A grid of characters (one per tile, 15 rows) and a legend saying
// what each character stands for: a picture tile, solid ground, a map
// object, or a rectangle object grown from runs of the character. The
// format is described in assets/levels/README.md.
//
// A legend (and stamps) shared by many sketches lives in a file of its own
// that each sketch includes ("include world1.legend").
//
// Parsing never throws: the first problem is reported with its line number
// ("line 12: 'x' is not in the legend (column 31)"; "common.legend line 3:
// ..." for a line of an included file).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace levelgen {

enum class ItemKind {
  Tile,    // a picture only
  Solid,   // a picture with solid ground under it
  Ground,  // solid ground whose picture is chosen from its neighbours
  Object,  // one map object in the character's cell
  Area,    // one rectangle object per run of the character
  Stamp,   // a named block of cells written over the grid, this cell its bottom-left
};

/// One thing a legend character places.
struct Item {
  ItemKind kind = ItemKind::Tile;
  std::string name;  // tile name, ground area ("world1") or object layer
  std::vector<std::pair<std::string, std::string>> properties;  // "1", "2" in order
  std::string objectName;  // shown in the editor; defaults to property "1"
  float dx = 0, dy = 0;    // offset from the cell's top-left corner, tiles
  float w = 1, h = 1;      // object size in tiles (objects only)
};

struct LegendEntry {
  char symbol = 0;
  int line = 0;  // where it was defined, for later messages
  std::vector<Item> items;
};

enum class Encoding { Csv, Base64Zlib };

struct Sketch {
  int height = 15;
  Encoding encoding = Encoding::Csv;
  std::string tilesetRef = "../tiles/wobbleton.tsx";
  std::map<char, LegendEntry> legend;
  /// Named blocks of cells (rows top to bottom) that a `stamp` item writes.
  std::map<std::string, std::vector<std::string>> stamps;
  /// The grid, row 0 at the top; every row has the same length. Blocks are
  /// joined left to right; '.' and ' ' are empty cells.
  std::vector<std::string> rows;

  int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  /// The legend entry of the cell, or null for an empty cell.
  const LegendEntry* at(int x, int y) const;
};

struct SketchResult {
  std::optional<Sketch> sketch;
  std::string error;  // "line N: ..." on failure
  explicit operator bool() const { return sketch.has_value(); }
};

/// Gives the text of a file named by an `include` line, or nothing when it
/// cannot be read.
using IncludeReader = std::function<std::optional<std::string>(const std::string& name)>;

/// Parses a sketch; `include` lines are read through `reader` (without one
/// they are an error). Stamps are written over the grid before it returns.
SketchResult parseSketch(std::string_view text, const IncludeReader& reader = {});

/// Whether an include name stays inside the sketch's folder: relative, no
/// "..", no backslash.
bool isSafeIncludeName(const std::string& name);

}  // namespace levelgen
