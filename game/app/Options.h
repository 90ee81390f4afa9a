#pragma once
// The game's command line: its own test and debugging interface.
//
//   --level N          start "GameScene" at level N (1–80)
//   --map FILE         play any TMX map as the current level
//   --headless         no window and no sound device; same game, same step
//   --frames N         stop after N frames
//   --screenshot FILE  write the last frame as a PNG (offscreen when headless)
//   --store PATH       use this settings store
//   --input FILE       scripted input, one event per line
//   --report FILE|-    at the end, one JSON object with the game's state
//   --trace FILE       one JSON line per physics step with the player's state
//   --seed N           seed of the random numbers
//   --log FILE         also append the diagnostic log to this file
//   --size WxH         window or screenshot size in pixels
//   --draw auto|gpu|software  what the window draws with (auto: our own
//                      rasteriser where OpenGL draws on the CPU, else the GPU)
//   --remote-config URL  the remote-configuration service's address
//   --analytics FILE   write the analytics events as JSON lines to FILE
//   --analytics-url URL  send the analytics events to this address
//   --safe-area L,T,R,B  pretend the screen has cut-outs of these insets
//   --fps              show the frame-rate label from the start (F3 toggles it)
//   --autoplay         the autoplayer plays (headless: one level, then stop)
//   --autoplay-noise N the autoplayer with seeded hesitations and slips
//   --ad-testing       for developers: the ad testing panel instead of the title menu
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
  int level = 0;  ///< 0: not given
  std::string mapFile;
  bool headless = false;
  std::int64_t frames = -1;  ///< -1: run until quit
  std::string screenshot;
  std::string storePath;
  std::string inputFile;
  std::string reportFile;
  std::string traceFile;
  std::string logFile;
  std::uint64_t seed = 20261223;
  int width = 0, height = 0;  ///< 0: the platform's default size
  enum class Drawing { Auto, Gpu, Software };
  Drawing drawing = Drawing::Auto;
  bool help = false;
  std::string remoteConfigUrl;  ///< "" = not given
  bool remoteConfigGiven = false;
  std::string analyticsFile;
  std::string analyticsUrl;
  bool analyticsUrlGiven = false;
  std::string safeArea;
  bool fps = false;
  bool autoplay = false;
  bool adTesting = false;
  std::uint64_t autoplayNoise = 0;  ///< 0: a clean run
};

/// Parses the arguments after the program name. On a bad argument returns
/// nothing and sets `error` to a message naming it.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text printed by --help.
const char* usageText();
