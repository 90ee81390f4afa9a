#pragma once
// AutoplayRun: the --autoplay option. Runs the autoplayer as the input of
// the game; headless it plays the level once and stops the engine, in a
// window it is a demo: from the title menu it starts the first level and
// goes on to the next one after each finish.
#include <cstdint>
#include <memory>
#include <string>

#include "game/autoplay/AutoPlayer.h"

class AutoplayRun {
 public:
  AutoplayRun(eng::Engine& engine, std::uint64_t noiseSeed, bool stopWhenDone);
  ~AutoplayRun();
  AutoplayRun(const AutoplayRun&) = delete;
  AutoplayRun& operator=(const AutoplayRun&) = delete;
  void apply(eng::Input& input);
  /// The report with the run's tally added as "autoplay".
  std::string addToReport(const std::string& reportJson) const;
  /// One line for the level table: level, finished, time, score, stars, deaths.
  std::string summaryLine() const;

 private:
  void restart();
  /// Starts a fresh player once the game scene asked for has been built.
  void awaitLoad();
  eng::Engine& engine_;
  autoplay::Noise noise_;
  bool stopWhenDone_;
  std::unique_ptr<autoplay::AutoPlayer> player_;
  autoplay::RunTally last_;
  int nextLevelIn_ = -1;
  int menuFrames_ = 0;
  int loadListener_ = -1;  ///< waiting for the game scene while set
  static constexpr int kMenuFrames = 180;  // three seconds of the title first
};
