#pragma once
// Turns a Song into a clip that loops without a seam. The song is played
// three times from silence and the middle pass is kept: it begins with the
// release and echoes of the pass before it, and its last notes are cut off
// by the first notes of the pass after it, exactly as when the game plays
// the clip again after its end, so end and start join.
#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/Song.h"

namespace snd {

/// Sample at which song step `step` begins (steps counted across passes).
std::size_t stepSample(const Song& song, std::size_t step);

/// Samples in one pass through the song order.
std::size_t loopSamples(const Song& song);

/// `passes` passes played one after the other from silence, mastered.
Buffer renderPasses(const Song& song, int passes);

/// The loopable clip: the middle one of three passes.
Buffer renderSong(const Song& song);

}  // namespace snd
