#pragma once
// Listening copies for people, not for the game: every effect one after the
// other with short gaps, and the opening of every piece of music.
#include <string>
#include <vector>

#include "tools/soundgen/Buffer.h"

namespace snd {

struct ReelPart {
  std::string name;
  Buffer samples;
};

struct Reel {
  Buffer samples;
  std::string index;  ///< one line per part: start time and name
};

/// The parts in order, each cut to `maxSeconds` (faded when cut), separated
/// by `gapSeconds` of silence.
Reel buildReel(const std::vector<ReelPart>& parts, double gapSeconds, double maxSeconds);

}  // namespace snd
