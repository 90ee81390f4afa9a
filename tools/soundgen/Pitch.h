#pragma once
// Pitch names used by our sound sources: note names with octave (C4 is
// middle C, A4 is 440 Hz; sharps '#', flats 'b') or a plain frequency in Hz.
#include <optional>
#include <string_view>

namespace snd {

/// "A4" -> 69, "C#5" -> 73, "Eb3" -> 51; nullopt when not a note name.
std::optional<int> noteNumber(std::string_view name);

/// Equal-tempered frequency of a note number (69 = 440 Hz).
double noteHz(double note);

/// A note name or a positive number of Hz; nullopt otherwise.
std::optional<double> pitchHz(std::string_view text);

/// Frequency `semitones` above (or below) `hz`.
double transpose(double hz, double semitones);

}  // namespace snd
