#pragma once
// DailyRewardView: the daily gift screen — the seven days of the calendar
// (claimed, offered today, to come), the claim button or the time left to
// the next gift, and the panel that hands a claimed prize over. The menu
// (StartGame) binds the buttons; this view only shows the calendar's state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class DailyReward;

class DailyRewardView : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;

  DailyReward* reward = nullptr;
  /// One tile per day; each has children "Claimed" and "Today".
  std::vector<Obj> dayTiles;
  Obj claimButton, timerText, rewardPanel, rewardText;
  /// False once today's prize was claimed while the screen is open.
  bool readyToClaim = true;

  void onEnable() override;
  void update() override;
  /// Shows the calendar's state now.
  void Refresh();
};
