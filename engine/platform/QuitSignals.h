#pragma once
// Ending cleanly when the system asks: SIGTERM (shutdown, a supervisor),
// SIGINT (Ctrl+C) and SIGHUP (the terminal went away) only set a flag, and
// the frame loop ends the run at the next frame, so the program leaves
// through its ordinary exit path: scenes torn down, store saved, report
// written. A second signal of the same kind ends the process at once.
namespace eng {

/// Installs the handlers (before SDL starts, so SDL keeps them).
void installQuitSignals();
/// The first of those signals received since installQuitSignals(), or 0.
int quitSignal();
/// "SIGTERM", "SIGINT", "SIGHUP" (or "a signal").
const char* quitSignalName(int signal);

}  // namespace eng
