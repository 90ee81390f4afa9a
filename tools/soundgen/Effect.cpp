/*
 * Parses an effect's text into master settings and voices, then renders them into one buffer.
 * Lines before the first 'voice' set clip keys; after it, each line goes to the voice being built.
 */
#include "tools/soundgen/Effect.h"

#include <optional>

#include "engine/core/Log.h"
#include "tools/soundgen/SoundKeys.h"

namespace snd {
namespace {
constexpr double kTailPad = 0.02;   // silence kept after the last sound
constexpr double kEndFade = 0.005;  // seconds faded out at the clip's end
}  // namespace

Effect parseEffect(std::string_view text) {
  Effect effect;
  std::optional<VoiceBuilder> voice;
  auto finish = [&] {
    // Does nothing at the first 'voice' line, when no voice is open yet.
    if (voice) effect.voices.push_back(voice->build());
  };
  for (const SourceLine& line : readSourceLines(text)) {
    if (line.key() == "voice") {
      expectArgs(line, 0, 0);
      finish();
      voice.emplace(line.number);
    } else if (voice ? !voice->apply(line) : !applyMasterKey(effect.master, line)) {
      throw SourceError(line.number, eng::cat("unknown key '", line.key(), "'", voice ? "" : " (voices begin with 'voice')"));
    }
  }
  finish();
  if (effect.voices.empty()) throw SourceError(0, "an effect needs at least one voice");
  return effect;
}

Buffer renderEffect(const Effect& effect) {
  // The buffer is sized up front from the latest voice end; mastering needs the full mix, and the
  // end fade comes last.
  Buffer out(toSamples(voicesEnd(effect.voices) + kTailPad));
  renderVoices(effect.voices, 0, 1, out);
  applyMaster(out, effect.master);
  fadeOutEnd(out, kEndFade);
  return out;
}

}  // namespace snd
