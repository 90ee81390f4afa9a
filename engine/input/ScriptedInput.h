#pragma once
// ScriptedInput: a recorded or hand-written list of input events, replayed
// frame by frame (the game's --input FILE option, and tests).
//
// One event per line, the frame number first:
//   120 press Right
//   300 release Right
//   400 pointer down 0.12 0.85      (x and y as fractions of the screen)
//   410 pointer move 0.20 0.85
//   420 pointer up 0.20 0.85 2      (an optional pointer id, default 1)
//   500 press Enter pad             (as a gamepad's button)
//   520 wheel 0 -1                  (steps to the right and away)
// Key names are those of keyName(). '#' starts a comment; blank lines are
// allowed. A line that does not parse is reported with its number and
// skipped; the rest of the script still plays. Keys are fed as the
// keyboard, pointers as touches.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace eng {

class ScriptedInput {
 public:
  struct Event {
    std::int64_t frame = 0;
    enum class Kind : std::uint8_t { Press, Release, Pointer, Wheel } kind = Kind::Press;
    bool fromPad = false;  ///< a key event from a gamepad
    Key key = Key::Left;
    PointerEvent::Type pointerType = PointerEvent::Type::Down;
    int pointerId = 1;
    Vec2 fraction;  ///< pointer position as fractions of the screen, y down; a wheel's steps
  };
  struct Problem {
    int line;
    std::string message;
  };

  /// Parses a script; `origin` names it in the log lines about bad lines.
  static ScriptedInput parse(std::string_view text, std::string_view origin = "input script");
  /// Reads and parses a file; nothing when it cannot be read.
  static std::optional<ScriptedInput> load(const std::string& path);

  /// Screen size in pixels, for converting pointer fractions.
  void setScreenSize(Vec2 size) { screen_ = size; }

  /// Feeds the events of this frame, in the order they were written.
  void apply(std::int64_t frame, Input& input) const;

  const std::vector<Event>& events() const { return events_; }
  const std::vector<Problem>& problems() const { return problems_; }
  /// The last frame with an event (-1 for an empty script).
  std::int64_t lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

 private:
  std::vector<Event> events_;  // sorted by frame, file order within a frame
  std::vector<Problem> problems_;
  Vec2 screen_;
};

}  // namespace eng
