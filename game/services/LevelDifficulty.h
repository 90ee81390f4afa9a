#pragma once
// LevelDifficulty: how hard the level behind an ad request is; reported
// with ad events by its lower-case name.
#include <string_view>

namespace MSDK {

enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };

constexpr std::string_view DifficultyName(LevelDifficulty d) {
  switch (d) {
    case LevelDifficulty::Easy: return "easy";
    case LevelDifficulty::Hard: return "hard";
    default: return "normal";
  }
}

}  // namespace MSDK
