#pragma once
// Reading sources and clips from disk for the command-line tool and tests.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Buffer.h"

namespace snd {

/// Renders an effect (`music` false) or music source file into samples.
/// Throws std::runtime_error naming the file and line on a bad source.
Buffer renderSourceFile(const std::string& path, bool music);

/// Files named *.ogg are Ogg Vorbis (music); every other clip is a WAV.
bool isOggPath(const std::string& path);

/// A 16-bit WAV or an Ogg Vorbis clip as floats; throws std::runtime_error
/// when unreadable or not mono at kSampleRate.
Buffer loadClip(const std::string& path);

/// The file image of the samples in the format the path names.
std::vector<std::uint8_t> encodeClip(const std::string& path, const Buffer& samples);

/// Writes samples as a 16-bit WAV, or as Ogg Vorbis for *.ogg; throws
/// std::runtime_error on failure.
void saveClip(const std::string& path, const Buffer& samples);

}  // namespace snd
