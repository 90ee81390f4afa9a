/*
 * Maps keyword lines of the source onto the fields of an instrument or of the master settings. The
 * argument count is checked before any value is read, and values outside their range throw. A
 * false return means only that the key is not known here, so the caller can try it elsewhere.
 */
#include "tools/soundgen/SoundKeys.h"

#include "engine/core/Log.h"

namespace snd {
namespace {

Wave parseWave(const SourceLine& line) {
  expectArgs(line, 1, 1);
  const std::string& w = line.words[1];
  if (w == "pulse") return Wave::Pulse;
  if (w == "triangle") return Wave::Triangle;
  if (w == "saw") return Wave::Saw;
  if (w == "sine") return Wave::Sine;
  if (w == "noise") return Wave::Noise;
  throw SourceError(line.number, eng::cat("unknown wave '", w, "'"));
}

}  // namespace

bool applyInstrumentKey(Instrument& ins, const SourceLine& line) {
  const std::string& k = line.key();
  if (k == "wave") {
    ins.wave = parseWave(line);
  } else if (k == "duty") {
    expectArgs(line, 1, 1);
    // The same limits as the clamp in Oscillator::next, which therefore leaves an accepted value
    // unchanged.
    ins.duty = number(line, 1, 0.05, 0.95);
  } else if (k == "duty-sweep") {
    expectArgs(line, 1, 1);
    ins.dutySweep = number(line, 1, -20, 20);
  } else if (k == "env") {
    expectArgs(line, 4, 4);
    // Read from left to right, so the first bad value is the one reported. The third is a level
    // and stops at 1.
    ins.env = {number(line, 1, 0, 10), number(line, 2, 0, 10), number(line, 3, 0, 1), number(line, 4, 0, 10)};
  } else if (k == "volume") {
    expectArgs(line, 1, 1);
    ins.volume = number(line, 1, 0, 2);
  } else if (k == "vibrato") {
    expectArgs(line, 2, 3);
    ins.vibratoDepth = number(line, 1, 0, 12);
    ins.vibratoRate = number(line, 2, 0, 100);
    // The delay may be left out and is then 0.
    ins.vibratoDelay = numberOr(line, 3, 0, 10, 0);
  } else if (k == "arp-rate") {
    expectArgs(line, 1, 1);
    ins.arpRate = number(line, 1, 1, 1000);
  } else if (k == "noise") {
    expectArgs(line, 1, 1);
    // Checked first, since the comparison below would take a misspelt word for "long".
    if (line.words[1] != "short" && line.words[1] != "long")
      throw SourceError(line.number, "noise is 'short' or 'long'");
    ins.shortNoise = line.words[1] == "short";
  } else if (k == "echo") {
    expectArgs(line, 2, 2);
    ins.echoDelay = number(line, 1, 0.01, 2);
    ins.echoFeedback = number(line, 2, 0, 0.9);
  } else if (k == "gate") {
    expectArgs(line, 1, 1);
    ins.gate = number(line, 1, 0.05, 1);
  } else {
    return false;
  }
  return true;
}

bool applyMasterKey(MasterSettings& master, const SourceLine& line) {
  if (line.key() == "gain") {
    expectArgs(line, 1, 1);
    master.gain = number(line, 1, 0, 8);
  } else if (line.key() == "lowpass") {
    expectArgs(line, 1, 1);
    // 0 is allowed: applyMaster then uses a coefficient of 1, which passes the signal unfiltered.
    master.lowpassHz = number(line, 1, 0, 20000);
  } else {
    return false;
  }
  return true;
}

}  // namespace snd
