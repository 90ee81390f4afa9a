/*
 * Turns a fetched JSON body into a map of keyed values and reads each value as the text, number,
 * integer or object its user asks for. ParseRemoteBody builds the map; the readers then work on
 * the stored JSON, and the two numeric ones hand strings to ParseNumber and ParseInteger. A
 * refused reading returns nullopt with the reason in why, which stays untouched on success.
 */
#include "game/services/RemoteValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace MSDK {

std::optional<double> ParseNumber(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars skips no leading space, and the ptr test refuses leftovers, so " 1.5" and "1.5x"
  // both fail. It does accept "inf" and "nan", which the finite test turns away.
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int64_t> ParseInteger(const std::string& text) {
  std::int64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return v;
}

std::optional<std::string> RemoteValue::AsString(std::string& why) const {
  std::string text;
  if (value_.is_string()) text = value_.get<std::string>();
  else if (value_.is_number() || value_.is_boolean()) text = value_.dump();
  else {
    why = "not a text or a number";
    return std::nullopt;
  }
  if (text.size() > kMaxTextBytes) {
    why = "a text of " + std::to_string(text.size()) + " bytes (at most " + std::to_string(kMaxTextBytes) + ")";
    return std::nullopt;
  }
  return text;
}

std::optional<double> RemoteValue::AsDouble(std::string& why) const {
  if (value_.is_number()) {
    const double v = value_.get<double>();
    if (std::isfinite(v)) return v;
  } else if (value_.is_boolean()) {
    return value_.get<bool>() ? 1.0 : 0.0;
  } else if (value_.is_string() && value_.get_ref<const std::string&>().size() <= 64) {
    if (auto v = ParseNumber(value_.get<std::string>())) return v;
  }
  why = "not a finite number";
  return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::AsLong(std::string& why) const {
  if (value_.is_number_integer()) return value_.get<std::int64_t>();
  if (value_.is_boolean()) return value_.get<bool>() ? 1 : 0;
  if (value_.is_number_float()) {
    const double v = value_.get<double>();
    // The bound lies just under 2^53 (about 9.007e15), up to which a double holds each whole
    // number exactly, so the cast loses nothing: 3.0 gives 3, while 3.5 differs from its floor and
    // is refused.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return static_cast<std::int64_t>(v);
  } else if (value_.is_string() && value_.get_ref<const std::string&>().size() <= 32) {
    if (auto v = ParseInteger(value_.get<std::string>())) return v;
  }
  why = "not a whole number";
  return std::nullopt;
}

std::optional<nlohmann::json> RemoteValue::AsObject(std::string& why) const {
  if (value_.is_object()) return value_;
  if (value_.is_string()) {
    const std::string& text = value_.get_ref<const std::string&>();
    if (text.size() > kMaxTextBytes) {
      why = "a text of " + std::to_string(text.size()) + " bytes";
      return std::nullopt;
    }
    // With exceptions switched off, malformed text comes back as a discarded value instead of
    // throwing; a well-formed array or number is refused too.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) return parsed;
  }
  why = "not a JSON object";
  return std::nullopt;
}

std::optional<RemoteValues> ParseRemoteBody(const std::string& body, std::string& why) {
  auto doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded()) {
    why = "the answer is not JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    why = "the answer is not a JSON object of keys";
    return std::nullopt;
  }
  RemoteValues values;
  for (auto& [key, v] : doc.items()) values.emplace(key, RemoteValue(v));
  return values;
}

}  // namespace MSDK
