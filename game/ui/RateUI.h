#pragma once
// RateUI: the star-rating dialog. It pops up when created; the player picks
// one to five stars and submits: five stars open the game's web page in
// the store, fewer just close it. Closing shrinks it away and removes it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class RateUI : public eng::Behaviour {
 public:
  static inline RateUI* instance = nullptr;
  static constexpr float kPopSeconds = 0.3f;

  /// The stars in order; star i shows when more than i are chosen.
  std::vector<eng::Handle<eng::GameObject>> liStar;
  int starSelect = 0;

  void awake() override;
  void onDestroy() override;

  void Show();
  void Hide();
  void OnClickStar(int star);
  void Submit();
  void Close();
  std::string GetAppUrl() const;
};
