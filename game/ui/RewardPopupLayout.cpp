#include "game/ui/RewardPopupLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameAssets.h"
#include "game/ui/ActiveItemReceiveReward.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/ReceiveReward.h"
#include "game/ui/RewardSweep.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using Colour = UiKit::ButtonColour;

namespace {
constexpr float kSlot = 128, kSlotGap = 12;
struct Slot {
  int amount;
  bool item;
};
constexpr Slot kSlots[] = {{50, false}, {3, true}, {100, false}, {5, true}, {200, false}};
}  // namespace

GameObject& BuildRewardPopup(UiKit& kit, GameObject& root) {
  const GameAssets& a = kit.assets();
  GameObject& screen = kit.fill("ReceiveRewardGUI", root);
  kit.shade(screen, 0.6f);
  GameObject& panel = kit.panel("Panel", screen, {0, 0}, {800, 540});
  kit.labelBox("Title", panel, {0, 212}, {640, 76}, "Lucky Reward!", 56, UiKit::kGold);

  GameObject& row = kit.box("Slots", panel, {0.5f, 0.5f}, {0, 40}, {5 * kSlot + 4 * kSlotGap, kSlot});
  for (int i = 0; i < 5; ++i) {
    const Slot& s = kSlots[i];
    GameObject& slot = kit.box(std::to_string(s.amount), row, {0.5f, 0.5f}, {(i - 2) * (kSlot + kSlotGap), 0},
                               {kSlot, kSlot});
    slot.setTag(s.item ? "ReceiveRewardItem" : "ReceiveReward");
    kit.image(slot, "ui/reward_slot").raycastTarget = false;
    GameObject& active = kit.box("Active", slot, {0.5f, 0.5f}, {0, 0}, {kSlot, kSlot});
    kit.image(active, "ui/reward_slot_selected").raycastTarget = false;
    active.setActive(false);
    GameObject& icon = kit.box("Icon", slot, {0.5f, 0.5f}, {0, 14}, {56, 56});
    kit.image(icon, s.item ? "ui/hud_bullet" : "ui/hud_coin").raycastTarget = false;
    kit.labelBox("Amount", slot, {0, -38}, {kSlot, 40}, std::string(s.item ? "x" : "").append(std::to_string(s.amount)), 32,
                 UiKit::kGold);
    slot.addComponent<ActiveItemReceiveReward>().Active = active;
  }

  // The pointer travels above the slots, pointing down at the one it is over.
  GameObject& pointer = kit.box("Pointer", row, {0.5f, 0.5f}, {-2 * (kSlot + kSlotGap), 100}, {64, 72});
  kit.image(pointer, "ui/reward_pointer").raycastTarget = false;
  auto& sweep = pointer.addComponent<RewardSweep>();
  sweep.minX = -2 * (kSlot + kSlotGap);
  sweep.maxX = 2 * (kSlot + kSlotGap);
  auto& reward = pointer.addComponent<ReceiveReward>();
  reward.slots = row;
  reward.imgCoin = a.sprite("ui/hud_coin");
  reward.imgItem = a.sprite("ui/hud_bullet");
  reward.ReceiveRewardGUI = screen;

  GameObject& amount = kit.box("Amount", panel, {0.5f, 0.5f}, {0, -72}, {300, 70});
  GameObject& icon = kit.box("Icon", amount, {0, 0.5f}, {0, 0}, {56, 56});
  kit.image(icon, "ui/hud_coin").raycastTarget = false;
  GameObject& text = kit.box("Text", amount, {0, 0.5f}, {70, 0}, {220, 70});
  kit.label(text, "+0", 52, UiKit::kGold).alignment = eng::Text::Align::MiddleLeft;
  reward.textRewardX2 = text;
  reward.iconRewardX2 = icon;

  eng::Handle<ReceiveReward> self = &reward;
  const auto call = [self](void (ReceiveReward::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };
  GameObject& stop = kit.button("BtnGetReward", panel, {0, -180}, {320, UiKit::kButtonHeight}, Colour::Green, "Stop!",
                                call(&ReceiveReward::GetReward));
  // Once stopped: double it for a video, or take it as it is.
  GameObject& stopped = kit.box("BtnGetRewardX2", panel, {0.5f, 0.5f}, {0, -180}, {700, UiKit::kButtonHeight});
  kit.button("DoubleButton", stopped, {-170, 0}, {320, UiKit::kButtonHeight}, Colour::Blue, "x2 Video",
             call(&ReceiveReward::GetRewardX2));
  kit.button("NoThanksButton", stopped, {170, 0}, {320, UiKit::kButtonHeight}, Colour::Green, "Take it",
             call(&ReceiveReward::GetNoThank));
  stopped.setActive(false);
  reward.BtnGetReward = stop;
  reward.BtnGetRewardX2 = stopped;
  kit.button("CloseButton", panel, {352, 232}, {84, 84}, Colour::Red, "X", call(&ReceiveReward::GetNoThankNomal));
  MenuFocus(screen, &stop, call(&ReceiveReward::GetNoThankNomal));

  screen.setActive(false);
  return screen;
}
