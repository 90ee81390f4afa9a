#pragma once
// A voice of a sound effect (or one layer of a drum): an instrument and the
// notes it plays. Its source keys, after the instrument keys:
//   at SECONDS                       when the voice starts
//   notes PITCH SECONDS ...          pitches (C5, 880, C5>C6 for a glide,
//                                    _ for a pause) each with its length
//   arp SEMITONES ...                arpeggio over every note
//   legato                           one envelope over the whole sequence
//   repeat COUNT EVERY_S [SEMITONES [LEVEL]]   plays the sequence COUNT times,
//                                    each shifted in pitch and scaled in level
#include <cstdint>
#include <vector>

#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/Instrument.h"
#include "tools/soundgen/SourceText.h"

namespace snd {

struct EffectVoice {
  Instrument ins;
  std::vector<Tone> tones;  ///< in time order, each cut where the next begins
};

class VoiceBuilder {
 public:
  explicit VoiceBuilder(int line) : line_(line) {}
  /// Takes an instrument or voice key; false for any other key.
  bool apply(const SourceLine& line);
  /// The finished voice; throws when it plays nothing.
  EffectVoice build() const;

 private:
  struct Step {
    bool rest = false;
    Glide glide;
  };
  int line_;
  Instrument ins_;
  double at_ = 0;
  std::vector<Step> steps_;
  std::vector<int> arp_;
  bool legato_ = false;
  int repeats_ = 1;
  double every_ = 0, shift_ = 0, fade_ = 1;
};

/// Adds every tone of the voices into `out`, moved `offset` seconds later and
/// scaled by `level`.
void renderVoices(const std::vector<EffectVoice>& voices, double offset, double level, Buffer& out);

/// Seconds until the last tone of the voices (with its echoes) has ended.
double voicesEnd(const std::vector<EffectVoice>& voices);

}  // namespace snd
