#pragma once
// FillSurvey: how many screens of pixels a level's views fill. The game
// camera is led across the loaded level from its start to its end (it
// follows a marker instead of the player, with the parallax and the
// background tiles behaving as in play), and every view is counted as a
// 1280x720 window would draw it, interface included. Benchmarks, tests
// and the per-level table read it.
namespace eng {
class Engine;
}

struct FillSurvey {
  double first = 0;     ///< the start view's overdraw
  double worst = 0;     ///< the highest of any view
  float worstX = 0;     ///< the camera's x at that view
  double mean = 0;
  int views = 0;        ///< views counted
  bool reachedEnd = false;  ///< the camera got to the level's right end
};

/// Leads the camera of the level now in play `step` units a frame to the
/// level's end (at most `maxFrames` frames) and gives it back to the
/// player. A frozen clock (a hint waiting for a key) ends the walk early.
FillSurvey SurveyLevelFill(eng::Engine& engine, float step = 0.5f, int maxFrames = 2000);

/// One view's overdraw as a 1280x720 window would draw it.
double CountViewFill(eng::Engine& engine);
