/*
 * Writes the clip list as JSON by joining strings, one clip per line in the order given. The
 * length appears both as the exact sample count and as seconds derived from it.
 */
#include "tools/soundgen/ClipIndex.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "tools/soundgen/Buffer.h"

namespace snd {

std::string clipIndexJson(const std::vector<ClipEntry>& clips) {
  std::string out = eng::cat("{\n  \"sampleRate\": ", kSampleRate, ",\n  \"channels\": 1,\n  \"bitsPerSample\": 16,\n  \"clips\": [\n");
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const ClipEntry& c = clips[i];
    char seconds[32];
    // Six decimals resolve less than one sample period: 22050 samples print as 0.500000.
    std::snprintf(seconds, sizeof seconds, "%.6f", double(c.samples) / kSampleRate);
    out += eng::cat("    {\"name\": \"", c.name, "\", \"kind\": \"", c.kind, "\", \"file\": \"", c.file,
                    "\", \"samples\": ", c.samples, ", \"seconds\": ", seconds,
                    ", \"loop\": ", c.kind == "music" ? "true" : "false", "}", i + 1 < clips.size() ? ",\n" : "\n");
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace snd
