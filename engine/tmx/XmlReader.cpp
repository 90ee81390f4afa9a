/*
 * Turns XML files and attribute text into checked values, ending the read with a ParseError at the
 * first one that does not fit. The parse functions know no file and answer bad text with an empty
 * optional; the read functions deal with an absent attribute first, then hand bad text to
 * Context::fail, which never returns.
 */
#include "engine/tmx/XmlReader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Paths.h"

#include <charconv>
#include <cmath>

namespace eng::tmx {

std::string Context::folder() const { return directoryOf(file_); }

// Scopes are joined in the order they were opened, outermost first. A label with a null kind was
// given as finished text and is added whole; the others are shortened here.
void Context::fail(std::string_view problem) const {
  std::string message = file_;
  for (const Label& l : scopes_) {
    message += ": ";
    message += l.kind ? cat(l.kind, " ", l.quote ? quoted(l.name) : shortened(l.name)) : l.text;
  }
  message += cat(": ", problem);
  throw ParseError(message);
}

pugi::xml_document readXmlFile(const Context& referrer, const std::string& path) {
  std::string text;
  std::string problem;
  if (!referrer.session().files.read(path, referrer.limits().maxFileBytes, text, problem)) referrer.fail(problem);
  pugi::xml_document doc;
  // load_buffer parses its own copy, so the document stays valid after text is destroyed.
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!parsed) referrer.fail(cat(path, ": bad XML at byte ", parsed.offset, ": ", parsed.description()));
  return doc;
}

void Context::readReferenced(const std::string& path, const std::function<void(Context&)>& body) const {
  Context inner(session_, path);
  try {
    body(inner);
  } catch (const ParseError& e) {
    // The inner message already starts with the inner file's path, so failing again only puts this
    // file and its open scopes in front.
    fail(e.what());
  }
}

std::string shortened(std::string_view text) {
  constexpr std::size_t kMax = 40;
  if (text.size() <= kMax) return std::string(text);
  return cat(text.substr(0, kMax), "...");
}

std::string quoted(std::string_view text) { return cat("'", shortened(text), "'"); }

std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12px" leaves ptr short of end and
  // is refused; a value too large for 64 bits sets ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", hence the finite check.
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<eng::Color> parseColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  // With eight digits the top byte is alpha: "80FF0000" gives a 128, r 255, g 0, b 0. Six digits
  // mean opaque.
  const int a = text.size() == 8 ? static_cast<int>(v >> 24) : 255;
  return eng::Color::rgba8((v >> 16) & 255, (v >> 8) & 255, v & 255, a);
}

std::string_view attribute(pugi::xml_node node, const char* name) { return node.attribute(name).value(); }

// An attribute present with an empty value counts here, while attribute() gives empty text in both
// cases.
bool hasAttribute(pugi::xml_node node, const char* name) { return !node.attribute(name).empty(); }

void Context::spend(std::int64_t& budget, std::int64_t amount, const char* what, std::int64_t limit) const {
  if (amount > budget) fail(cat("the map holds more than the limit of ", limit, " ", what));
  budget -= amount;
}

// The fallback is returned without a range check, so it may lie outside min..max to mark an absent
// attribute.
std::int64_t readInteger(const Context& c, pugi::xml_attribute a, std::int64_t fallback, std::int64_t min,
                         std::int64_t max) {
  if (!a) return fallback;
  const std::string_view text = a.value();
  const auto value = parseInteger(text);
  if (!value) c.fail(cat(a.name(), "=", quoted(text), " is not a whole number"));
  if (*value < min || *value > max) c.fail(cat(a.name(), "=", *value, " is outside ", min, "..", max));
  return *value;
}

float readFloat(const Context& c, pugi::xml_attribute a, float fallback) {
  if (!a) return fallback;
  const std::string_view text = a.value();
  const auto value = parseNumber(text);
  // Pixel positions far beyond any map are as wrong as text.
  if (!value || std::fabs(*value) > 1e9) c.fail(cat(a.name(), "=", quoted(text), " is not a usable number"));
  return static_cast<float>(*value);
}

bool readFlag(const Context& c, pugi::xml_attribute a, bool fallback) {
  if (!a) return fallback;
  const std::string_view text = a.value();
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  c.fail(cat(a.name(), "=", quoted(text), " is not 0 or 1"));
}

// An empty result means only that the attribute is absent, as malformed text fails.
std::optional<eng::Color> readColor(const Context& c, pugi::xml_node node, const char* name) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  const std::string_view text = a.value();
  const auto color = parseColor(text);
  if (!color) c.fail(cat(name, "=", quoted(text), " is not a colour"));
  return color;
}

}  // namespace eng::tmx
