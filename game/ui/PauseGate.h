#pragma once
// PauseGate: the one rule for every request to pause or resume play.
//
// Pause requests come from the HUD's pause button, from Escape (a pad's
// Start) and from the window losing focus. Whether one is granted depends
// only on what the level shows: play pauses only while it plainly runs,
// never under the get-ready intro, a frozen hint, the death sequence, the
// walk to the castle or an end screen, because resuming from a pause would
// then run play under a screen that must hold it. Escape on the pause
// screen or the store resumes; nothing else resumes.
#include <string_view>

enum class PauseSource { Button, Key, FocusLoss };

/// What the level shows, from the point of view of pausing.
enum class PlayScreen {
  Loading,     ///< a scene is loading
  Intro,       ///< the get-ready screen
  Playing,     ///< plain play
  HintFreeze,  ///< a tutorial hint holds play until it is answered
  Dying,       ///< the death sequence
  Finishing,   ///< the flag is reached: the walk to the castle and the count-up
  Paused,      ///< the pause screen
  Store,       ///< the in-level store
  EndScreen,   ///< time-out, game over, level finish or the rate dialog
};

enum class PauseAnswer { Ignore, Pause, Resume };

namespace PauseGate {

PauseAnswer Answer(PauseSource source, PlayScreen screen);
/// May the pause or store screen resume play now?
inline bool MayResume(PlayScreen screen) { return screen == PlayScreen::Paused || screen == PlayScreen::Store; }

std::string_view Name(PlayScreen screen);
std::string_view Name(PauseSource source);

}  // namespace PauseGate
