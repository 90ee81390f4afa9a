/*
 * Parses a text script into input events and feeds them to Input by frame number. parse() cuts the
 * text into lines, and parseLine() turns the words of each into an event or a reason for skipping
 * it. The events are then sorted by frame, which apply() needs for its binary search. apply()
 * remembers no position, so a frame that is never asked for is not played, and one asked for twice
 * plays twice.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <variant>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The returned views point into the caller's text, which must outlive them.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

template <class T>
std::optional<T> number(std::string_view s) {
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole word has to be used up, so "12x" is refused rather than read as 12.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<PointerEvent::Type> pointerType(std::string_view s) {
  if (s == "down") return PointerEvent::Type::Down;
  if (s == "up") return PointerEvent::Type::Up;
  if (s == "move") return PointerEvent::Type::Move;
  return std::nullopt;
}

// One line's event, or the reason it is not one.
std::variant<ScriptedInput::Event, std::string> parseLine(const std::vector<std::string_view>& w) {
  using Event = ScriptedInput::Event;
  Event e;
  // w[0] is there because parse() skips lines without words.
  auto frame = number<std::int64_t>(w[0]);
  if (!frame || *frame < 0) return cat("\"", w[0], "\" is not a frame number");
  e.frame = *frame;
  if (w.size() < 2) return std::string("an event is missing after the frame number");
  if (w[1] == "press" || w[1] == "release") {
    if (w.size() != 3 && !(w.size() == 4 && w[3] == "pad"))
      return cat("\"", w[1], "\" takes one key name and an optional \"pad\"");
    e.fromPad = w.size() == 4;
    auto k = keyFromName(w[2]);
    if (!k) return cat("unknown key \"", w[2], "\"");
    e.kind = w[1] == "press" ? Event::Kind::Press : Event::Kind::Release;
    e.key = *k;
    return e;
  }
  if (w[1] == "pointer") {
    if (w.size() != 5 && w.size() != 6) return std::string("\"pointer\" takes down|up|move, x, y and an optional id");
    auto type = pointerType(w[2]);
    if (!type) return cat("unknown pointer event \"", w[2], "\"");
    auto x = number<float>(w[3]);
    auto y = number<float>(w[4]);
    // The range tests are negated so that NaN, which from_chars accepts for floats, is refused as
    // well: each comparison with it is false.
    if (!x || !y || !(*x >= 0 && *x <= 1) || !(*y >= 0 && *y <= 1))
      return std::string("pointer x and y must be screen fractions from 0 to 1");
    // Without a sixth word the id is 1 and passes the check, so the message reads w[5] only when
    // it exists.
    auto id = w.size() == 6 ? number<int>(w[5]) : std::optional<int>(1);
    if (!id || *id < 0) return cat("\"", w[5], "\" is not a pointer id");
    e.kind = Event::Kind::Pointer;
    e.pointerType = *type;
    e.fraction = {*x, *y};
    e.pointerId = *id;
    return e;
  }
  if (w[1] == "wheel") {
    // A wrong word count leaves both values empty, so one test covers it and bad numbers alike.
    // Steps may be negative and have no range limit.
    auto x = w.size() == 4 ? number<float>(w[2]) : std::nullopt;
    auto y = w.size() == 4 ? number<float>(w[3]) : std::nullopt;
    if (!x || !y) return std::string("\"wheel\" takes the steps to the right and away");
    e.kind = Event::Kind::Wheel;
    e.fraction = {*x, *y};
    return e;
  }
  return cat("unknown event \"", w[1], "\"");
}

}  // namespace

ScriptedInput ScriptedInput::parse(std::string_view text, std::string_view origin) {
  ScriptedInput script;
  int lineNumber = 0;
  std::size_t pos = 0;
  // With "a\n" the second pass starts at pos 2, equal to the size, and sees an empty line; pos
  // then becomes 3 and the loop ends.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines are skipped, so reported numbers match the file.
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // A carriage return from a Windows line ending counts as white space and drops out here.
    const auto w = words(line);
    if (w.empty()) continue;
    // A NUL byte would cut the warning short wherever it is printed.
    auto result = line.find('\0') != std::string_view::npos
                      ? std::variant<Event, std::string>(std::string("the line holds a NUL byte"))
                      : parseLine(w);
    if (auto* e = std::get_if<Event>(&result)) {
      script.events_.push_back(*e);
    } else {
      const std::string& why = std::get<std::string>(result);
      logWarning(origin, ":", lineNumber, ": skipped: ", why);
      script.problems_.push_back({lineNumber, why});
    }
  }
  // Lines may be written in any frame order. The sort must be stable, or a press and release on
  // the same frame could swap; lastFrame() also relies on it.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return script;
}

std::optional<ScriptedInput> ScriptedInput::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logError("Cannot read the input script ", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

void ScriptedInput::apply(std::int64_t frame, Input& input) const {
  // Finds the first event at or after this frame; the loop runs no steps if that event belongs to
  // a later one.
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const Event& e, std::int64_t f) { return e.frame < f; });
  for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
    switch (it->kind) {
      case Event::Kind::Press: input.press(it->key, it->fromPad ? InputDevice::Gamepad : InputDevice::Keyboard); break;
      case Event::Kind::Release:
        input.release(it->key, it->fromPad ? InputDevice::Gamepad : InputDevice::Keyboard);
        break;
      case Event::Kind::Wheel: input.wheel(it->fraction); break;
      case Event::Kind::Pointer:
        // Needs setScreenSize() to have been called: on a screen 1000 pixels wide, the fraction
        // 0.12 becomes x = 120.
        input.pointer({it->pointerType, it->pointerId, {it->fraction.x * screen_.x, it->fraction.y * screen_.y}},
                      InputDevice::Touch);
        break;
    }
  }
}

}  // namespace eng
