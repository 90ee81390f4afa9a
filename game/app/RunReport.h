#pragma once
// RunReport: the game's state as JSON, for --report (once, at the end of a
// run) and --trace (one line per physics step). Tools and tests read these
// to check what a scripted run did.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Engine;
}

/// The level, frames run, the state record and the player, as one JSON
/// object; with `countFill`, also the last frame's overdraw (a run without
/// a window draws that frame once more to count it).
std::string BuildRunReport(eng::Engine& engine, std::int64_t frames, bool countFill = true);

/// Names of the menu panels or in-level screens shown now, bottom to top.
std::vector<std::string> OpenPanels(eng::Engine& engine);

/// Writes the report to a file, or to stdout for "-". Returns false on failure.
bool WriteRunReport(const std::string& where, const std::string& json);

/// Writes one JSON line per physics step with the player's state.
class TraceWriter : public eng::Behaviour {
 public:
  std::string path;
  void awake() override;
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  std::FILE* file_ = nullptr;
  std::int64_t step_ = 0;
};
