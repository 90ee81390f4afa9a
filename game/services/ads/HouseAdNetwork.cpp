#include "game/services/ads/HouseAdNetwork.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/HouseAdViews.h"

namespace MSDK::Ads {

const char* KindName(HouseAdNetwork::Kind kind) {
  switch (kind) {
    case HouseAdNetwork::Kind::Banner: return "banner";
    case HouseAdNetwork::Kind::Interstitial: return "interstitial";
    default: return "rewarded";
  }
}

const std::array<HouseAdNetwork::Creative, 4>& HouseAdNetwork::Creatives() {
  static const std::array<Creative, 4> creatives{{
      {"promo_castle", "Castle 20 awaits!"},
      {"promo_world2", "The mesas of World 2 are calling"},
      {"promo_world3", "Climb the cloudy hills of World 3"},
      {"promo_world4", "World 4: brave the volcano!"},
  }};
  return creatives;
}

double HouseAdNetwork::now() const { return time().realtimeSinceStartup - pausedFor_; }

float HouseAdNetwork::latency() const {
  const float l = latencyOverride >= 0 ? latencyOverride : RemoteConfig::Get().HouseAdLatency;
  return std::clamp(l, 0.0f, 30.0f);
}

float HouseAdNetwork::fillRate() const {
  const float f = fillRateOverride >= 0 ? fillRateOverride : RemoteConfig::Get().HouseAdFillRate;
  return std::clamp(f, 0.0f, 1.0f);
}

void HouseAdNetwork::Script(Kind kind, std::initializer_list<Fill> answers) {
  auto& s = slotRef(kind).script;
  s.insert(s.end(), answers.begin(), answers.end());
}

void HouseAdNetwork::Load(Kind kind) {
  Slot& s = slotRef(kind);
  if (s.state != State::Empty) return;  // loading, loaded or on screen already
  if (s.retryPending) return;           // a back-off is running; its retry will load
  s.state = State::Loading;
  s.due = now() + latency();
  ++s.loads;
}

void HouseAdNetwork::answer(Kind kind) {
  Slot& s = slotRef(kind);
  Fill fill = Fill::NoFill;
  if (!s.script.empty()) {
    fill = s.script.front();
    s.script.pop_front();
  } else {
    fill = engine().random().value() < fillRate() ? Fill::Filled : Fill::NoFill;
  }
  if (fill == Fill::Filled) {
    s.state = State::Ready;
    s.failuresInRow = 0;
    s.nextRetryDelay = kFirstRetry;
    s.creative = nextCreative_++ % static_cast<int>(Creatives().size());
    ++s.fills;
    if (onReady) onReady(kind);
    if (kind == Kind::Rewarded && onRewardedAvailability) onRewardedAvailability(true);
    refreshViews();
    return;
  }
  s.state = State::Empty;
  ++s.failures;
  ++s.failuresInRow;
  // Back-off: 1 s, 2 s, 4 s … up to 60 s between retries, so an empty
  // network is asked less and less often instead of in a loop.
  s.retryPending = true;
  s.due = now() + s.nextRetryDelay;
  eng::log("[HouseAds] ", KindName(kind), fill == Fill::NoFill ? ": no fill" : ": load error", "; retry in ",
           s.nextRetryDelay, " s");
  s.nextRetryDelay = std::min(s.nextRetryDelay * 2, kLongestRetry);
  if (onLoadFailed) onLoadFailed(kind);
}

void HouseAdNetwork::update() {
  if (paused_) {
    pausedFor_ += time().unscaledDeltaTime;
    return;
  }
  const double t = now();
  for (int k = 0; k < 3; ++k) {
    const Kind kind = static_cast<Kind>(k);
    Slot& s = slotRef(kind);
    if (s.state == State::Loading && t >= s.due) answer(kind);
    else if (s.state == State::Empty && s.retryPending && t >= s.due) {
      s.retryPending = false;
      Load(kind);
    }
  }
  if (showing_ == Kind::Rewarded && !rewardEarned_ && ShowingSeconds() >= kRewardedLength) {
    rewardEarned_ = true;
    if (onRewarded) onRewarded();
  }
  if (fullScreen_.get()) HouseAdViews::UpdateFullScreen(*fullScreen_.get(), *this);
}

double HouseAdNetwork::ShowingSeconds() const { return showing_ ? now() - shownAt_ : 0; }

bool HouseAdNetwork::CloseButtonVisible() const {
  if (!showing_) return false;
  return *showing_ == Kind::Rewarded || ShowingSeconds() >= kInterstitialCloseDelay;
}

bool HouseAdNetwork::Show(Kind kind) {
  Slot& s = slotRef(kind);
  if (kind == Kind::Banner || s.state != State::Ready || showing_) return false;
  s.state = State::Showing;
  ++s.shown;
  showing_ = kind;
  shownAt_ = now();
  rewardEarned_ = false;
  if (kind == Kind::Rewarded && onRewardedAvailability) onRewardedAvailability(false);
  // The ad covers the game: play and sound wait until it closes.
  savedTimeScale_ = time().timeScale;
  savedVolume_ = eng::AudioListener::volume();
  engine().setTimeScale(0);
  eng::AudioListener::setVolume(0);
  fullScreen_ = HouseAdViews::BuildFullScreen(engine(), gameObject(), *this, kind, s.creative);
  refreshViews();
  if (onOpened) onOpened(kind);
  return true;
}

void HouseAdNetwork::Close() {
  if (!showing_ || !CloseButtonVisible()) return;
  const Kind kind = *showing_;
  showing_.reset();
  slotRef(kind).state = State::Empty;
  if (eng::GameObject* obj = fullScreen_.get()) engine().destroy(*obj);
  fullScreen_ = {};
  // What the ad held comes back unless something set its own while the ad
  // showed: a scene loaded under it (the menu after a paused level) runs
  // at the speed it chose, not at the paused level's standstill.
  if (time().timeScale == 0) engine().setTimeScale(savedTimeScale_);
  if (eng::AudioListener::volume() == 0) eng::AudioListener::setVolume(savedVolume_);
  refreshViews();
  if (onClosed) onClosed(kind);
}

void HouseAdNetwork::SetBannerWanted(bool wanted) {
  bannerWanted_ = wanted;
  refreshViews();
}

void HouseAdNetwork::refreshViews() {
  // The banner stays under a full-screen ad's cover; it shows only while wanted and loaded.
  const bool show = BannerVisible() && !showing_;
  if (show && !banner_.get()) banner_ = HouseAdViews::BuildBanner(engine(), gameObject(), slot(Kind::Banner).creative);
  if (eng::GameObject* b = banner_.get()) b->setActive(show);
}

void HouseAdNetwork::destroyViews() {
  fullScreen_ = {};
  banner_ = {};
}

void HouseAdNetwork::onDestroy() { destroyViews(); }

}  // namespace MSDK::Ads
