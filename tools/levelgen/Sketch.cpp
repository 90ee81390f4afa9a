/*
 * Reads the sketch text line by line into a Sketch and stops at the first Failure thrown, which
 * parseSketch turns into an error text. Parser keeps a flat list of lines and a cursor, next_: an
 * include puts its lines in at the cursor, and grid and stamp blocks move the cursor past their
 * rows. Symbols are checked and stamps written only after the last line, since both need the whole
 * legend. Line numbers count in the spliced list until where() maps them back to a file and its
 * line.
 */
#include "tools/levelgen/Sketch.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace levelgen {
namespace {

struct Failure {
  int line;
  std::string message;
};

// One final newline is dropped, so "a\nb\n" gives two lines and not a third, empty one. The result
// has at least one line, as empty text gives a single empty line. A '\r' before the newline goes
// too, so files with Windows line ends parse alike.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool isBlankOrComment(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

bool isEmptyCell(char c) { return c == '.' || c == ' '; }

float number(const std::string& text, int line, const std::string& key) {
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so "1.5x" fails. The finite check is needed because from_chars
  // also accepts "inf" and "nan".
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw Failure{line, eng::cat(key, "=", text, " is not a number")};
  return v;
}

std::optional<ItemKind> kindOf(const std::string& word) {
  if (word == "tile") return ItemKind::Tile;
  if (word == "solid") return ItemKind::Solid;
  if (word == "ground") return ItemKind::Ground;
  if (word == "object") return ItemKind::Object;
  if (word == "area") return ItemKind::Area;
  if (word == "stamp") return ItemKind::Stamp;
  return std::nullopt;
}

void applyOption(Item& item, const std::string& option, int line) {
  // Splits at the first '=', so "1=a=b" sets property 1 to "a=b".
  const std::size_t eq = option.find('=');
  if (eq == std::string::npos || eq == 0) throw Failure{line, eng::cat("'", option, "' is not key=value")};
  const std::string key = option.substr(0, eq), value = option.substr(eq + 1);
  // Only the properties refuse a second value; for name, dx, dy, w and h the last one given wins.
  if (key == "1" || key == "2") {
    for (const auto& [k, v] : item.properties)
      if (k == key) throw Failure{line, eng::cat("property ", key, " given twice")};
    item.properties.emplace_back(key, value);
  } else if (key == "name") {
    item.objectName = value;
  } else if (key == "dx" || key == "dy" || key == "w" || key == "h") {
    const float v = number(value, line, key);
    if ((key == "w" || key == "h") && v <= 0) throw Failure{line, eng::cat(key, " must be above 0")};
    (key == "dx" ? item.dx : key == "dy" ? item.dy : key == "w" ? item.w : item.h) = v;
  } else {
    throw Failure{line, eng::cat("unknown option '", key, "'")};
  }
}

// Takes the words between two "+" signs: kind, name, then options. A "+" at the start or end of a
// line, or two in a row, leaves no words and is reported as an empty item.
Item parseItem(const std::vector<std::string>& tokens, int line) {
  if (tokens.empty()) throw Failure{line, "empty item"};
  const std::optional<ItemKind> kind = kindOf(tokens[0]);
  if (!kind) throw Failure{line, eng::cat("unknown item kind '", tokens[0], "'")};
  if (tokens.size() < 2) throw Failure{line, eng::cat("'", tokens[0], "' needs a name")};
  Item item;
  item.kind = *kind;
  item.name = tokens[1];
  const bool placesObject = *kind == ItemKind::Object || *kind == ItemKind::Area;
  if (*kind == ItemKind::Stamp && tokens.size() > 2)
    throw Failure{line, eng::cat("'stamp' takes only a name ('", tokens[2], "')")};
  if (!placesObject && tokens.size() > 2)
    throw Failure{line, eng::cat("'", tokens[0], "' takes no options ('", tokens[2], "')")};
  for (std::size_t i = 2; i < tokens.size(); ++i) applyOption(item, tokens[i], line);
  // Sorting puts "1" ahead of "2" however they were written, which the check of front() below
  // relies on. "object coins 2=b 1=a" is named "a" unless name= gives something else.
  std::sort(item.properties.begin(), item.properties.end());
  if (item.objectName.empty() && !item.properties.empty() && item.properties.front().first == "1")
    item.objectName = item.properties.front().second;
  return item;
}

// Expects a line of at least two characters with the symbol first, which run() checks. The entry
// returned has one item or more, so other code may read items.front() without a test.
LegendEntry parseLegendLine(const std::string& line, int number) {
  LegendEntry entry;
  entry.symbol = line[0];
  entry.line = number;
  if (isEmptyCell(entry.symbol) || entry.symbol == '#')
    throw Failure{number, eng::cat("'", entry.symbol, "' cannot be a legend symbol")};
  std::vector<std::string> tokens;
  for (const std::string& w : words(line.substr(1))) {
    if (w == "+") {
      entry.items.push_back(parseItem(tokens, number));
      tokens.clear();
    } else {
      tokens.push_back(w);
    }
  }
  // No "+" follows the last item, so it is still waiting in tokens here.
  entry.items.push_back(parseItem(tokens, number));
  // As a stamp stands alone in its entry, looking at the first item is enough to recognise one.
  const bool stamps = std::any_of(entry.items.begin(), entry.items.end(), [](const Item& i) { return i.kind == ItemKind::Stamp; });
  if (stamps && entry.items.size() > 1) throw Failure{number, "a stamp symbol places nothing else"};
  return entry;
}

// Counts all includes of one parse, not their depth. A file that includes itself would otherwise
// add lines without end.
constexpr int kMaxIncludes = 32;
// In a stamp, '.' leaves the grid's cell as it is and ',' empties it.
constexpr char kClearCell = ',';

class Parser {
 public:
  Parser(std::string_view text, const IncludeReader& reader) : lines_(splitLines(text)), reader_(reader) {
    for (std::size_t i = 0; i < lines_.size(); ++i) origins_.push_back({"", static_cast<int>(i) + 1});
  }

  /// Where line `index` (1-based, in the spliced text) came from.
  std::string where(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > origins_.size()) return eng::cat("line ", index);
    const Origin& o = origins_[static_cast<std::size_t>(index) - 1];
    return o.file.empty() ? eng::cat("line ", o.line) : eng::cat(o.file, " line ", o.line);
  }

  Sketch run() {
    bool inLegend = false;
    while (next_ < lines_.size()) {
      const int lineNo = static_cast<int>(next_) + 1;
      // The cursor moves on before the line is handled, so include, grid and stamp start at the
      // line after their own. The line is copied because an include inserts into lines_, which may
      // move its strings.
      const std::string line = lines_[next_++];
      if (isBlankOrComment(line)) continue;
      const std::vector<std::string> w = words(line);
      // An entry has its symbol in the first column and a blank after it. Every keyword is longer
      // than one character, so "c object coins" is read as an entry and "grid" is not.
      if (inLegend && line.size() > 1 && w[0].size() == 1 && (line[1] == ' ' || line[1] == '\t')) {
        addLegend(parseLegendLine(line, lineNo));
        continue;
      }
      // Any other line closes the legend, an include line too, so an included file needs its own
      // "legend" line before its entries. Blank lines and comments were skipped above and leave it
      // open.
      inLegend = false;
      if (w[0] == "legend" && w.size() == 1) {
        inLegend = true;
      } else if (w[0] == "grid" && w.size() == 1) {
        readGrid(lineNo);
      } else if (w[0] == "height" && w.size() == 2) {
        // Grid blocks are joined row by row, so they must all have the same height.
        if (!rowsRead_.empty()) throw Failure{lineNo, "height must come before the first grid"};
        const float h = number(w[1], lineNo, "height");
        if (h < 1 || h > 1000 || h != std::floor(h)) throw Failure{lineNo, eng::cat("height ", w[1], " is not a row count")};
        sketch_.height = static_cast<int>(h);
      } else if (w[0] == "encoding" && w.size() == 2) {
        if (w[1] == "csv") sketch_.encoding = Encoding::Csv;
        else if (w[1] == "base64-zlib") sketch_.encoding = Encoding::Base64Zlib;
        else throw Failure{lineNo, eng::cat("unknown encoding '", w[1], "' (csv or base64-zlib)")};
      } else if (w[0] == "tileset" && w.size() == 2) {
        sketch_.tilesetRef = w[1];
      } else if (w[0] == "include" && w.size() == 2) {
        include(w[1], lineNo);
      } else if (w[0] == "stamp" && w.size() == 2) {
        readStamp(w[1], lineNo);
      } else {
        throw Failure{lineNo, eng::cat("unknown line '", line, "'")};
      }
    }
    if (sketch_.rows.empty()) throw Failure{static_cast<int>(lines_.size()), "no grid"};
    // Waiting for the last line lets the legend follow the grid, and lets a stamp be defined after
    // the cells that use it.
    checkSymbols();
    applyStamps();
    return std::move(sketch_);
  }

 private:
  struct Origin {
    std::string file;  // "" for the sketch itself
    int line;
  };

  // The included file's lines stand in for the include line.
  void include(const std::string& name, int lineNo) {
    if (!reader_) throw Failure{lineNo, eng::cat("cannot include '", name, "' here")};
    if (!isSafeIncludeName(name)) throw Failure{lineNo, eng::cat("'", name, "' must name a file beside the sketch")};
    if (++includes_ > kMaxIncludes) throw Failure{lineNo, eng::cat("more than ", kMaxIncludes, " includes (one includes itself?)")};
    const std::optional<std::string> text = reader_(name);
    if (!text) throw Failure{lineNo, eng::cat("cannot read '", name, "'")};
    std::vector<std::string> added = splitLines(*text);
    std::vector<Origin> from;
    for (std::size_t i = 0; i < added.size(); ++i) from.push_back({name, static_cast<int>(i) + 1});
    // The new lines go right behind the include line, which has already been read, so the main
    // loop meets them next and handles includes within them too. Only unread lines shift, so line
    // numbers already stored in legend entries and rowsRead_ stay right. Both lists must get the
    // same insertion to stay in step.
    const auto at = static_cast<std::ptrdiff_t>(next_);
    lines_.insert(lines_.begin() + at, added.begin(), added.end());
    origins_.insert(origins_.begin() + at, from.begin(), from.end());
  }

  // "stamp NAME", then its rows, then "end".
  void readStamp(const std::string& name, int lineNo) {
    if (sketch_.stamps.count(name)) throw Failure{lineNo, eng::cat("stamp '", name, "' is already defined")};
    std::vector<std::string> rows;
    // Rows are taken as they stand until "end": a blank line is an empty row, and comments or
    // includes are not recognised here.
    while (true) {
      if (next_ >= lines_.size()) throw Failure{lineNo, eng::cat("stamp '", name, "' has no 'end'")};
      std::string row = lines_[next_++];
      // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
      // is erased.
      row.erase(row.find_last_not_of(" \t") + 1);
      if (row == "end") break;
      rows.push_back(row);
    }
    if (rows.empty()) throw Failure{lineNo, eng::cat("stamp '", name, "' is empty")};
    std::size_t width = 0;
    for (const std::string& r : rows) width = std::max(width, r.size());
    // Shorter rows are filled with '.', which leaves the grid alone, so applyStamps can take the
    // width from the first row.
    for (std::string& r : rows) r.resize(width, '.');
    sketch_.stamps[name] = std::move(rows);
  }

  // Writes each stamp over the grid, its bottom-left on the stamp symbol's cell.
  void applyStamps() {
    const std::vector<std::string> grid = sketch_.rows;
    const int height = static_cast<int>(grid.size()), width = sketch_.width();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const LegendEntry* e = sketch_.at(x, y);
        if (!e || e->items.front().kind != ItemKind::Stamp) continue;
        const auto it = sketch_.stamps.find(e->items.front().name);
        if (it == sketch_.stamps.end())
          throw Failure{e->line, eng::cat("no stamp named '", e->items.front().name, "'")};
        const std::vector<std::string>& stamp = it->second;
        // A stamp of 3 rows on a symbol at y 14 covers rows 12 to 14. It reaches only up and to
        // the right of its symbol, so the top and right edges are the ones to check.
        const int top = y - static_cast<int>(stamp.size()) + 1;
        if (top < 0 || x + static_cast<int>(stamp.front().size()) > width)
          throw Failure{e->line, eng::cat("stamp '", it->first, "' at tile x ", x, " runs off the grid")};
        // The symbol goes first, so a stamp with '.' in its bottom-left corner leaves an empty
        // cell there and not the stamp symbol.
        sketch_.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '.';
        for (std::size_t r = 0; r < stamp.size(); ++r)
          for (std::size_t c = 0; c < stamp[r].size(); ++c) {
            const char ch = stamp[r][c];
            if (isEmptyCell(ch)) continue;
            const std::size_t gy = static_cast<std::size_t>(top) + r, gx = static_cast<std::size_t>(x) + c;
            if (ch == kClearCell) {
              sketch_.rows[gy][gx] = '.';
              continue;
            }
            // checkSymbols looks only at grid rows, so a stamp's characters are checked here, when
            // it is placed. The error gives the legend line of the stamp symbol.
            const auto found = sketch_.legend.find(ch);
            if (found == sketch_.legend.end())
              throw Failure{e->line, eng::cat("stamp '", it->first, "': '", ch, "' is not in the legend")};
            if (found->second.items.front().kind == ItemKind::Stamp)
              throw Failure{e->line, eng::cat("stamp '", it->first, "' holds another stamp ('", ch, "')")};
            sketch_.rows[gy][gx] = ch;
          }
      }
    }
  }

  // Sketch and included files share one set of symbols; where() names the file of the earlier
  // definition, which may differ from this one's.
  void addLegend(LegendEntry entry) {
    if (sketch_.legend.count(entry.symbol))
      throw Failure{entry.line, eng::cat("'", entry.symbol, "' is already defined on ", where(sketch_.legend[entry.symbol].line))};
    sketch_.legend[entry.symbol] = std::move(entry);
  }

  // Reads one block of `height` rows and appends it to the right of the grid.
  void readGrid(int gridLine) {
    const std::size_t h = static_cast<std::size_t>(sketch_.height);
    // Rows are counted, not ended by a marker, so blank lines and lines starting with '#' inside
    // the block count as rows too.
    if (next_ + h > lines_.size())
      throw Failure{gridLine, eng::cat("grid needs ", h, " rows, the file ends after ", lines_.size() - next_)};
    std::vector<std::string> block(lines_.begin() + static_cast<std::ptrdiff_t>(next_),
                                   lines_.begin() + static_cast<std::ptrdiff_t>(next_ + h));
    std::size_t width = 0;
    for (std::string& row : block) {
      row.erase(row.find_last_not_of(" \t") + 1);
      width = std::max(width, row.size());
    }
    if (sketch_.rows.empty()) sketch_.rows.assign(h, "");
    for (std::size_t r = 0; r < h; ++r) {
      // Padding to the block's widest row keeps all grid rows the same length, so the next block
      // starts at one column throughout. Trailing blanks were cut and don't widen a block, but a
      // trailing '.' does.
      block[r].resize(width, '.');
      // Must come before the append, while the row's length is still the block's first tile x:
      // after a block 40 wide, the next starts at 40.
      rowsRead_.push_back({static_cast<int>(next_ + r) + 1, static_cast<int>(sketch_.rows[r].size())});
      sketch_.rows[r] += block[r];
    }
    next_ += h;
  }

  // Reads the original lines rather than the joined rows, so the message can give both positions:
  // the fifth character of a block that starts at tile 40 is column 5, tile x 44.
  void checkSymbols() const {
    for (const auto& [line, startColumn] : rowsRead_) {
      const std::string& text = lines_[static_cast<std::size_t>(line) - 1];
      for (std::size_t c = 0; c < text.size(); ++c)
        if (!isEmptyCell(text[c]) && !sketch_.legend.count(text[c]))
          throw Failure{line, eng::cat("'", text[c], "' is not in the legend (column ", c + 1, ", tile x ",
                                       startColumn + static_cast<int>(c), ")")};
    }
  }

  struct RowSource {
    int line;         // 1-based line in the file
    int startColumn;  // tile x of the row's first character
  };

  std::vector<std::string> lines_;
  // One entry per line of lines_, at the same index.
  std::vector<Origin> origins_;
  // Only a reference, so the caller's reader must outlive the parser.
  const IncludeReader& reader_;
  int includes_ = 0;
  std::size_t next_ = 0;
  Sketch sketch_;
  std::vector<RowSource> rowsRead_;
};

}  // namespace

// A position outside the grid gives null just like an empty cell, so neighbours can be looked up
// without a range check. Relies on all rows being as long as the first.
const LegendEntry* Sketch::at(int x, int y) const {
  if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 || x >= width()) return nullptr;
  const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  const auto it = legend.find(c);
  return it == legend.end() ? nullptr : &it->second;
}

SketchResult parseSketch(std::string_view text, const IncludeReader& reader) {
  SketchResult result;
  // Made outside the try block because the handler still needs its where() to turn the failing
  // line into a file and line.
  Parser parser(text, reader);
  try {
    result.sketch = parser.run();
  } catch (const Failure& f) {
    result.error = eng::cat(parser.where(f.line), ": ", f.message);
  }
  return result;
}

bool isSafeIncludeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash yield one last, empty part, so "a/" is refused like "a//b". Only
  // whole parts are compared: "a/../b" fails, while "sub/x.legend" and "..x" pass.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace levelgen
