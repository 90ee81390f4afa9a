#pragma once
// Source keys shared by effects and music. A clip's own keys:
//   gain FACTOR                            lowpass HZ (0 = none)
// The keys that describe an Instrument (effect voices, music instruments
// and drums):
//   wave pulse|triangle|saw|sine|noise     duty 0.25      duty-sweep 0.4
//   env ATTACK DECAY SUSTAIN RELEASE       volume 0.4     noise short|long
//   vibrato DEPTH_SEMITONES RATE_HZ [DELAY_S]             arp-rate STEPS_PER_S
//   echo DELAY_S FEEDBACK                  gate FRACTION
#include "tools/soundgen/Instrument.h"
#include "tools/soundgen/Master.h"
#include "tools/soundgen/SourceText.h"

namespace snd {

/// Applies the line when its key is one of the above; false when it is not.
bool applyInstrumentKey(Instrument& ins, const SourceLine& line);
/// The same for the clip's own keys.
bool applyMasterKey(MasterSettings& master, const SourceLine& line);

}  // namespace snd
