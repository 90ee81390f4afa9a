/*
 * Decodes a PNG to 8-bit RGBA and hands it on in bands of rows, so a picture that is not
 * interlaced need not be in memory whole. start() gets the size first and may refuse; band() then
 * gets the strips from the top, in one buffer that the next strip overwrites.
 */
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/render/PngFile.h"

namespace eng {
namespace {

// libpng requires that an error handler does not return, so the message is copied out before the
// jump to the setjmp in ReadPngBands.
void onPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool ReadPngBands(const std::string& path, const std::function<bool(int width, int height)>& start,
                  const std::function<void(int y, int rows, const std::uint8_t* rgba, int pitch)>& band,
                  std::string& error, int bandRows) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Everything the jump may skip past is made before it.
  std::vector<std::uint8_t> rows;
  std::vector<png_bytep> pointers;
  bool ok = false;
  // A libpng error returns here with a nonzero value, which skips to the cleanup with ok still
  // false.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    // Whatever the colour type: 8-bit R, G, B, A.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Takes effect only where there is no alpha yet, making those pixels opaque and four bytes
    // wide.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // An interlaced picture comes whole: its rows arrive in passes.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int pitch = width * 4;
    // A height of 100 with bandRows 32 gives bands of 32, 32, 32 and 4 rows.
    const int perBand = passes > 1 ? height : std::max(1, std::min(bandRows, height));
    rows.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(perBand));
    pointers.resize(static_cast<std::size_t>(perBand));
    for (int i = 0; i < perBand; ++i) pointers[static_cast<std::size_t>(i)] = rows.data() + i * pitch;
    if (start(width, height)) {
      for (int y = 0; y < height; y += perBand) {
        const int n = std::min(perBand, height - y);
        // Each interlace pass fills in more pixels of the same rows, so the buffer must stay
        // untouched between passes.
        for (int p = 0; p < passes; ++p) png_read_rows(png, pointers.data(), nullptr, static_cast<png_uint_32>(n));
        band(y, n, rows.data(), pitch);
      }
      png_read_end(png, nullptr);
      ok = true;
    } else if (error.empty()) {
      error = "refused";
    }
  } else if (!png || !info) {
    error = "out of memory";
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return ok;
}

}  // namespace eng
