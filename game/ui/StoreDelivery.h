#pragma once
// StoreDelivery: items bought in the menu's store, where no player exists,
// wait in the settings store and are handed to the player when the next
// level starts (after its get-ready screen). An item already waiting is
// not sold twice: a purchase is only charged when it will be delivered.
#include <string_view>

#include "engine/core/Behaviour.h"

namespace eng {
class Engine;
}

class StoreDelivery : public eng::Behaviour {
 public:
  static constexpr std::string_view kPowerKey = "STORE_NEXT_POWER";
  static constexpr std::string_view kShieldKey = "STORE_NEXT_SHIELD";
  static constexpr std::string_view kRevealKey = "STORE_NEXT_REVEAL";

  enum class Item { Grow, Shoot, Shield, RevealHidden };

  /// Keeps the item for the next level; false when it (or a better one) is already waiting.
  static bool Keep(Item item);
  /// The item waits for the next level.
  static bool Waiting(Item item);
  /// Shows every hidden bonus block of the level (they still act as hidden blocks).
  static void RevealHiddenBlocks(eng::Engine& engine);

  /// Hands what waits to the player once play begins.
  void update() override;
};
