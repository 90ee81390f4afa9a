#pragma once
// FillSurvey: how many screens of pixels the frames of a level fill, as a
// 1280x720 window would draw them, interface included. Three walks:
//  - the opening: every frame from a scene's load until the screens it
//    opens on have gone: the start-up overlay fading the scene in (in a run
//    that has it), and a level's loading and get-ready screens;
//  - the screens and dialogs a player can bring up over the level (pause,
//    store, time up, game over, level finished, rating, hurry-up banner,
//    tutorial hints, the data question, the ad count-down, loading) or
//    over the title menu (level select, store, daily reward and its prize,
//    reward pop-up, consent notice, loading), each shown as the game shows
//    it for a number of frames;
//  - the views: the game camera led across the loaded level from its start
//    to its end (it follows a marker instead of the player, with the
//    parallax and the background tiles behaving as in play).
// Benchmarks, tests and the per-level table read it.
#include <string>
#include <vector>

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

/// What one screen (or the opening) filled over the frames it was counted.
struct ScreenFill {
  std::string screen;  ///< the screen's name, as the run report lists open screens
  double worst = 0;    ///< the highest frame
  int worstFrame = 0;  ///< that frame, counted from the first one (0)
  int frames = 0;      ///< frames counted
};

/// Leads the camera of the level now in play `step` units a frame to the
/// level's end (at most `maxFrames` frames) and gives it back to the
/// player. A frozen clock (a hint waiting for a key) ends the walk early.
FillSurvey SurveyLevelFill(eng::Engine& engine, float step = 0.5f, int maxFrames = 2000);

/// Counts the frame now and each following one until the opening screens
/// of the scene (a level's or the title menu's) are all hidden: the
/// overlay fading it in, a level's loading and get-ready screens; at most
/// `maxFrames`. Run it right after the scene is asked for: its first
/// counted frame is the first the scene draws.
ScreenFill SurveyOpeningFill(eng::Engine& engine, int maxFrames = 600);

/// Shows each screen and dialog a player can bring up over the level now
/// in play (or over the title menu, in the menu scene), one at a time, with
/// play stopped as the game stops it, and counts `frames` frames of each
/// (looping animations included). Everything shown or hidden for it, and
/// the clock, are put back after each. A run without the holder of the
/// dialogs that outlive a scene gets one, as a run builds it at its start.
std::vector<ScreenFill> SurveyScreenFill(eng::Engine& engine, int frames = 40);

/// One view's overdraw as a 1280x720 window would draw it.
double CountViewFill(eng::Engine& engine);
