/*
 * Maps a request's source and the current screen to one answer, and gives both enums printable
 * names. The functions keep no state: the caller supplies the screen and carries out the answer.
 */
#include "game/ui/PauseGate.h"

namespace PauseGate {

// The source matters on the pause and store screens alone: FocusLoss while Playing pauses,
// FocusLoss while Paused is ignored.
PauseAnswer Answer(PauseSource source, PlayScreen screen) {
  switch (screen) {
    case PlayScreen::Playing: return PauseAnswer::Pause;
    // Escape toggles; the pause button is hidden under its own screen, and
    // losing focus while paused leaves the pause as it is.
    case PlayScreen::Paused:
    case PlayScreen::Store: return source == PauseSource::Key ? PauseAnswer::Resume : PauseAnswer::Ignore;
    case PlayScreen::Loading:
    case PlayScreen::Intro:
    case PlayScreen::HintFreeze:
    case PlayScreen::Dying:
    case PlayScreen::Finishing:
    case PlayScreen::EndScreen: return PauseAnswer::Ignore;
  }
  // Reached just by a value outside the enum. Without a default case, compilers can warn when a
  // new screen is not handled.
  return PauseAnswer::Ignore;
}

std::string_view Name(PlayScreen screen) {
  switch (screen) {
    case PlayScreen::Loading: return "loading";
    case PlayScreen::Intro: return "intro";
    case PlayScreen::Playing: return "playing";
    case PlayScreen::HintFreeze: return "hint";
    case PlayScreen::Dying: return "dying";
    case PlayScreen::Finishing: return "finishing";
    case PlayScreen::Paused: return "paused";
    case PlayScreen::Store: return "store";
    case PlayScreen::EndScreen: return "end screen";
  }
  return "?";
}

std::string_view Name(PauseSource source) {
  switch (source) {
    case PauseSource::Button: return "button";
    case PauseSource::Key: return "key";
    case PauseSource::FocusLoss: return "focus loss";
  }
  return "?";
}

}  // namespace PauseGate
