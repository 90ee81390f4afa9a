#pragma once
// FontCache: TrueType fonts opened once per file and pixel size, closed
// at exit. Starts SDL_ttf on first use.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// The game's label font (Debian package fonts-dejavu-core).
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// The font at this pixel size, drawing glyph outlines `outline` pixels
/// thick when that is above 0; nullptr (logged once) when it cannot be opened.
TTF_Font* fontFor(const std::string& path, int pixelSize, int outline = 0);

}  // namespace eng
