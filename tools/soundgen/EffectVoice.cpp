/*
 * Collects a voice's source lines and expands them into timed tones. apply() only records settings
 * and steps, so keys may come in any order; build() then lays out the repeats, sorts the tones by
 * start and decides where each is cut. renderVoices and voicesEnd work on the finished tones.
 */
#include "tools/soundgen/EffectVoice.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "tools/soundgen/SoundKeys.h"
#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/ToneRenderer.h"

namespace snd {
namespace {

double parsePitch(const SourceLine& line, const std::string& word) {
  if (auto hz = pitchHz(word)) return *hz;
  throw SourceError(line.number, eng::cat("'", word, "' is not a pitch"));
}

Glide parseGlide(const SourceLine& line, const std::string& word, double seconds) {
  const auto arrow = word.find('>');
  // Without an arrow the whole word is the pitch and the glide stays level; "C5>C6" splits into
  // its two ends.
  const double from = parsePitch(line, word.substr(0, arrow));
  const double to = arrow == std::string::npos ? from : parsePitch(line, word.substr(arrow + 1));
  return {seconds, from, to};
}

Glide shifted(Glide g, double semitones) {
  g.fromHz = transpose(g.fromHz, semitones);
  g.toHz = transpose(g.toHz, semitones);
  return g;
}

}  // namespace

bool VoiceBuilder::apply(const SourceLine& line) {
  if (applyInstrumentKey(ins_, line)) return true;
  const std::string& k = line.key();
  if (k == "at") {
    expectArgs(line, 1, 1);
    at_ = number(line, 1, 0, 30);
  } else if (k == "notes") {
    // The key itself counts as a word, so complete pairs give an odd total: "notes C5 0.1" has
    // three.
    if (line.words.size() < 3 || line.words.size() % 2 == 0)
      throw SourceError(line.number, "'notes' takes pairs of pitch and seconds");
    for (std::size_t i = 1; i < line.words.size(); i += 2) {
      const double seconds = number(line, i + 1, 0.001, 30);
      // A rest's pitch is a filler; build() uses only its length.
      if (line.words[i] == "_") steps_.push_back({true, Glide{seconds, 1, 1}});
      else steps_.push_back({false, parseGlide(line, line.words[i], seconds)});
    }
  } else if (k == "arp") {
    expectArgs(line, 1, 16);
    // A later 'arp' line replaces the earlier one, whereas 'notes' lines append.
    arp_.clear();
    for (std::size_t i = 1; i < line.words.size(); ++i) arp_.push_back(int(number(line, i, -48, 48)));
  } else if (k == "legato") {
    expectArgs(line, 0, 0);
    legato_ = true;
  } else if (k == "repeat") {
    expectArgs(line, 2, 4);
    repeats_ = int(number(line, 1, 1, 64));
    every_ = number(line, 2, 0.001, 30);
    shift_ = numberOr(line, 3, -48, 48, 0);
    fade_ = numberOr(line, 4, 0, 2, 1);
  } else {
    return false;
  }
  return true;
}

EffectVoice VoiceBuilder::build() const {
  if (std::none_of(steps_.begin(), steps_.end(), [](const Step& s) { return !s.rest; }))
    throw SourceError(line_, "voice plays no notes");
  if (legato_ && std::any_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.rest; }))
    throw SourceError(line_, "a legato voice cannot pause");
  EffectVoice v{ins_, {}};
  for (int r = 0; r < repeats_; ++r) {
    const double start = at_ + r * every_;
    const double semis = r * shift_;
    double level = 1;
    // The level is fade_ to the power r: with 0.5 the third pass plays at 0.25. The first pass
    // keeps level 1 even if fade_ is 0.
    for (int i = 0; i < r; ++i) level *= fade_;
    if (legato_) {
      // Legato joins all steps into one tone, so the envelope starts once: steps of 0.1 and 0.2 s
      // become two glides under a 0.3 s gate.
      Tone t{start, 0, {}, arp_, level, 0, 1};
      for (const Step& s : steps_) {
        t.pitch.push_back(shifted(s.glide, semis));
        t.gate += s.glide.seconds;
      }
      v.tones.push_back(t);
      continue;
    }
    double time = start;
    for (const Step& s : steps_) {
      if (!s.rest) v.tones.push_back(Tone{time, s.glide.seconds, {shifted(s.glide, semis)}, arp_, level, 0, 1});
      // Rests advance the time too, which is all they do.
      time += s.glide.seconds;
    }
  }
  // Repeats may overlap when every_ is shorter than the sequence, so tones must be sorted before
  // neighbours are compared. The stable sort keeps the written order for equal starts.
  std::stable_sort(v.tones.begin(), v.tones.end(), [](const Tone& a, const Tone& b) { return a.start < b.start; });
  for (std::size_t i = 0; i < v.tones.size(); ++i) {
    Tone& t = v.tones[i];
    // Gives each tone its own noise seed, the same on every run: 1, 7920, 15839 and so on.
    t.seed = static_cast<std::uint32_t>(1 + 7919 * i);
    if (i + 1 < v.tones.size()) {
      const double gap = v.tones[i + 1].start - t.start;
      // Cuts a tone only if the next starts before it has died away: 0.1 s gate plus 0.05 s
      // release, with the next tone 0.1 s later, is cut at 0.1. A tone followed by one with the
      // same start is left uncut.
      if (gap > 0 && gap < toneDuration(v.ins, t)) t.cutAfter = gap;
    }
  }
  return v;
}

void renderVoices(const std::vector<EffectVoice>& voices, double offset, double level, Buffer& out) {
  for (const EffectVoice& v : voices) {
    // Copies the tone, so offset and level do not pile up when the same voices are rendered again.
    for (Tone t : v.tones) {
      t.start += offset;
      t.level *= level;
      renderTone(v.ins, t, out);
    }
  }
}

double voicesEnd(const std::vector<EffectVoice>& voices) {
  double end = 0;
  for (const EffectVoice& v : voices)
    for (const Tone& t : v.tones) end = std::max(end, t.start + toneTail(v.ins, t));
  return end;
}

}  // namespace snd
