#pragma once
// The clip list the game reads (clips.json): every clip's name, kind
// ("sfx" or "music"), file relative to the list, length and looping.
#include <string>
#include <vector>

namespace snd {

struct ClipEntry {
  std::string name;
  std::string kind;  ///< "sfx" or "music"
  std::string file;  ///< relative to the folder of clips.json
  std::size_t samples = 0;
};

/// The JSON text, clips in the given order. Music clips are marked to loop.
std::string clipIndexJson(const std::vector<ClipEntry>& clips);

}  // namespace snd
