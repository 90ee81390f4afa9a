#pragma once
// CoinBalanceLabel: a label that always shows the player's coin balance
// after a caption ("Coins: 240"), for the in-level store's title.
#include <string>

#include "engine/core/Behaviour.h"

class CoinBalanceLabel : public eng::Behaviour {
 public:
  std::string caption;

  void update() override;
};
