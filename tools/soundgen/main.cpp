// soundgen: builds the game's sound clips from their text sources.
//   soundgen effect SOURCE OUT.wav         a sound effect
//   soundgen music SOURCE OUT.ogg          a loop of music (OUT.wav works too)
//   soundgen index OUT.json CLIP...        the clip list (kind from the folder)
//   soundgen listen OUTDIR --effects CLIP... --music CLIP...
//   soundgen stats [--every S] [--until S] CLIP...
// A clip file is a WAV or, named *.ogg, Ogg Vorbis.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/ClipFiles.h"
#include "tools/soundgen/ClipIndex.h"
#include "tools/soundgen/ListenReel.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error(eng::cat(path, ": cannot write"));
}

int index(const Args& a) {
  if (a.size() < 2) throw std::runtime_error("index OUT.json CLIP...");
  const fs::path base = fs::path(a[0]).parent_path();
  std::vector<snd::ClipEntry> clips;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const fs::path p(a[i]);
    clips.push_back({p.stem().string(), p.parent_path().filename().string(), fs::relative(p, base).generic_string(),
                     snd::loadClip(a[i]).size()});
  }
  writeText(a[0], snd::clipIndexJson(clips));
  return 0;
}

int listen(const Args& a) {
  if (a.empty()) throw std::runtime_error("listen OUTDIR --effects CLIP... --music CLIP...");
  std::vector<snd::ReelPart> effects, music;
  std::vector<snd::ReelPart>* into = nullptr;
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--effects") into = &effects;
    else if (a[i] == "--music") into = &music;
    else if (into) into->push_back({fs::path(a[i]).stem().string(), snd::loadClip(a[i])});
    else throw std::runtime_error(eng::cat("listen: '", a[i], "' before --effects or --music"));
  }
  fs::create_directories(a[0]);
  const snd::Reel fx = snd::buildReel(effects, 0.6, 10);
  const snd::Reel mu = snd::buildReel(music, 1.0, 15);
  snd::saveClip(a[0] + "/effects.wav", fx.samples);
  snd::saveClip(a[0] + "/music.wav", mu.samples);
  writeText(a[0] + "/index.txt", "effects.wav\n" + fx.index + "\nmusic.wav (first 15 s of each)\n" + mu.index);
  return 0;
}

int stats(const Args& a) {
  double every = 0.05, until = 3;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--every" && i + 1 < a.size()) every = std::stod(a[++i]);
    else if (a[i] == "--until" && i + 1 < a.size()) until = std::stod(a[++i]);
    else eng::log(a[i], "\n", snd::describeClip(snd::loadClip(a[i]), every, until));
  }
  return 0;
}

int run(const std::string& command, const Args& a) {
  if (command == "effect" || command == "music") {
    if (a.size() != 2) throw std::runtime_error(eng::cat(command, " SOURCE OUT.wav|OUT.ogg"));
    snd::saveClip(a[1], snd::renderSourceFile(a[0], command == "music"));
    return 0;
  }
  if (command == "index") return index(a);
  if (command == "listen") return listen(a);
  if (command == "stats") return stats(a);
  throw std::runtime_error("commands: effect, music, index, listen, stats");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    eng::logError("soundgen: commands: effect, music, index, listen, stats");
    return 2;
  }
  try {
    return run(argv[1], Args(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    eng::logError("soundgen: ", e.what());
    return 1;
  }
}
