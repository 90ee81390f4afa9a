/*
 * Turns text into filled squares on an image. Each character is looked up as a string of 15 cells,
 * and drawText walks those cells and paints the inked ones at the wanted scale. There is no line
 * breaking or kerning.
 */
#include "tools/artgen/PixelFont.h"

#include <cctype>
#include <cstring>

namespace art {

namespace {

// Rows top to bottom, three cells each; '#' is ink.
const char* glyph(char c) {
  // The cast matters because toupper is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  switch (std::toupper(static_cast<unsigned char>(c))) {
    // Read in threes, this is .#. then #.# then ### then #.# and #.#.
    case 'A': return ".#.#.#####.##.#";
    case 'B': return "##.#.###.#.###.";
    case 'C': return ".###..#..#...##";
    case 'D': return "##.#.##.##.###.";
    case 'E': return "####..##.#..###";
    case 'F': return "####..##.#..#..";
    case 'G': return ".###..#.##.#.##";
    case 'H': return "#.##.####.##.##";
    case 'I': return "###.#..#..#.###";
    case 'J': return "..#..#..##.#.#.";
    case 'K': return "#.##.###.#.##.#";
    case 'L': return "#..#..#..#..###";
    case 'M': return "#.#####.##.##.#";
    case 'N': return "##.#.##.##.##.#";
    case 'O': return ".#.#.##.##.#.#.";
    case 'P': return "##.#.###.#..#..";
    case 'Q': return ".#.#.##.##.#.##";
    case 'R': return "##.#.###.#.##.#";
    case 'S': return ".###...#...###.";
    case 'T': return "###.#..#..#..#.";
    case 'U': return "#.##.##.##.####";
    case 'V': return "#.##.##.##.#.#.";
    case 'W': return "#.##.##.######.";
    case 'X': return "#.##.#.#.#.##.#";
    case 'Y': return "#.##.#.#..#..#.";
    case 'Z': return "###..#.#.#..###";
    // The same cells as the letter O, so the two look identical on a sheet.
    case '0': return ".#.#.##.##.#.#.";
    case '1': return ".#.##..#..#.###";
    case '2': return "##...#.#.#..###";
    case '3': return "##...#.#...###.";
    case '4': return "#.##.####..#..#";
    case '5': return "####..##...###.";
    case '6': return ".###..##.#.#.#.";
    case '7': return "###..#.#..#..#.";
    case '8': return ".#.#.#.#.#.#.#.";
    case '9': return ".#.#.#.##..###.";
    case '/': return "..#..#.#.#..#..";
    case '_': return "............###";
    case '-': return "......###......";
    case '.': return ".............#.";
    case ':': return "....#.....#....";
    case '(': return ".#.#..#..#...#.";
    case ')': return ".#...#..#..#.#.";
    case ' ': return "...............";
    default: return "####.##.##.####";
  }
}

}  // namespace

// Counts the blank column after the last character too: "AB" at scale 2 gives 16, though its ink
// spans 14. Empty text gives 0.
int textWidth(std::string_view text, int scale) { return static_cast<int>(text.size()) * 4 * scale; }

void drawText(Image& img, int x, int y, std::string_view text, Rgba color, int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char* g = glyph(text[i]);
    size_t n = std::strlen(g);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        size_t k = static_cast<size_t>(row * 3 + col);
        // Cells beyond the end of a glyph string count as blank, so a short entry is never read
        // out of bounds.
        if (k >= n || g[k] != '#') continue;
        // For the third character, i = 2, with col = 1 and scale = 2, the square starts at x + (8
        // + 1) * 2 = x + 18.
        img.fillRect(x + (static_cast<int>(i) * 4 + col) * scale, y + row * scale, scale, scale, color);
      }
  }
}

}  // namespace art
