/*
 * Turns note names and written frequencies into numbers, counting notes in semitones so that 12 of
 * them double the frequency.
 */
#include "tools/soundgen/Pitch.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace snd {

std::optional<int> noteNumber(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  // Semitones above C, because octave numbers change at C and not at A.
  static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int step = kSteps[letter - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') { ++step; ++at; }
  else if (name[at] == 'b') { --step; ++at; }
  if (at >= name.size()) return std::nullopt;
  bool negative = false;
  if (name[at] == '-') { negative = true; ++at; }
  // Exactly one digit has to end the name, so "C10" is refused.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
  const int octave = (negative ? -1 : 1) * (name[at] - '0');
  // C4 gives (4 + 1) * 12 + 0 = 60, and Cb4 gives 59.
  return (octave + 1) * 12 + step;
}

double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::optional<double> pitchHz(std::string_view text) {
  if (auto n = noteNumber(text)) return noteHz(*n);
  const std::string s(text);
  char* end = nullptr;
  const double hz = std::strtod(s.c_str(), &end);
  // "440x" leaves `end` short of the text's end; !(hz > 0) also refuses NaN.
  if (s.empty() || end != s.c_str() + s.size() || !(hz > 0)) return std::nullopt;
  return hz;
}

double transpose(double hz, double semitones) { return hz * std::pow(2.0, semitones / 12.0); }

}  // namespace snd
