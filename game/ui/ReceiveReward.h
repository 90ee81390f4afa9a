#pragma once
// ReceiveReward: the reward pop-up the menu opens when the store closes. A
// pointer sweeps over a row of slots, each giving coins or bullets; the
// player stops it (for a video when rewards need one), then takes the
// slot's reward or doubles it for a video. The slot under the pointer is
// the one it overlaps (its trigger contact); its amount is the slot's name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
}
class ActiveItemReceiveReward;
class RewardSweep;

class ReceiveReward : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;

  int rewardCoin = 0;
  const eng::Sprite* imgCoin = nullptr;
  int rewardItem = 0;
  const eng::Sprite* imgItem = nullptr;
  int RewardX = 2;
  Obj textRewardX2;
  Obj iconRewardX2;
  Obj BtnGetReward, BtnGetRewardX2, ReceiveRewardGUI;
  eng::Handle<ActiveItemReceiveReward> activeItemReceiveReward;
  /// The pointer's sweep; fetched from the pointer's own object.
  eng::Handle<RewardSweep> handAnim;
  /// The parent of the slots the pointer travels over.
  Obj slots;

  void start() override;
  void update() override;
  void onDisable() override;

  void GetReward();
  void GetRewardX2();
  void GetNoThank();
  void GetNoThankNomal();

  /// The pointer begins or stops overlapping a slot.
  void OnSlotEnter(eng::GameObject& slot);
  void OnSlotExit(eng::GameObject& slot);

 private:
  /// The slot the pointer overlaps now, found from the layout.
  eng::GameObject* SlotUnderPointer() const;
  void Close();
  void SetHandAnim(bool on);
  Obj overlapped_;
};
