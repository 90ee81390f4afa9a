/*
 * Keeps the first quit signal received in a flag for the program to poll, so the handler itself
 * does no other work.
 */
#include "engine/platform/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace eng {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void onQuitSignal(int signal) {
  if (g_signal == 0) g_signal = signal;
}

}  // namespace

void installQuitSignals() {
  g_signal = 0;
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second one is not caught
  // The reset is per signal: a SIGTERM after a SIGINT is still caught, but g_signal keeps the
  // SIGINT.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int quitSignal() { return g_signal; }

const char* quitSignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace eng
