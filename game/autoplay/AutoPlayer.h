#pragma once
// AutoPlayer: the game's own player. An input source like the keyboard: it
// presses and releases the same keys a player would (Left, Right, Space,
// and Enter to close a hint), frame by frame, from what it sees of the
// built level around the player (LevelView) and a plan made over the
// player's movement (MovementModel): every frame it tries a set of short
// futures (walk on, stop, back off, jump now or a little later, held long
// or short), simulates each against the solid boxes and the moving
// dangers, and follows the best one that stays alive and gets furthest.
//
// It also keeps the tally of a run: deaths (a game-over or time-out screen
// restarts the level), whether and when the level was finished.
//
// With noise it plays like a hurried person: it hesitates now and then and
// jumps early or late, from a seeded random sequence, so a level's
// difficulty can be measured as how often such runs die.
#include <cstdint>
#include <functional>
#include <random>

#include "engine/core/Input.h"
#include "game/autoplay/LevelView.h"
#include "game/autoplay/MovementModel.h"

namespace eng {
class Engine;
}
class PlayerController;

namespace autoplay {

struct Noise {
  bool on = false;
  std::uint64_t seed = 1;
  float hesitationChance = 0.004f;  // per frame, to stand still for a moment
  float jumpSlipChance = 0.35f;     // per jump, to press it a few frames early or late
};

struct RunTally {
  bool finished = false;
  bool gameComplete = false;
  float finishTime = 0;  // game seconds from the start of play to the flag or boss
  int deaths = 0;
  int enemiesPassed = 0;
  int gapsPassed = 0;
};

class AutoPlayer {
 public:
  AutoPlayer(eng::Engine& engine, Noise noise = {});

  /// Feeds this frame's key edges; call before every frame, like a script.
  void apply(eng::Input& input);

  /// Deaths after which the run gives up (0: never).
  int maxDeaths = 0;
  /// Called once when the level is finished or the run gives up.
  std::function<void(const RunTally&)> onDone;

  const RunTally& tally() const { return tally_; }

 private:
  struct Plan {
    int walk = 1;           // direction while walking
    int walkSteps = 1000;   // then stand
    int jumpAt = -1;        // step of the jump press (-1: none)
    int holdSteps = 0;      // steps the jump stays held
    bool continueHold = false;  // in the air: keep the held jump
  };
  struct Outcome {
    bool dies = false;
    float score = 0;
  };

  void playFrame(eng::Input& input, PlayerController& p);
  void handleScreens(eng::Input& input);
  Plan choose(PlayerController& p);
  Outcome simulate(const BodyState& start, const Plan& plan, bool airborneHold) const;
  void setKey(eng::Input& input, eng::Key key, bool down);
  bool bossInSight() const;
  void finish(bool complete);

  eng::Engine& engine_;
  Noise noise_;
  std::mt19937_64 random_;
  MovementModel model_;
  LevelView view_;
  RunTally tally_;
  bool held_[3] = {false, false, false};  // Left, Right, Space
  bool enterDown_ = false;
  bool wasDead_ = false;
  bool done_ = false;
  int restartWait_ = 0;
  int hesitate_ = 0;
  int slip_ = 0;  // frames a planned jump press is held back
  float playTime_ = 0;
  float bestX_ = -1e9f, stuckSince_ = 0;
  int backOff_ = 0;
  float lastX_ = 0;
  bool overGap_ = false;
  float gapStart_ = 0;
  bool bossMet_ = false;  // a boss has come into sight
  int sinceJump_ = 1000;  // frames since the last jump press
  Plan committed_;        // the plan followed last
  int committedClock_ = 0;  // thousandths of a step gone by
};

}  // namespace autoplay
