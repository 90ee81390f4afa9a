#pragma once
// How one voice sounds: its waveform, envelope, pitch modulation and echo.
// Sound effects and music share it; a note played on it is a Tone.
#include <cstdint>
#include <vector>

namespace snd {

enum class Wave { Pulse, Triangle, Saw, Sine, Noise };

/// Linear attack, decay to the sustain level, release after the gate ends.
/// Times in seconds; attack and release never go below 1 ms so that a note
/// never starts or stops with a click.
struct Envelope {
  double attack = 0.002, decay = 0.05, sustain = 0.7, release = 0.05;
  /// Level at `t` seconds after the note starts, the key held for `gate` s.
  double level(double t, double gate) const;
  double attackTime() const;
  double releaseTime() const;
};

struct Instrument {
  Wave wave = Wave::Pulse;
  double duty = 0.5;        ///< pulse high fraction, 0.05 .. 0.95
  double dutySweep = 0;     ///< duty change per second (pulse-width sweep)
  Envelope env;
  double volume = 0.5;
  double vibratoDepth = 0;  ///< semitones either side
  double vibratoRate = 6;   ///< Hz
  double vibratoDelay = 0;  ///< seconds before the vibrato sets in
  double arpRate = 50;      ///< arpeggio steps per second
  bool shortNoise = false;  ///< metallic, tonal noise instead of hiss
  double gate = 1.0;        ///< music: held fraction of a note's written length
  double echoDelay = 0;     ///< seconds between echoes; 0 = no echo
  double echoFeedback = 0;  ///< level of each echo relative to the one before
};

/// A stretch of a tone's pitch: from one frequency to another
/// (exponentially, so a glide sounds even), over `seconds`.
struct Glide {
  double seconds = 0.1;
  double fromHz = 440, toHz = 440;
};

/// One note on an instrument. Its pitch follows the glides one after the
/// other and then stays at the last one's end.
struct Tone {
  double start = 0;       ///< seconds from the start of the clip
  double gate = 0.1;      ///< seconds the key is held; the release follows
  std::vector<Glide> pitch{Glide{}};
  std::vector<int> arp;   ///< semitone offsets cycled at the arpeggio rate
  double level = 1;       ///< multiplies the instrument's volume
  double cutAfter = 0;    ///< > 0: silenced this many seconds after its start
  std::uint32_t seed = 1; ///< noise generator seed
};

/// Seconds from the tone's start until its last (non-echo) sample.
double toneDuration(const Instrument& ins, const Tone& tone);

}  // namespace snd
