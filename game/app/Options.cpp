/*
 * Turns the command-line arguments into one Options value, or into an error message at the first
 * argument it can't use. Plain switches set a flag directly, while options with a value are looked
 * up in a table that maps the name to a small function which checks and stores it. Numbers first
 * land in local variables and are copied into the result after the loop, where settings that
 * depend on each other are also settled.
 */
#include "game/app/Options.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>

namespace {

// Accepts the text only when all of it is a decimal integer. from_chars stops at the first
// character it can't use, so "12x" leaves ptr short of end and fails; an empty string, a leading
// '+' or space, and a number too large for 64 bits fail as well.
bool parseInt(const std::string& s, std::int64_t& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* usageText() {
  return "usage: wobbleton [options]\n"
         "  --level N          start at level N (1-80)\n"
         "  --map FILE         play a TMX map file as the current level\n"
         "  --headless         no window, no sound; runs as fast as it can\n"
         "  --frames N         stop after N frames\n"
         "  --screenshot FILE  write the last frame as a PNG\n"
         "  --store PATH       settings store to use\n"
         "  --input FILE       scripted input: lines like '120 press Right'\n"
         "  --report FILE|-    write the final state as JSON ('-' = stdout)\n"
         "  --trace FILE       one JSON line per physics step\n"
         "  --seed N           random seed\n"
         "  --size WxH         window or screenshot size in pixels (default 1216x704)\n"
         "  --draw auto|gpu|software  what the window draws with (auto: our own rasteriser\n"
         "                     where OpenGL only draws on the CPU, else the GPU)\n"
         "  --log FILE         also append the diagnostic log to FILE\n"
         "  --remote-config URL  remote-configuration address (\"\" = none)\n"
         "  --analytics FILE   write analytics events as JSON lines to FILE\n"
         "  --analytics-url URL  send analytics events to this address\n"
         "  --safe-area L,T,R,B  simulate screen cut-outs (pixels, or fractions below 1)\n"
         "  --fps              show the frame rate (F3 toggles it)\n"
         "  --autoplay         the game plays itself to the flag (a demo in a window)\n"
         "  --autoplay-noise N the autoplayer hesitates and slips, seeded with N\n"
         "  --ad-testing       (developers) open the ad testing panel instead of the title menu\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  using Setter = std::function<bool(const std::string&)>;
  // The setter keeps a reference to the field of o, so o has to outlive the table. An empty value
  // counts as bad: --map "" is refused.
  auto text = [](std::string& field) -> Setter {
    return [&field](const std::string& v) {
      field = v;
      return !v.empty();
    };
  };
  std::int64_t level = 0, frames = 0, seed = 0, noise = 0;
  const std::map<std::string, Setter> withValue{
      {"--level", [&](const std::string& v) { return parseInt(v, level) && level >= 1 && level <= 80; }},
      {"--frames", [&](const std::string& v) { return parseInt(v, frames) && frames >= 0; }},
      {"--seed", [&](const std::string& v) { return parseInt(v, seed) && seed >= 0; }},
      {"--autoplay-noise", [&](const std::string& v) { return parseInt(v, noise) && noise >= 1; }},
      {"--map", text(o.mapFile)},
      {"--screenshot", text(o.screenshot)},
      {"--store", text(o.storePath)},
      {"--input", text(o.inputFile)},
      {"--report", text(o.reportFile)},
      {"--trace", text(o.traceFile)},
      {"--log", text(o.logFile)},
      {"--analytics", text(o.analyticsFile)},
      {"--remote-config",
       [&](const std::string& v) {
         o.remoteConfigUrl = v;
         // An empty address is a valid choice here, so the flag is what tells it from an option
         // left out.
         o.remoteConfigGiven = true;
         return true;
       }},
      {"--analytics-url",
       [&](const std::string& v) {
         o.analyticsUrl = v;
         o.analyticsUrlGiven = true;
         return true;
       }},
      {"--safe-area",
       [&](const std::string& v) {
         // Four numbers separated by commas.
         int commas = 0;
         for (char c : v) {
           if (c == ',') ++commas;
           else if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return false;
         }
         o.safeArea = v;
         return commas == 3;
       }},
      {"--draw",
       [&](const std::string& v) {
         if (v == "auto") o.drawing = Options::Drawing::Auto;
         else if (v == "gpu") o.drawing = Options::Drawing::Gpu;
         else if (v == "software") o.drawing = Options::Drawing::Software;
         else return false;
         return true;
       }},
      {"--size",
       [&](const std::string& v) {
         const auto x = v.find('x');
         std::int64_t w = 0, h = 0;
         // "1216x704" splits at index 4 into 1216 and 704. A second x, as in "64x64x2", stays in
         // the height part and makes parseInt fail.
         if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h)) return false;
         // The range is checked on the 64-bit values, so the casts to int below can't lose
         // anything.
         if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
         o.width = static_cast<int>(w);
         o.height = static_cast<int>(h);
         return true;
       }},
  };
  bool framesGiven = false, seedGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") { o.headless = true; continue; }
    if (a == "--fps") { o.fps = true; continue; }
    if (a == "--autoplay") { o.autoplay = true; continue; }
    if (a == "--ad-testing") { o.adTesting = true; continue; }
    if (a == "--help" || a == "-h") { o.help = true; continue; }
    auto it = withValue.find(a);
    if (it == withValue.end()) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like, which lets "--report -" through, and ++i
    // keeps it from being read as an option itself.
    const std::string& v = args[++i];
    if (!it->second(v)) {
      error = "bad value '" + v + "' for " + a;
      return std::nullopt;
    }
    framesGiven |= a == "--frames";
    seedGiven |= a == "--seed";
  }
  o.level = static_cast<int>(level);
  // Noise alone also turns on autoplay: "--autoplay-noise 7" gives autoplay, noise 7 and, with no
  // level or map named, level 1.
  if (noise > 0) {
    o.autoplay = true;
    o.autoplayNoise = static_cast<std::uint64_t>(noise);
  }
  // The autoplayer plays a level: without one named it starts at the first
  // (from the title menu it would only wait there).
  if (o.autoplay && o.level == 0 && o.mapFile.empty()) o.level = 1;
  // 0 is a valid frame count and seed, so a flag, not the value, decides whether the defaults of
  // -1 and 20261223 are replaced.
  if (framesGiven) o.frames = frames;
  if (seedGiven) o.seed = static_cast<std::uint64_t>(seed);
  return o;
}
