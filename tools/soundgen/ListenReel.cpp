/*
 * Joins clips into one long buffer and notes each one's start time in a text index.
 */
#include "tools/soundgen/ListenReel.h"

#include <cstdio>

#include "tools/soundgen/Master.h"

namespace snd {

Reel buildReel(const std::vector<ReelPart>& parts, double gapSeconds, double maxSeconds) {
  Reel reel;
  const std::size_t limit = toSamples(maxSeconds);
  for (const ReelPart& p : parts) {
    char line[160];
    // Taken before the part is appended, so the current length is its start time.
    std::snprintf(line, sizeof line, "%8.2f s  %s\n", double(reel.samples.size()) / kSampleRate, p.name.c_str());
    reel.index += line;
    Buffer part = p.samples;
    if (part.size() > limit) {
      // Works on the copy; parts within the limit are not faded.
      part.resize(limit);
      fadeOutEnd(part, 0.5);
    }
    reel.samples.insert(reel.samples.end(), part.begin(), part.end());
    // Silence follows the last part too.
    reel.samples.resize(reel.samples.size() + toSamples(gapSeconds), 0.f);
  }
  return reel;
}

}  // namespace snd
