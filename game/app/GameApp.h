#pragma once
// GameApp: one run of the game from its command line — data, settings
// store, scenes, the frame loop (window, offscreen or headless), scripted
// input and the final report.
#include <string>
#include <vector>

/// Runs the game; returns the process's exit code.
int RunGame(const std::vector<std::string>& args, const char* argv0);
