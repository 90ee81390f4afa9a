/*
 * Polls the calendar: each frame Refresh reads DailyReward and switches tiles, button, timer and
 * prize panel to match. It changes nothing in the calendar itself.
 */
#include "game/ui/DailyRewardView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/DailyReward.h"

namespace {
void setText(const DailyRewardView::Obj& o, const std::string& s) {
  if (auto* t = o ? o->getComponent<eng::Text>() : nullptr) t->text = s;
}
void show(eng::GameObject* o, bool on) {
  // Refresh runs every frame, so setActive is called only on a real change.
  if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void DailyRewardView::onEnable() {
  readyToClaim = true;
  Refresh();
}

void DailyRewardView::update() { Refresh(); }

void DailyRewardView::Refresh() {
  if (!reward) return;
  // While readyToClaim is false the timer stands in for the button, whatever the calendar allows.
  const bool canClaim = readyToClaim && reward->CanClaim();
  const int claimed = reward->ClaimedDays();
  for (std::size_t i = 0; i < dayTiles.size(); ++i) {
    if (!dayTiles[i]) continue;
    const int day = static_cast<int>(i);
    show(dayTiles[i]->find("Claimed"), day < claimed);
    show(dayTiles[i]->find("Today"), canClaim && day == reward->DayIndex());
  }
  show(claimButton.get(), canClaim);
  show(timerText.get(), !canClaim);
  if (!canClaim) setText(timerText, "Next gift in " + DailyReward::FormatTimer(reward->SecondsToNextClaim()));
  const int pending = reward->PendingCoins();
  // The panel follows the stored coins, so a prize left uncollected in an earlier run brings it up
  // again.
  show(rewardPanel.get(), pending > 0);
  if (pending > 0) setText(rewardText, "You got\n" + std::to_string(pending) + " coins!");
}
