#pragma once
// A sound effect: clip keys (gain, lowpass), then one or more voices, each
// begun by a line `voice` and described by the keys of EffectVoice.h.
// The clip lasts until its last note and echo have faded.
#include <string_view>
#include <vector>

#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/EffectVoice.h"
#include "tools/soundgen/Master.h"

namespace snd {

struct Effect {
  MasterSettings master;
  std::vector<EffectVoice> voices;
};

/// Throws SourceError for a malformed source.
Effect parseEffect(std::string_view text);

/// The finished clip: mixed, mastered and faded at its very end.
Buffer renderEffect(const Effect& effect);

}  // namespace snd
