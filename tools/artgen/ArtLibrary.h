#pragma once
// The text sources of the art: palettes, reusable parts and sprites.
//
// File format (".art"), line based; a line whose first visible character is
// '#' is a comment, and " #" starts a trailing comment on header lines:
//
//   palette NAME [: BASE]       one "C RRGGBB[AA]" per line, then "end";
//                               ": BASE" starts from a copy of BASE
//   defaults key=value ...      header options for the rest of the file
//   part NAME [options]         a grid that is only stamped into others
//   sprite NAME [options]       a sprite that is emitted
//     rows of palette characters (no spaces; '.' is transparent), and/or
//     from NAME                 start from a copy of a sprite or part
//     put NAME X Y [flipx] [flipy]   overlay a part (its '.' cells skipped)
//     rect X Y W H C            fill a rectangle with character C
//     shift DX DY | flipx | flipy | outline C | recolor A B [A B ...]
//   end
//   swap FROM TO palette=P      every sprite named FROM... again as TO...,
//                               drawn with palette P (a palette swap)
//
// Options: palette=NAME, pivot=X,Y (0..1, y from the bottom), size=WxH,
// border=L,T,R,B (nine-slice, pixels).
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/CharGrid.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Sprite.h"

namespace art {

class ArtParser;

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Palette = std::map<char, Rgba>;

class ArtLibrary {
 public:
  /// Parses one file; throws ArtError naming file and line on any mistake.
  void parse(const std::string& text, const std::string& fileName);
  /// Applies the swaps and adds every sprite to the book.
  void render(SpriteBook& book) const;

  const Palette& palette(const std::string& name) const;
  /// Colour of character c in a palette; throws ArtError when absent.
  Rgba color(const std::string& paletteName, char c) const;
  /// A part or sprite grid by name.
  const CharGrid& grid(const std::string& name) const;
  /// Draws a grid with a palette ('.' stays transparent).
  Image draw(const CharGrid& grid, const std::string& paletteName) const;

 private:
  struct Def {
    CharGrid grid;
    std::string palette;
    float pivotX = 0.5f, pivotY = 0.5f;
    std::array<int, 4> border{};
    bool emit = false;
    std::string where;
  };
  struct Swap {
    std::string from, to, palette, where;
  };
  std::map<std::string, Palette> palettes_;
  std::map<std::string, Def> defs_;
  std::vector<std::string> order_;
  std::vector<Swap> swaps_;

  const Def& def(const std::string& name, const ArtParser& at) const;

  friend class ArtParser;
};

}  // namespace art
