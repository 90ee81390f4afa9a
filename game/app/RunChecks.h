#pragma once
// What the command line names is checked before anything runs: the level's
// map exists, the files the run will write can be written, the input script
// and the store are files. A run that would fail at its end (a report that
// cannot be written after minutes of play) or quietly do something else
// (level 81 without a map) is refused at once.
#include <string>

struct Options;

/// Empty when the run may start; otherwise the message for the player.
std::string CheckRunFiles(const Options& options, const std::string& storePath);
