#pragma once
// Small enumerations shared across the game.

namespace Enums {

/// What a bonus block releases.
enum class BonusType { Coin = 0, Diamond = 1, Star = 2, Mushroom = 3, Baloon = 4 };

/// Kind of a level's bonus room.
enum class BonusLevelType { Underground = 0, Water = 1, Clouds = 2 };

}  // namespace Enums
