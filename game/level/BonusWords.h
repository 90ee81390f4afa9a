#pragma once
// The words a level map uses for what a block holds.
#include <optional>
#include <string_view>

#include "game/core/Enums.h"

/// The item a bonus word names; nothing for a word outside the table.
constexpr std::optional<Enums::BonusType> BonusWordType(std::string_view word) {
  if (word == "coin") return Enums::BonusType::Coin;
  if (word == "star") return Enums::BonusType::Star;
  if (word == "diamond") return Enums::BonusType::Diamond;
  if (word == "mush") return Enums::BonusType::Mushroom;
  if (word == "baloon") return Enums::BonusType::Baloon;
  return std::nullopt;
}

/// What the word adds to the level's reachable score; a breakable block's
/// coin window pays several coins, so its "coin" counts 500.
constexpr int BonusWordScore(std::string_view word, bool breakableBlock) {
  if (word == "coin") return breakableBlock ? 500 : 50;
  if (word == "star") return 250;
  if (word == "diamond") return 350;
  if (word == "mush") return 100;
  return 0;
}
