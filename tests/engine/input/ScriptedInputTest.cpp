// Input scripts: what each line means, which lines are refused, and replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace {

using eng::Input;
using eng::InputDevice;
using eng::Key;
using eng::PointerEvent;
using eng::ScriptedInput;
using Kind = ScriptedInput::Event::Kind;

// Parses small text scripts into timed input events and replays them into an Input. A line gives a
// frame number, an event word and its arguments; good lines become events, and bad ones become
// problems with a line number while parsing goes on. On replay, the caller starts a frame with
// Input.beginFrame() and then calls apply() with the frame number, which feeds in that frame's
// events. Pointer positions are stored as fractions and turned into pixels with the screen size
// set beforehand.
TEST(ScriptedInput, ReadsEachKindOfLine) {
  struct Case {
    const char* line;
    std::int64_t frame;
    Kind kind;
    Key key;
    PointerEvent::Type pointer;
    int id;
    float x, y;
  };
  // The rows also cover the loose parts of the format: leading spaces, tabs, lower-case key names
  // and a trailing comment. A pointer line without an id gets pointer 1.
  const Case cases[] = {
      {"120 press Right", 120, Kind::Press, Key::Right, {}, 1, 0, 0},
      {"  300\trelease  right  # let go", 300, Kind::Release, Key::Right, {}, 1, 0, 0},
      {"0 press F11", 0, Kind::Press, Key::F11, {}, 1, 0, 0},
      {"400 pointer down 0.12 0.85", 400, Kind::Pointer, {}, PointerEvent::Type::Down, 1, 0.12f, 0.85f},
      {"401 pointer move 1 0", 401, Kind::Pointer, {}, PointerEvent::Type::Move, 1, 1, 0},
      {"402 pointer up 0.5 0.5 3", 402, Kind::Pointer, {}, PointerEvent::Type::Up, 3, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    const ScriptedInput s = ScriptedInput::parse(c.line);
    // The message is built only when the check fails, so problems()[0] is not read from an empty
    // list.
    ASSERT_TRUE(s.problems().empty()) << c.line << ": " << s.problems()[0].message;
    ASSERT_EQ(s.events().size(), 1u) << c.line;
    const auto& e = s.events()[0];
    EXPECT_EQ(e.frame, c.frame) << c.line;
    EXPECT_EQ(e.kind, c.kind) << c.line;
    // The key and the pointer fields each apply to one kind of event, so only those that the line
    // sets are compared.
    if (c.kind == Kind::Pointer) {
      EXPECT_EQ(e.pointerType, c.pointer) << c.line;
      EXPECT_EQ(e.pointerId, c.id) << c.line;
      EXPECT_FLOAT_EQ(e.fraction.x, c.x) << c.line;
      EXPECT_FLOAT_EQ(e.fraction.y, c.y) << c.line;
    } else {
      EXPECT_EQ(e.key, c.key) << c.line;
    }
  }
}

TEST(ScriptedInput, SkipsMalformedLinesAndReportsTheirNumbers) {
  const std::string script =
      "# a comment line\n"
      "\n"
      "10 press Space\n"      // 3: fine
      "ten press Space\n"     // 4: frame not a number
      "-5 press Space\n"      // 5: negative frame
      "20 press Jump\n"       // 6: unknown key
      "20 hold Space\n"       // 7: unknown event
      "20 press\n"            // 8: key missing
      "20 press Space Z\n"    // 9: extra word
      "30 pointer down 0.5\n"         // 10: y missing
      "30 pointer tap 0.5 0.5\n"      // 11: unknown pointer event
      "30 pointer down 1.5 0.5\n"     // 12: off the screen
      "30 pointer down 0.5 nan\n"     // 13: not a number
      "30 pointer down 0.5 0.5 -1\n"  // 14: bad id
      "40\n"                          // 15: nothing after the frame
      "50 release Space";             // 16: fine, no final newline
  const ScriptedInput s = ScriptedInput::parse(script);
  std::vector<int> lines;
  for (const auto& p : s.problems()) lines.push_back(p.line);
  EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  ASSERT_EQ(s.events().size(), 2u);
  EXPECT_EQ(s.events()[1].frame, 50);
  EXPECT_EQ(s.lastFrame(), 50);
}

TEST(ScriptedInput, AppliesEachFramesEventsInWrittenOrder) {
  // The frame 5 release is written before the frame 2 press, so events must be applied by frame
  // number and not by place in the text.
  ScriptedInput s = ScriptedInput::parse(
      "5 release Right\n"
      "2 press Right\n"
      "2 pointer down 0.25 0.5\n"
      "5 press Space\n");
  // Needed before apply() turns fractions into pixels: 0.25 of 800 is 200 and 0.5 of 600 is 300.
  s.setScreenSize({800, 600});
  Input input;
  for (std::int64_t frame = 0; frame <= 6; ++frame) {
    // Comes before apply() in each frame; after it, it would wipe the edges and pointer events
    // that were just added.
    input.beginFrame();
    s.apply(frame, input);
    if (frame == 2) {
      EXPECT_TRUE(input.keyDown(Key::Right));
      ASSERT_EQ(input.pointerEvents().size(), 1u);
      EXPECT_FLOAT_EQ(input.pointerEvents()[0].position.x, 200);
      EXPECT_FLOAT_EQ(input.pointerEvents()[0].position.y, 300);
      EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    } else if (frame == 5) {
      EXPECT_TRUE(input.keyUp(Key::Right));
      EXPECT_TRUE(input.keyDown(Key::Space));
    } else {
      EXPECT_TRUE(input.pointerEvents().empty()) << frame;
      // Right is still held in frames 3 and 4, but its down edge must not last beyond frame 2.
      EXPECT_FALSE(input.keyDown(Key::Right)) << frame;
    }
  }
  EXPECT_TRUE(input.key(Key::Space));
  EXPECT_FALSE(input.key(Key::Right));
}

TEST(ScriptedInput, WheelTurnsAndPadPresses) {
  ScriptedInput s = ScriptedInput::parse(
      "1 wheel 0 -2\n"
      "2 press Enter pad\n"
      "3 wheel 1\n"
      "3 press Enter joystick\n");
  EXPECT_EQ(s.problems().size(), 2u);  // a wheel needs both steps; "pad" is the one device word
  Input input;
  // Starts the first frame by hand, as apply() adds events but does not clear those of the frame
  // before.
  input.beginFrame();
  s.apply(1, input);
  EXPECT_FLOAT_EQ(input.wheelSteps().y, -2);
  EXPECT_EQ(input.lastDevice(), InputDevice::Mouse);
  input.beginFrame();
  EXPECT_FLOAT_EQ(input.wheelSteps().y, 0);  // one frame only
  s.apply(2, input);
  EXPECT_TRUE(input.keyDown(Key::Enter));
  // The trailing "pad" word changes which device is reported, while the key itself arrives like
  // any other press.
  EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
}

// A NUL byte cannot reach a warning: the line is refused, said once, and
// the message does not echo it.
TEST(ScriptedInput, ALineWithANulByteIsRefusedWithOneWarning) {
  std::vector<std::string> lines;
  // The sink receives its context through the user pointer and not through a capture; here that is
  // the list of lines.
  eng::setLogSink([](eng::LogLevel, std::string_view line, void* user) {
    static_cast<std::vector<std::string>*>(user)->emplace_back(line);
  }, &lines);
  const std::string text("10 press Right\n20 press Le\0ft\n\0\n30 release Right\n", 49);
  const ScriptedInput script = ScriptedInput::parse(text, "run.txt");
  // Taken off before the checks, since a failed ASSERT returns early and the sink points at the
  // local list.
  eng::setLogSink(nullptr, nullptr);
  ASSERT_EQ(script.events().size(), 2u);
  ASSERT_EQ(script.problems().size(), 2u);
  EXPECT_EQ(script.problems()[0].line, 2);
  EXPECT_EQ(script.problems()[1].line, 3);
  // One log line for each refused script line, and none for the two good ones.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "run.txt:2: skipped: the line holds a NUL byte");
  for (const std::string& line : lines) EXPECT_EQ(line.find('\0'), std::string::npos);
}

}  // namespace
