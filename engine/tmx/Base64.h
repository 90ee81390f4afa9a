#pragma once
// Base64 as tile layer data uses it: the standard alphabet with '=' padding.
// Decoding skips whitespace (editors wrap and indent the text) and refuses
// anything else that is not part of the alphabet, so a damaged file is
// reported instead of silently yielding other tiles.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

std::string base64Encode(const std::vector<std::uint8_t>& bytes);

/// Decodes `text` into `out`. On failure returns false and describes the
/// problem in `problem` (for example "invalid base64 character '*' at 17").
bool base64Decode(std::string_view text, std::vector<std::uint8_t>& out, std::string& problem);

}  // namespace eng::tmx
