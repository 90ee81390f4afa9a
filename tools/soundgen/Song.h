#pragma once
// A piece of looping music in our note format. The source holds:
//   tempo BPM                      grid STEPS_PER_BEAT BEATS_PER_BAR
//   gain / lowpass                 (clip keys, see SoundKeys.h)
//   instrument NAME                then instrument keys: a pitched track NAME
//   drum NAME                      then voice keys (EffectVoice.h): one layer
//                                  of the drum NAME (repeat for more layers)
//   pattern NAME ... end           lines "TRACK step step ..." where TRACK is
//                                  an instrument or `drums`; a line may go on
//                                  on the next line with the same TRACK
//   song ENTRY ...                 the order: pattern names, NAME+N / NAME-N
//                                  transposes its pitched tracks N semitones
// Steps of a pitched track: a note (C5, F#4, Bb3), optionally with an
// arpeggio of semitone digits 0-9 a b c (C4:47 plays C4 E4 G4 in turn);
// '-' holds the note before; '.' is silence. Steps of `drums`: drum names,
// several joined by '+' (k+h), or '.'. '|' marks a bar and is checked: each
// bar must hold exactly STEPS_PER_BEAT * BEATS_PER_BAR steps.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/EffectVoice.h"
#include "tools/soundgen/Instrument.h"
#include "tools/soundgen/Master.h"

namespace snd {

struct Pattern {
  int line = 0;
  std::map<std::string, std::vector<std::string>> tracks;
  std::size_t steps = 0;
};

struct SongEntry {
  std::string pattern;
  int transpose = 0;
};

struct Song {
  double tempo = 120;
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  MasterSettings master;
  std::vector<std::pair<std::string, Instrument>> instruments;  ///< in source order
  std::map<std::string, std::vector<EffectVoice>> drums;
  std::map<std::string, Pattern> patterns;
  std::vector<SongEntry> order;

  double stepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
  std::size_t totalSteps() const;
};

/// The name of the drum track in patterns.
inline constexpr std::string_view kDrumTrack = "drums";

/// Throws SourceError for a malformed source or a pattern that does not add up.
Song parseSong(std::string_view text);

/// A pitched step: note number and arpeggio offsets. False for '.', '-' and
/// anything that is not a note.
bool parseNoteStep(std::string_view step, int& note, std::vector<int>& arp);

}  // namespace snd
