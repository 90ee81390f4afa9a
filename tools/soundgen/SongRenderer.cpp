/*
 * Renders a Song by flattening its order into one step list per track, handing each note and drum
 * hit to the tone and voice renderers, and running the master over the result. Steps become time
 * through stepSample, whose loop length is a whole number of samples, so repeated passes line up.
 * The Song is expected to have passed the parser's checks, since patterns and drums are looked up
 * without a fallback.
 */
#include "tools/soundgen/SongRenderer.h"

#include <cmath>
#include <sstream>

#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/ToneRenderer.h"

namespace snd {
namespace {

/// One track's steps over the whole render, with each step's transposition.
struct TrackSteps {
  // Views into the Song's own strings, so the Song must outlive them.
  std::vector<std::string_view> steps;
  std::vector<int> transpose;
};

TrackSteps flatten(const Song& song, const std::string& track, int passes) {
  TrackSteps out;
  for (int p = 0; p < passes; ++p) {
    for (const SongEntry& e : song.order) {
      const Pattern& pat = song.patterns.at(e.pattern);
      const auto it = pat.tracks.find(track);
      for (std::size_t i = 0; i < pat.steps; ++i) {
        // A pattern without this track adds silence, which keeps step numbers equal across tracks.
        out.steps.push_back(it == pat.tracks.end() ? std::string_view(".") : std::string_view(it->second[i]));
        out.transpose.push_back(e.transpose);
      }
    }
  }
  return out;
}

double stepTime(const Song& song, std::size_t step) { return double(stepSample(song, step)) / kSampleRate; }

// Walks backwards so that the next note's step is already known when a note is built; nextNote is
// n while none follows.
void renderPitched(const Song& song, const Instrument& ins, const TrackSteps& t, std::size_t loopSteps, Buffer& out) {
  const std::size_t n = t.steps.size();
  std::size_t nextNote = n;
  for (std::size_t i = n; i-- > 0;) {
    int note = 0;
    std::vector<int> arp;
    if (!parseNoteStep(t.steps[i], note, arp)) continue;
    // A note at step 4 with '-' at 5 and 6 ends with held = 7, three steps before the gate
    // fraction applies.
    std::size_t held = i + 1;
    while (held < n && t.steps[held] == "-") ++held;
    // Lengths come from whole-sample differences, which are the same in every
    // pass; differences of absolute times would round differently per pass.
    auto secondsBetween = [&](std::size_t from, std::size_t to) {
      return double(stepSample(song, to) - stepSample(song, from)) / kSampleRate;
    };
    Tone tone;
    tone.start = stepTime(song, i);
    tone.gate = secondsBetween(i, held) * ins.gate;
    const double hz = noteHz(note + t.transpose[i]);
    tone.pitch = {Glide{tone.gate, hz, hz}};
    tone.arp = std::move(arp);
    // Depends on the step within the loop, not on the pass: with 64 steps, steps 3 and 67 both
    // give 94, so noise repeats alike.
    tone.seed = static_cast<std::uint32_t>(1 + 31 * (i % loopSteps));
    if (nextNote < n) {
      const double gap = secondsBetween(i, nextNote);
      // A tone that is over before the next note starts is left uncut.
      if (gap < toneDuration(ins, tone)) tone.cutAfter = gap;
    }
    renderTone(ins, tone, out);
    nextNote = i;
  }
}

void renderDrums(const Song& song, const TrackSteps& t, Buffer& out) {
  for (std::size_t i = 0; i < t.steps.size(); ++i) {
    if (t.steps[i] == "." || t.steps[i] == "-") continue;
    std::istringstream hits{std::string(t.steps[i])};
    for (std::string hit; std::getline(hits, hit, '+');) renderVoices(song.drums.at(hit), stepTime(song, i), 1, out);
  }
}

}  // namespace

namespace {
// Rounds the whole span once; adding up rounded steps would let the error grow.
std::size_t roundedSteps(const Song& song, std::size_t steps) {
  return static_cast<std::size_t>(std::llround(double(steps) * song.stepSeconds() * kSampleRate));
}
}  // namespace

std::size_t loopSamples(const Song& song) { return roundedSteps(song, song.totalSteps()); }

std::size_t stepSample(const Song& song, std::size_t step) {
  // Whole passes count exactly one loop each, so every pass has the same timing.
  const std::size_t loopSteps = song.totalSteps();
  if (loopSteps == 0) return 0;
  // With 64 steps in a loop, step 130 lies two loops plus 2 steps in.
  return step / loopSteps * loopSamples(song) + roundedSteps(song, step % loopSteps);
}

Buffer renderPasses(const Song& song, int passes) {
  Buffer out(loopSamples(song) * std::size_t(passes));
  const std::size_t loopSteps = song.totalSteps();
  if (loopSteps == 0) return out;
  for (const auto& [name, ins] : song.instruments)
    renderPitched(song, ins, flatten(song, name, passes), loopSteps, out);
  renderDrums(song, flatten(song, std::string(kDrumTrack), passes), out);
  applyMaster(out, song.master);
  return out;
}

Buffer renderSong(const Song& song) {
  // Mastering covers all three passes before the cut, so the kept one starts with filters already
  // running.
  const Buffer three = renderPasses(song, 3);
  const auto loop = std::ptrdiff_t(loopSamples(song));
  return Buffer(three.begin() + loop, three.begin() + 2 * loop);
}

}  // namespace snd
