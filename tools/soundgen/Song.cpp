/*
 * Parses the music source into a Song and then checks it as a whole. Lines are taken once from top
 * to bottom, while the parser remembers which instrument, drum layer or pattern is open. The open
 * section has first claim on a line, and a key that an instrument or drum does not take falls
 * through to the clip's own keys and the section openers. Names are resolved only after the last
 * line, so a song line may use patterns defined further down. Malformed input ends the parse with
 * a SourceError.
 */
#include "tools/soundgen/Song.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/SoundKeys.h"

namespace snd {
namespace {

int arpDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'c') return 10 + (c - 'a');
  return -1;
}

// Appends to the track, so a second line with the same key goes on where the first stopped. Bars
// are counted afresh for each line, and a line without any '|' is not checked here.
void addPatternLine(Pattern& p, const SourceLine& line, std::size_t stepsPerBar) {
  auto& steps = p.tracks[line.key()];
  std::size_t inBar = 0;
  bool barSeen = false;
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const std::string& w = line.words[i];
    if (w != "|") {
      steps.push_back(w);
      ++inBar;
      continue;
    }
    // A '|' that opens the line has no steps before it and passes; a second one straight after it
    // is an empty bar and throws.
    if ((barSeen || inBar > 0) && inBar != stepsPerBar)
      throw SourceError(line.number, eng::cat("bar of ", inBar, " steps in track '", line.key(), "', expected ", stepsPerBar));
    barSeen = true;
    inBar = 0;
  }
  if (barSeen && inBar > 0 && inBar != stepsPerBar)
    throw SourceError(line.number, eng::cat("bar of ", inBar, " steps in track '", line.key(), "', expected ", stepsPerBar));
}

SongEntry parseEntry(const SourceLine& line, const std::string& word) {
  const auto sign = word.find_first_of("+-");
  SongEntry e{word.substr(0, sign), 0};
  if (sign != std::string::npos) {
    // The amount is wrapped in a line of its own so that number() can check it. A '+' is dropped
    // but a '-' stays as the sign: "A-3" transposes by -3.
    SourceLine amount{line.number, {"song", word.substr(sign + (word[sign] == '+' ? 1 : 0))}};
    e.transpose = int(number(amount, 1, -36, 36));
  }
  return e;
}

// The renderer depends on these checks: it fetches patterns and drums with at() and indexes each
// track up to the pattern's step count without testing again.
void checkSong(const Song& song) {
  if (song.order.empty()) throw SourceError(0, "no 'song' line");
  for (const SongEntry& e : song.order)
    if (!song.patterns.count(e.pattern)) throw SourceError(0, eng::cat("song plays unknown pattern '", e.pattern, "'"));
  auto isInstrument = [&](const std::string& name) {
    return std::any_of(song.instruments.begin(), song.instruments.end(), [&](const auto& i) { return i.first == name; });
  };
  for (const auto& [name, p] : song.patterns) {
    for (const auto& [track, steps] : p.tracks) {
      // p.steps is the length of the longest track, so the track reported is a shorter one.
      if (steps.size() != p.steps)
        throw SourceError(p.line, eng::cat("pattern '", name, "': track '", track, "' has ", steps.size(), " steps, others ", p.steps));
      const bool drums = track == kDrumTrack;
      if (!drums && !isInstrument(track)) throw SourceError(p.line, eng::cat("pattern '", name, "': unknown track '", track, "'"));
      for (const std::string& s : steps) {
        if (s == "." || s == "-") continue;
        int note = 0;
        std::vector<int> arp;
        if (!drums && !parseNoteStep(s, note, arp))
          throw SourceError(p.line, eng::cat("pattern '", name, "': '", s, "' is not a note"));
        if (!drums) continue;
        std::istringstream hits(s);
        for (std::string hit; std::getline(hits, hit, '+');)
          if (!song.drums.count(hit)) throw SourceError(p.line, eng::cat("pattern '", name, "': unknown drum '", hit, "'"));
      }
    }
  }
}

}  // namespace

std::size_t Song::totalSteps() const {
  std::size_t n = 0;
  for (const SongEntry& e : order) {
    const auto it = patterns.find(e.pattern);
    if (it != patterns.end()) n += it->second.steps;
  }
  return n;
}

// "C4:47" gives note 60 and offsets {0, 4, 7}; the leading 0 keeps the note itself in the
// arpeggio. "C4" gives no offsets and "C4:" is refused. After a false return, `note` and `arp` may
// already have been changed.
bool parseNoteStep(std::string_view step, int& note, std::vector<int>& arp) {
  const auto colon = step.find(':');
  const auto n = noteNumber(step.substr(0, colon));
  if (!n) return false;
  note = *n;
  arp.clear();
  if (colon == std::string_view::npos) return true;
  if (colon + 1 == step.size()) return false;
  arp.push_back(0);
  for (char c : step.substr(colon + 1)) {
    if (arpDigit(c) < 0) return false;
    arp.push_back(arpDigit(c));
  }
  return true;
}

Song parseSong(std::string_view text) {
  Song song;
  Instrument* instrument = nullptr;
  std::optional<VoiceBuilder> drum;
  std::string drumName;
  Pattern* pattern = nullptr;
  // Stores the open layer, if there is one. It has to run before a new section starts and once
  // more after the last line, or that layer would be lost. Appending is what stacks repeated drums
  // of one name.
  auto closeDrum = [&] {
    if (drum) song.drums[drumName].push_back(drum->build());
    drum.reset();
  };
  for (const SourceLine& line : readSourceLines(text)) {
    const std::string& k = line.key();
    // Tested before the keys, because inside a pattern the first word is a track name: an
    // instrument called "tempo" must not change the tempo here.
    if (pattern) {
      if (k == "end") { expectArgs(line, 0, 0); pattern = nullptr; continue; }
      // Takes the grid as set so far, so a 'grid' line has to come before the patterns it is meant
      // for.
      addPatternLine(*pattern, line, std::size_t(song.stepsPerBeat * song.beatsPerBar));
      for (const auto& [track, steps] : pattern->tracks) pattern->steps = std::max(pattern->steps, steps.size());
      continue;
    }
    if (drum && drum->apply(line)) continue;
    if (instrument && applyInstrumentKey(*instrument, line)) continue;
    if (k == "tempo") {
      expectArgs(line, 1, 1);
      song.tempo = number(line, 1, 20, 400);
    } else if (k == "grid") {
      expectArgs(line, 2, 2);
      song.stepsPerBeat = int(number(line, 1, 1, 16));
      song.beatsPerBar = int(number(line, 2, 1, 16));
    } else if (applyMasterKey(song.master, line)) {
    } else if (k == "instrument" || k == "drum" || k == "pattern") {
      expectArgs(line, 1, 1);
      closeDrum();
      instrument = nullptr;
      const std::string& name = line.words[1];
      if (k == "instrument") {
        if (name == kDrumTrack) throw SourceError(line.number, "'drums' is the drum track's name");
        for (const auto& [other, unused] : song.instruments)
          if (other == name) throw SourceError(line.number, eng::cat("instrument '", name, "' defined twice"));
        // Adding an instrument may move the earlier ones, so this pointer holds only until the
        // next one is added, which replaces it.
        instrument = &song.instruments.emplace_back(name, Instrument{}).second;
      } else if (k == "drum") {
        drum.emplace(line.number);
        drumName = name;
      } else {
        if (song.patterns.count(name)) throw SourceError(line.number, eng::cat("pattern '", name, "' defined twice"));
        // Map entries stay where they are, so the pointer remains good until 'end'.
        pattern = &song.patterns[name];
        pattern->line = line.number;
      }
    } else if (k == "song") {
      expectArgs(line, 1, 256);
      closeDrum();
      instrument = nullptr;
      for (std::size_t i = 1; i < line.words.size(); ++i) song.order.push_back(parseEntry(line, line.words[i]));
    } else {
      throw SourceError(line.number, eng::cat("unknown key '", k, "'"));
    }
  }
  if (pattern) throw SourceError(pattern->line, "pattern without 'end'");
  closeDrum();
  checkSong(song);
  return song;
}

}  // namespace snd
