#pragma once
// Plays one Tone on an Instrument into a buffer: the oscillator driven by
// the glide, arpeggio and vibrato, shaped by the envelope, then repeated as
// fading echoes when the instrument has an echo.
#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/Instrument.h"

namespace snd {

/// Adds the tone and its echoes into `out` from the tone's start sample.
/// Samples that fall past the end of `out` are dropped.
void renderTone(const Instrument& ins, const Tone& tone, Buffer& out);

/// Seconds from the tone's start until its last echo has faded out.
double toneTail(const Instrument& ins, const Tone& tone);

}  // namespace snd
