#pragma once
// Reading sources and clips from disk for the command-line tool and tests.
#include <string>

#include "tools/soundgen/Buffer.h"

namespace snd {

/// Renders an effect (`music` false) or music source file into samples.
/// Throws std::runtime_error naming the file and line on a bad source.
Buffer renderSourceFile(const std::string& path, bool music);

/// A 16-bit clip as floats; throws std::runtime_error when unreadable.
Buffer loadClip(const std::string& path);

/// Writes samples as a 16-bit WAV; throws std::runtime_error on failure.
void saveClip(const std::string& path, const Buffer& samples);

}  // namespace snd
