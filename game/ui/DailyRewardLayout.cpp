/*
 * Builds the daily gift screen and puts its logic (DailyReward) and its view on the screen's own
 * object. Clicks go to the menu's methods, while the view receives handles to the parts it
 * switches or fills. The screen and its prize panel start hidden, and the view refreshes the
 * contents when the screen is enabled.
 */
#include "game/ui/DailyRewardLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DailyReward.h"
#include "game/ui/DailyRewardView.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/StartGame.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using Colour = UiKit::ButtonColour;

namespace {
constexpr float kTile = 112, kTileGap = 8;
}

GameObject& BuildDailyReward(UiKit& kit, GameObject& root, StartGame& m) {
  GameObject& screen = kit.fill("DailyRewardGUI", root);
  kit.shade(screen, 0.6f);
  auto& reward = screen.addComponent<DailyReward>();
  auto& view = screen.addComponent<DailyRewardView>();
  // A plain pointer will do, since both components belong to the same screen object.
  view.reward = &reward;
  eng::Handle<StartGame> self = &m;
  // Turns a StartGame method into a click handler. The handler holds a handle and tests it at the
  // click, so nothing is called once the menu is gone.
  const auto call = [self](void (StartGame::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };

  GameObject& panel = kit.panel("Panel", screen, {0, 0}, {880, 540});
  kit.labelBox("Title", panel, {0, 205}, {600, 76}, "Daily Gift", 56, UiKit::kGold);
  kit.button("CloseButton", panel, {392, 222}, {84, 84}, Colour::Red, "X", call(&StartGame::HideDailyReward));

  for (int d = 0; d < DailyReward::kDays; ++d) {
    // Day 4 (d = 3) sits in the centre and tiles are 120 units apart, so the centres run from -360
    // to 360 and the outer edges, at 416, stay inside the 880-wide panel.
    const float x = (d - 3) * (kTile + kTileGap);
    GameObject& tile = kit.box("Day" + std::to_string(d + 1), panel, {0.5f, 0.5f}, {x, 40}, {kTile, 168});
    kit.image(tile, "ui/reward_slot").raycastTarget = false;
    // DailyRewardView finds "Today" and "Claimed" by name, so a renamed child would no longer be
    // switched.
    GameObject& today = kit.box("Today", tile, {0.5f, 0.5f}, {0, 0}, {kTile, 168});
    kit.image(today, "ui/reward_slot_selected").raycastTarget = false;
    kit.labelBox("DayText", tile, {0, 56}, {kTile, 36}, "Day " + std::to_string(d + 1), 26, eng::Color::white());
    GameObject& coin = kit.box("Coin", tile, {0.5f, 0.5f}, {0, 6}, {50, 50});
    kit.image(coin, "ui/hud_coin").raycastTarget = false;
    kit.labelBox("Amount", tile, {0, -48}, {kTile, 40}, std::to_string(reward.prizes[d]), 32, UiKit::kGold);
    GameObject& claimed = kit.box("Claimed", tile, {0.5f, 0.5f}, {0, 0}, {kTile, 168});
    claimed.addComponent<eng::Image>().setColor(eng::Color::rgba8(12, 10, 24).withAlpha(0.55f));
    claimed.getComponent<eng::Image>()->raycastTarget = false;
    // As a child of "Claimed", the star comes and goes with the dimming.
    GameObject& star = kit.box("Star", claimed, {0.5f, 0.5f}, {0, 6}, {70, 70});
    kit.image(star, "ui/star_on").raycastTarget = false;
    // The order matters: the view takes a tile's index as its day.
    view.dayTiles.push_back(tile);
  }

  view.claimButton = kit.button("ClaimButton", panel, {0, -170}, {320, UiKit::kButtonHeight}, Colour::Green, "Claim",
                                call(&StartGame::DailyClaim));
  MenuFocus(screen, view.claimButton.get(), call(&StartGame::Back));
  // Shares the claim button's place; the view shows one or the other.
  view.timerText = kit.labelBox("TimerText", panel, {0, -170}, {700, 70}, "", 40, UiKit::kInk, false);

  // The prize, handed over with a choice of doubling it for a video.
  GameObject& prize = kit.fill("RewardPanel", screen);
  kit.shade(prize, 0.5f);
  GameObject& card = kit.panel("Card", prize, {0, 0}, {620, 400}, true);
  GameObject& coin = kit.box("Coin", card, {0.5f, 0.5f}, {0, 120}, {80, 80});
  kit.image(coin, "ui/hud_coin").raycastTarget = false;
  view.rewardText = kit.labelBox("RewardText", card, {0, 10}, {560, 130}, "", 48, UiKit::kGold);
  GameObject& collect = kit.button("CollectButton", card, {-140, -125}, {250, UiKit::kButtonHeight}, Colour::Green,
                                   "Collect", call(&StartGame::DailyCollect));
  // Back collects the prize as well, the same as the focused button.
  MenuFocus(prize, &collect, call(&StartGame::DailyCollect));
  kit.button("DoubleButton", card, {140, -125}, {250, UiKit::kButtonHeight}, Colour::Blue, "x2 Video",
             call(&StartGame::DailyDouble));
  view.rewardPanel = prize;
  prize.setActive(false);

  screen.setActive(false);
  m.DailyRewardGUI = screen;
  return screen;
}
