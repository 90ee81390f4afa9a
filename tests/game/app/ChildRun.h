#pragma once
// Test support: the game binary as a child process, for what only a real
// process shows (signals, a kill at a given moment).
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace childrun {

inline std::string gameBinary() { return std::string(WOB_BUILD_DIR) + "/wobbleton"; }

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Starts the game with these arguments; its output goes to the log file
/// named by the caller's --log (stderr and stdout are closed off).
inline pid_t start(const std::vector<std::string>& args) {
  std::vector<std::string> all{gameBinary()};
  all.insert(all.end(), args.begin(), args.end());
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("WOB_LOG_QUIET", "1", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  execv(argv[0], argv.data());
  _exit(127);
}

/// Waits until `done()` holds, checking every millisecond; false after `seconds`.
template <class Done>
bool waitFor(Done done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

/// The child's wait status once it has ended, or -1 after `seconds` (then it is killed).
inline int reap(pid_t child, double seconds) {
  int status = 0;
  const bool ended = waitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, seconds);
  if (ended) return status;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

}  // namespace childrun
