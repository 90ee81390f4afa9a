#pragma once
// HouseAdNetwork: the game's own ad network. Its ads are the game's own
// promotions of its worlds, shown in the window: a full-screen
// interstitial whose close button appears after 3 s, a 15 s rewarded promo
// with a progress bar and a close button that forfeits the reward, and a
// banner strip along the bottom.
//
// Loading takes `latency` seconds and brings an ad with probability
// `fillRate`; both come from the remote configuration, so an operator can
// make ads scarce or switch them off. A load that brings nothing (no fill
// or a load error) is retried with exponential back-off — 1 s, doubling to
// 60 s — never at once. Tests script what each load brings. Everything
// runs on real time, so ads play while the game is paused; a full-screen
// ad itself holds the game and its sound until it closes.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace MSDK::Ads {

class HouseAdNetwork : public eng::Behaviour {
 public:
  enum class Kind { Banner = 0, Interstitial = 1, Rewarded = 2 };
  enum class Fill { Filled, NoFill, LoadError };
  enum class State { Empty, Loading, Ready, Showing };

  static constexpr float kInterstitialCloseDelay = 3;  ///< seconds before the close button shows
  static constexpr float kRewardedLength = 15;         ///< seconds of a rewarded promo
  static constexpr float kFirstRetry = 1, kLongestRetry = 60;

  struct Slot {
    State state = State::Empty;
    double due = 0;         ///< real time a load answers, or a retry starts
    bool retryPending = false;
    int failuresInRow = 0;
    float nextRetryDelay = kFirstRetry;
    int loads = 0, fills = 0, failures = 0, shown = 0;
    std::deque<Fill> script;  ///< scripted answers of the next loads (tests)
    int creative = 0;
  };

  /// Events to the adapter.
  std::function<void(Kind)> onReady, onLoadFailed, onOpened, onClosed;
  std::function<void()> onRewarded;
  std::function<void(bool)> onRewardedAvailability;

  /// Seconds a load takes and the share of loads that fill; negative = the remote value.
  float latencyOverride = -1, fillRateOverride = -1;

  void update() override;
  void onDestroy() override;

  void Load(Kind kind);
  bool IsReady(Kind kind) const { return slot(kind).state == State::Ready; }
  /// Shows a loaded ad; false (nothing shown) when none is loaded.
  bool Show(Kind kind);
  /// The player pressed the close button of the full-screen ad.
  void Close();
  /// The banner strip is wanted on screen (shown once one is loaded).
  void SetBannerWanted(bool wanted);
  bool BannerVisible() const { return bannerWanted_ && slot(Kind::Banner).state == State::Ready; }
  /// The full-screen ad on screen, if any.
  std::optional<Kind> Showing() const { return showing_; }
  /// Seconds the full-screen ad has been on screen.
  double ShowingSeconds() const;
  bool CloseButtonVisible() const;
  bool RewardEarned() const { return rewardEarned_; }
  void SetPaused(bool paused) { paused_ = paused; }

  /// The next loads of this kind bring these answers, in order (then the fill rate decides).
  void Script(Kind kind, std::initializer_list<Fill> answers);
  const Slot& slot(Kind kind) const { return slots_[static_cast<int>(kind)]; }
  const Slot& Stats(Kind kind) const { return slot(kind); }
  /// The house creatives: a picture and a headline each.
  struct Creative {
    const char* picture;
    const char* headline;
  };
  static const std::array<Creative, 4>& Creatives();

 private:
  Slot& slotRef(Kind kind) { return slots_[static_cast<int>(kind)]; }
  double now() const;
  float latency() const;
  float fillRate() const;
  void answer(Kind kind);
  void refreshViews();
  void destroyViews();

  std::array<Slot, 3> slots_;
  std::optional<Kind> showing_;
  double shownAt_ = 0;
  bool rewardEarned_ = false;
  bool bannerWanted_ = false;
  bool paused_ = false;
  double pausedFor_ = 0;
  float savedTimeScale_ = 1, savedVolume_ = 1;
  int nextCreative_ = 0;
  eng::Handle<eng::GameObject> fullScreen_, banner_;
};

const char* KindName(HouseAdNetwork::Kind kind);

}  // namespace MSDK::Ads
