/*
 * Turns .art text into finished sprites in two phases. ArtLibrary::parse hands each file to a
 * fresh ArtParser, which walks its lines and stores palettes, grids and swaps in the library;
 * ArtLibrary::render later colours the stored grids and fills the book. Names used by a palette
 * base, 'from' or 'put' are resolved while parsing, so their source has to stand earlier, in the
 * same file or one parsed before. The palettes of sprites and swaps are looked up only at render
 * time. Mistakes end the run as an ArtError.
 */
#include "tools/artgen/ArtLibrary.h"

#include <sstream>

#include "engine/core/Log.h"

namespace art {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) {
    // A word that starts with '#' ends the line, so '#' cannot be given as the character of rect,
    // outline or recolor.
    if (w[0] == '#') break;
    out.push_back(w);
  }
  return out;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Matches a whole first word only: "end" and "put a 1 2" are commands, while "ends" is a grid row.
// A row spelled exactly like a command word is taken as the command.
bool isCommand(const std::string& line) {
  static const char* kWords[] = {"from", "put", "rect", "shift", "flipx", "flipy", "outline", "recolor", "end"};
  for (const char* w : kWords) {
    std::string k(w);
    if (line == k || line.rfind(k + " ", 0) == 0) return true;
  }
  return false;
}

}  // namespace

// Reads one file line by line; a small state machine over the block kinds.
class ArtParser {
 public:
  ArtParser(ArtLibrary& lib, const std::string& file) : lib_(lib), file_(file) {}

  void run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      std::string l = trim(raw);
      if (l.empty() || l[0] == '#') continue;
      auto w = words(l);
      // parsePalette and parseDef read on from the same stream up to their "end", so this loop
      // sees only block headers and one-line blocks.
      if (w[0] == "palette") parsePalette(in, w);
      else if (w[0] == "defaults") defaults_ = options(w, 1, defaults_);
      else if (w[0] == "sprite" || w[0] == "part") parseDef(in, w);
      else if (w[0] == "swap") parseSwap(w);
      else fail("unknown block '" + w[0] + "'");
    }
  }

 private:
  struct Options {
    std::string palette;
    float pivotX = 0.5f, pivotY = 0.5f;
    int w = 0, h = 0;
    std::array<int, 4> border{};
  };

  [[noreturn]] void fail(const std::string& what) const {
    throw ArtError(eng::cat(file_, ":", line_, ": ", what));
  }
  std::string where() const { return eng::cat(file_, ":", line_); }

  int number(const std::string& s) const {
    try {
      // stoi stops at the first character it cannot use: for "12x" it returns 12 with used at 2 of
      // 3, which is refused here. Its own exceptions are logic_errors, whereas the ArtError from
      // fail is a runtime_error and passes through the catch.
      size_t used = 0;
      int v = std::stoi(s, &used);
      if (used != s.size()) fail("not a number: " + s);
      return v;
    } catch (const std::logic_error&) {
      fail("not a number: " + s);
    }
  }

  // Works on a copy of the options passed in, so keys on the header override the file's defaults
  // one by one and the rest carry over.
  Options options(const std::vector<std::string>& w, size_t from, Options o) const {
    for (size_t i = from; i < w.size(); ++i) {
      size_t eq = w[i].find('=');
      if (eq == std::string::npos) fail("expected key=value, got " + w[i]);
      std::string key = w[i].substr(0, eq), val = w[i].substr(eq + 1);
      if (key == "palette") {
        o.palette = val;
      } else if (key == "pivot") {
        if (std::sscanf(val.c_str(), "%f,%f", &o.pivotX, &o.pivotY) != 2) fail("pivot=X,Y expected");
      } else if (key == "size") {
        if (std::sscanf(val.c_str(), "%dx%d", &o.w, &o.h) != 2) fail("size=WxH expected");
      } else if (key == "border") {
        auto& b = o.border;
        if (std::sscanf(val.c_str(), "%d,%d,%d,%d", &b[0], &b[1], &b[2], &b[3]) != 4) fail("border=L,T,R,B expected");
      } else {
        fail("unknown option " + key);
      }
    }
    return o;
  }

  void parsePalette(std::istream& in, const std::vector<std::string>& w) {
    if (w.size() != 2 && !(w.size() == 4 && w[2] == ":")) fail("palette NAME [: BASE]");
    Palette p;
    // A copy, so entries added or replaced below leave the base palette as it was.
    if (w.size() == 4) p = lib_.palette(w[3]);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      std::string l = trim(raw);
      if (l.empty() || l[0] == '#') continue;
      auto e = words(l);
      if (e[0] == "end") {
        // Stored only at "end"; a later palette of the same name replaces the earlier one.
        lib_.palettes_[w[1]] = p;
        return;
      }
      Rgba c;
      if (e.size() < 2 || e[0].size() != 1 || !parseHex(e[1], c)) fail("palette entry 'C RRGGBB' expected");
      if (e[0][0] == CharGrid::kClear) fail("'.' is always transparent");
      p[e[0][0]] = c;
    }
    fail("palette without end");
  }

  void parseDef(std::istream& in, const std::vector<std::string>& w) {
    if (w.size() < 2) fail("name expected");
    ArtLibrary::Def d;
    Options o = options(w, 2, defaults_);
    d.emit = w[0] == "sprite";
    d.where = where();
    std::vector<std::string> rows;
    bool haveBase = false;
    // Builds the block's grid the first time a command needs it, from the collected rows or else
    // as a clear grid of the given size. Later calls return the same grid, and haveBase then bars
    // further rows.
    auto base = [&]() -> CharGrid& {
      if (!haveBase) {
        if (!rows.empty()) {
          if (!CharGrid::fromRows(rows, d.grid)) fail("grid rows differ in length");
          if (o.w && (d.grid.width() != o.w || d.grid.height() != o.h)) {
            // Rows are set into the top left corner of the declared size: 10x12 rows with
            // size=16x16 leave 6 clear columns on the right and 4 clear rows below. Cells beyond
            // the size are dropped.
            CharGrid sized(o.w, o.h);
            sized.overlay(d.grid, 0, 0);
            d.grid = sized;
          }
          rows.clear();
        } else if (o.w) {
          d.grid = CharGrid(o.w, o.h);
        } else {
          fail("size= or grid rows needed before commands");
        }
        haveBase = true;
      }
      return d.grid;
    };
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      std::string l = trim(raw);
      if (l.empty() || l[0] == '#') continue;
      if (!isCommand(l)) {
        if (haveBase) fail("grid rows must come before commands");
        rows.push_back(l);
        continue;
      }
      auto c = words(l);
      if (c[0] == "end") {
        // A block with only rows or only a size has run no command yet, so its grid is made here.
        base();
        d.palette = o.palette;
        d.pivotX = o.pivotX;
        d.pivotY = o.pivotY;
        d.border = o.border;
        if (d.emit && d.palette.empty()) fail("sprite without palette");
        // Parts and sprites share one set of names across all files parsed into the library.
        if (lib_.defs_.count(w[1])) fail("defined twice: " + w[1]);
        lib_.defs_[w[1]] = d;
        lib_.order_.push_back(w[1]);
        return;
      }
      if (c[0] == "from") {
        if (haveBase || !rows.empty()) fail("'from' must come first");
        if (c.size() != 2) fail("from NAME");
        const auto& src = lib_.def(c[1], *this);
        d.grid = src.grid;
        // The source's palette is taken over unless the header names one that differs from the
        // file default. Pivot and border are not inherited; they come from this block's own
        // options.
        if (o.palette.empty() || o.palette == defaults_.palette) o.palette = src.palette.empty() ? o.palette : src.palette;
        haveBase = true;
        continue;
      }
      CharGrid& g = base();
      if (c[0] == "put") {
        if (c.size() < 4) fail("put NAME X Y [flipx] [flipy]");
        // A copy, so the flips below leave the stored part unchanged.
        CharGrid part = lib_.def(c[1], *this).grid;
        for (size_t i = 4; i < c.size(); ++i) {
          if (c[i] == "flipx") part = part.flippedX();
          else if (c[i] == "flipy") part = part.flippedY();
          else fail("unknown put flag " + c[i]);
        }
        g.overlay(part, number(c[2]), number(c[3]));
      } else if (c[0] == "rect") {
        if (c.size() != 6 || c[5].size() != 1) fail("rect X Y W H C");
        int x = number(c[1]), y = number(c[2]), rw = number(c[3]), rh = number(c[4]);
        // Cells outside the grid are ignored by set, so a rectangle may hang over an edge; filling
        // with '.' clears cells.
        for (int j = y; j < y + rh; ++j)
          for (int i = x; i < x + rw; ++i) g.set(i, j, c[5][0]);
      } else if (c[0] == "shift") {
        if (c.size() != 3) fail("shift DX DY");
        g.shift(number(c[1]), number(c[2]));
      } else if (c[0] == "flipx") {
        g = g.flippedX();
      } else if (c[0] == "flipy") {
        g = g.flippedY();
      } else if (c[0] == "outline") {
        if (c.size() != 2 || c[1].size() != 1) fail("outline C");
        g.outline(c[1][0]);
      } else if (c[0] == "recolor") {
        if (c.size() < 3 || c.size() % 2 == 0) fail("recolor A B [A B ...]");
        // Pairs run one after the other on the same grid, so "recolor A B B C" turns A into C as
        // well.
        for (size_t i = 1; i + 1 < c.size(); i += 2) {
          if (c[i].size() != 1 || c[i + 1].size() != 1) fail("recolor takes single characters");
          g.recolor(c[i][0], c[i + 1][0]);
        }
      }
    }
    fail("block without end");
  }

  void parseSwap(const std::vector<std::string>& w) {
    // Starts from empty options rather than the file defaults, so the palette has to be written on
    // the swap line itself. With fewer than four words the loop in options does nothing and the
    // size check reports the mistake.
    Options o = options(w, 3, Options{});
    if (w.size() != 4 || o.palette.empty()) fail("swap FROM TO palette=P");
    lib_.swaps_.push_back({w[1], w[2], o.palette, where()});
  }

 public:
  ArtLibrary& lib_;
  std::string file_;
  // Advanced by each loop that reads a line, in run, parsePalette and parseDef, so that errors
  // point at the line last read.
  int line_ = 0;
  Options defaults_;
};

void ArtLibrary::parse(const std::string& text, const std::string& fileName) {
  ArtParser(*this, fileName).run(text);
}

// Lookup for use during parsing; the parser is passed in only to put its file and current line
// into the error.
const ArtLibrary::Def& ArtLibrary::def(const std::string& name, const ArtParser& p) const {
  auto it = defs_.find(name);
  if (it == defs_.end()) throw ArtError(eng::cat(p.file_, ":", p.line_, ": no part or sprite named ", name));
  return it->second;
}

const Palette& ArtLibrary::palette(const std::string& name) const {
  auto it = palettes_.find(name);
  if (it == palettes_.end()) throw ArtError("no palette named " + name);
  return it->second;
}

Rgba ArtLibrary::color(const std::string& paletteName, char c) const {
  const Palette& p = palette(paletteName);
  auto it = p.find(c);
  if (it == p.end()) throw ArtError(eng::cat("palette ", paletteName, " has no '", c, "'"));
  return it->second;
}

const CharGrid& ArtLibrary::grid(const std::string& name) const {
  auto it = defs_.find(name);
  if (it == defs_.end()) throw ArtError("no part or sprite named " + name);
  return it->second.grid;
}

// The image has the grid's size, one pixel per cell. Clear cells are skipped before the lookup, so
// a palette needs no entry for '.'.
Image ArtLibrary::draw(const CharGrid& g, const std::string& paletteName) const {
  const Palette& p = palette(paletteName);
  Image img(g.width(), g.height());
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      char c = g.at(x, y);
      if (c == CharGrid::kClear) continue;
      auto it = p.find(c);
      if (it == p.end()) throw ArtError(eng::cat("palette ", paletteName, " has no '", c, "'"));
      img.set(x, y, it->second);
    }
  return img;
}

void ArtLibrary::render(SpriteBook& book) const {
  auto emit = [&](const std::string& name, const Def& d, const std::string& pal) {
    Image img;
    try {
      img = draw(d.grid, pal);
    } catch (const ArtError& e) {
      // draw knows only the palette and the character, so the place of the definition and the
      // sprite's name are added here.
      throw ArtError(eng::cat(d.where, ": ", name, ": ", e.what()));
    }
    Sprite& s = book.add(name, std::move(img), d.pivotX, d.pivotY);
    s.border = d.border;
  };
  // Follows order_, the order of definition, because defs_ is sorted by name. Parts are stored
  // there too but not emitted.
  for (const std::string& name : order_) {
    const Def& d = defs_.at(name);
    if (d.emit) emit(name, d, d.palette);
  }
  // Swaps run over the sprites of all parsed files. With from "hero/" and to "red/", "hero/walk"
  // is drawn again as "red/walk". The new names never enter order_, so one swap cannot feed
  // another.
  for (const Swap& sw : swaps_) {
    int count = 0;
    for (const std::string& name : order_) {
      const Def& d = defs_.at(name);
      if (!d.emit || name.rfind(sw.from, 0) != 0) continue;
      emit(sw.to + name.substr(sw.from.size()), d, sw.palette);
      ++count;
    }
    if (count == 0) throw ArtError(sw.where + ": swap matched no sprite: " + sw.from);
  }
}

}  // namespace art
