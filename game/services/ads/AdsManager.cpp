/*
 * Carries ad requests from the game to one replaceable network and turns the network's events back
 * into the caller's success or failure action. Start-up goes from Setup through Init and InitIRC
 * to StartNetwork, and the ready checks stay false until initialized_ is set. A shown ad parks its
 * actions in OnReward and OnFail; its events arrive through AdsServices, set _isFinishWatchAds and
 * queue a check that picks one action a frame later. These fields serve one ad at a time, so a
 * pending outcome must be settled before the next ad takes them over.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneFaded.h"
#include "game/core/StaticStrings.h"
#include "game/services/EventSink.h"
#include "game/services/GlobalConfig.h"
#include "game/services/LogAnalytic.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/HouseAds.h"

namespace MSDK::Ads {

void Runner::Run() {
  eng::Engine* engine = eng::Engine::current();
  if (!engine || engine->findObjectOfType<AdsManager>(true)) return;
  engine->createObject("[AdsManager]").addComponent<AdsManager>();
}

void AdsManager::OnAwake() { Setup(); }

void AdsManager::Setup() {
  _ads = makeNetwork ? makeNetwork(*this) : std::make_unique<HouseAds>(*this);
  if (RemoteConfig::Loaded()) {
    // The record finished before the facade existed: its notification is over.
    Init();
    return;
  }
  // The id is kept because the callback captures this: onDestroy has to unsubscribe before the
  // object goes away.
  loadedSubscription_ = RemoteConfig::onLoaded.subscribe([this] { Init(); });
}

void AdsManager::onDestroy() {
  // An object that is not the registered instance leaves here, so it cannot clear the hooks that
  // the live facade installed.
  if (_instance.get() != this) return;
  if (loadedSubscription_) RemoteConfig::onLoaded.unsubscribe(loadedSubscription_);
  if (_ads) _ads->Release();
  _ads.reset();
  AdsServices::Clear();
}

void AdsManager::Init() {
  // StartWith sets the same flag, so a configuration that loads after it does not start the
  // network a second time.
  if (initStarted_) return;
  initStarted_ = true;
  startSequence(InitIRC());
}

eng::Sequence AdsManager::InitIRC() {
  while (!GlobalConfig::ConsentAnswered()) co_await eng::NextFrame{};
  if (!_ads) co_return;
  StartNetwork();
  SetNextAdsTime(1);
  initialized_ = true;
}

void AdsManager::StartNetwork() {
  _ads->Init();
  if (_ads->UseBanner()) _ads->InitBanner();
  _ads->InitInterstitial();
  _ads->InitRewardedVideo();
  InitEvents();
  _ads->InitMeasureAdRevenue();
}

void AdsManager::StartWith(std::unique_ptr<IAdvertisement> network) {
  UseNetwork(std::move(network));
  // Once the facade is initialized, UseNetwork has already started the new network; going on would
  // start it twice.
  if (initialized_ || !_ads) return;
  initStarted_ = true;
  StartNetwork();
  SetNextAdsTime(1);
  initialized_ = true;
}

void AdsManager::UseNetwork(std::unique_ptr<IAdvertisement> network) {
  if (_ads) _ads->Release();
  _ads = std::move(network);
  if (initialized_ && _ads) StartNetwork();
}

// Each hook is assigned, not added to, so starting another network replaces the handlers and an
// event still runs them once.
void AdsManager::InitEvents() {
  AdsServices::OnInterstitialAdOpenEvent = [this] { OnInterstitialAdOpen(); };
  AdsServices::OnInterstitialAdCloseEvent = [this] { OnInterstitialAdClosed(); };
  AdsServices::OnInterstitialAdReadyEvent = [this] { OnInterstitialAdReady(); };
  AdsServices::OnRewardedAdOpenEvent = [this] { OnRewardedAdOpen(); };
  AdsServices::OnRewardedAdCloseEvent = [this] { OnRewardedAdClosed(); };
  AdsServices::OnRewardedAdReadyEvent = [this] { OnRewardedAdReady(); };
  AdsServices::OnRewardedAdLoadFailedEvent = [this] { OnRewardedAdLoadFailed(); };
  AdsServices::OnRewardedAdRewardedEvent = [this] { OnRewardedAdRewarded(); };
}

bool AdsManager::IsInterstitialAdReady() const { return initialized_ && _ads && _ads->IsInterstitialReady(); }
bool AdsManager::IsRewardedAdReady() const { return initialized_ && _ads && _ads->IsRewardedVideoReady(); }

void AdsManager::ShowInterstitialAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                    std::string where) {
  LogAnalytic::LogInterstitialAdCallEvent();
  // This has to precede clearing the flag and replacing the actions, since an earlier ad's
  // unsettled outcome is read from both.
  ResolvePendingCheck();
  _isFinishWatchAds = false;
  if (!IsInterstitialAdReady()) {
    // The request itself is dropped, but the load gives a later one a chance to find an ad.
    if (initialized_ && _ads) _ads->LoadInterstitial();
    return;
  }
  // The actions are stored before the show because a network may report the close from inside that
  // call.
  OnReward = std::move(onReward);
  OnFail = std::move(onFail);
  _ads->ShowInterstitial();
  LogAnalytic::LogAdShowMinorCustomEvent(std::string(InterstitialAdType), where);
  LogAnalytic::LogAdShowCustomEvent(std::string(InterstitialAdType), level, difficulty, where);
  LogEventAdjust(StaticStrings::aj_inters_every_show);
  LogEventAdjust(StaticStrings::aj_inters_show);
}

void AdsManager::RequestInterstitialAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                       std::string where) {
  ++nextGameCount;
  // Either condition is enough: with a limit of 3, the third request since SetNextAdsTime last
  // zeroed the count is due even if the delay has not passed. While GetLv returns 0 or less,
  // requests are counted but show nothing.
  const bool due = time().time > nextAdsTime || nextGameCount >= RemoteConfig::Get().Ad_MaxGamesBetweenFS;
  if (due && GlobalConfig::GetLv() > 0)
    ShowInterstitialAd(std::move(onReward), std::move(onFail), level, difficulty, std::move(where));
}

void AdsManager::ShowInterstitialAdCustom(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                          std::string where) {
  ShowInterstitialAd(std::move(onReward), std::move(onFail), level, difficulty, std::move(where));
}

void AdsManager::ShowRewardedAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                std::string where, bool isRetry) {
  LogAnalytic::LogRewardedAdCallEvent();
  if (IsRewardedAdReady()) {
    ResolvePendingCheck();
    _isFinishWatchAds = false;
    OnReward = std::move(onReward);
    OnFail = std::move(onFail);
    _ads->ShowRewardedVideo();
    LogAnalytic::LogAdShowMinorCustomEvent(std::string(RewardedAdType), where);
    LogAnalytic::LogAdShowCustomEvent(std::string(RewardedAdType), level, difficulty, where);
    return;
  }
  // This raises isCaching, which RetryRewardedVideo waits on, so it must run before that sequence
  // starts.
  LoadRewardedAds();
  // The second attempt falls back to an interstitial with the same actions instead of waiting
  // again, which limits a request to one wait.
  if (isRetry) {
    LogEventAdjust(StaticStrings::aj_rewarded_show);
    ShowInterstitialAd(std::move(onReward), std::move(onFail), level, difficulty, std::move(where));
    return;
  }
  SceneFaded::ShowOverlay();
  startSequence(RetryRewardedVideo(std::move(onReward), std::move(onFail), level, difficulty, std::move(where)));
}

eng::Sequence AdsManager::RetryRewardedVideo(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                             std::string where) {
  // Real time throughout: the wait also ends while the game is paused.
  const double t0 = time().realtimeSinceStartup;
  // isCaching drops when a video is ready or its load failed, so a failure ends the wait early.
  // The limit is tested between steps of 0.2 s and can be overrun by about one step.
  while (isCaching && time().realtimeSinceStartup - t0 < RemoteConfig::Get().Ad_WaitMaxTime)
    co_await eng::WaitForSecondsRealtime{0.2f};
  SceneFaded::HideOverlay();
  LogEventAdjust(StaticStrings::aj_rewarded_show);
  ShowRewardedAd(std::move(onReward), std::move(onFail), level, difficulty, std::move(where), true);
}

void AdsManager::LoadRewardedAds() {
  isCaching = true;
  if (_ads && initialized_) _ads->LoadRewardedVideo();
}

void AdsManager::SetNextAdsTime(int opt) {
  const RemoteConfig& rc = RemoteConfig::Get();
  nextGameCount = 0;
  // 0 picks the delay before the first interstitial, 1 the delay between two, and other values the
  // delay after a rewarded video. At time 100 with a delay of 30, nextAdsTime becomes 130.
  const float delay = opt == 0 ? rc.Ad_DelayBeforeFirstFS : opt == 1 ? rc.Ad_DelayBetweenFS : rc.Ad_DelayBetweenRVAndFS;
  nextAdsTime = static_cast<float>(time().time) + delay;
}

void AdsManager::ShowBanner() {
  if (_ads && _ads->UseBanner()) _ads->ShowBanner();
}

void AdsManager::HideBanner() {
  if (_ads && _ads->UseBanner()) _ads->HideBanner();
}

void AdsManager::OnApplicationPause(bool pause) {
  // The network hears each change once, however many events announce it.
  if (pause == appPaused_) return;
  appPaused_ = pause;
  if (_ads) _ads->OnPause(pause);
}

void AdsManager::LogEventAdjust(std::string_view eventName) {
  // A token the deployment does not set has nothing to report.
  if (!eventName.empty()) EventSink::LogEventAdjust(eventName);
}

void AdsManager::CheckReward() {
  // A check still waiting is settled first, because its id is overwritten on the next line.
  ResolvePendingCheck();
  pendingCheck_ = startSequence(CheckRewardAfterYield());
}

eng::Sequence AdsManager::CheckRewardAfterYield() {
  // A reward the network reports after the close, in the same frame, still counts.
  co_await eng::NextFrame{};
  // The id is cleared before the action runs: an action that shows another ad reaches
  // ResolvePendingCheck, which would otherwise settle this same outcome again.
  pendingCheck_ = 0;
  ResolveReward();
}

// The actions stay stored after running, so paying once depends on both callers clearing
// pendingCheck_ beforehand.
void AdsManager::ResolveReward() {
  if (_isFinishWatchAds) {
    if (OnReward) OnReward();
  } else if (OnFail) {
    OnFail();
  }
}

void AdsManager::ResolvePendingCheck() {
  // A new ad shown (or closed) before the last one's outcome was read: that
  // outcome is settled first, with its own actions, so it is paid once.
  if (!pendingCheck_) return;
  stopSequence(pendingCheck_);
  pendingCheck_ = 0;
  ResolveReward();
}

void AdsManager::OnInterstitialAdOpen() {
  ++interstitialsShown;
  LogAnalytic::LogInterstitialAdDisplayedEvent();
  LogAnalytic::LogAdOpenCustomEvent(std::string(InterstitialAdType));
  EventSink::LogServiceEvent("show_inter_succeeded");
}

void AdsManager::OnInterstitialAdClosed() {
  // An interstitial has no separate reward event, so its close alone counts as success.
  _isFinishWatchAds = true;
  LogAnalytic::LogAdCompleteCustomEvent(std::string(InterstitialAdType));
  CheckReward();
  SetNextAdsTime(1);
  if (LevelManager* lm = LevelManager::Instance()) lm->ResetInter();
  LogEventAdjust(StaticStrings::aj_inters_displayed);
}

void AdsManager::OnInterstitialAdReady() { LogAnalytic::LogInterstitialAdApiCalledEvent(); }

void AdsManager::OnRewardedAdOpen() {
  ++rewardedShown;
  LogAnalytic::LogRewardedAdDisplayedEvent();
  LogAnalytic::LogAdOpenCustomEvent(std::string(RewardedAdType));
  EventSink::LogServiceEvent("show_reward_successed");
}

void AdsManager::OnRewardedAdClosed() {
  // The flag is left as it stands: set by OnRewardedAdRewarded it leads to the reward, otherwise
  // to the failure action.
  CheckReward();
  LoadRewardedAds();
  SetNextAdsTime(2);
  LogEventAdjust(StaticStrings::aj_rewarded_displayed);
}

void AdsManager::OnRewardedAdReady() {
  isCaching = false;
  LogAnalytic::LogRewardedAdApiCalledEvent();
}

void AdsManager::OnRewardedAdLoadFailed() { isCaching = false; }

// Only marks the video as watched; the reward action itself waits for the check queued by the
// close.
void AdsManager::OnRewardedAdRewarded() {
  _isFinishWatchAds = true;
  LogAnalytic::LogRewardedAdCompleteEvent();
  LogAnalytic::LogAdCompleteCustomEvent(std::string(RewardedAdType));
}

void RequestScreenInterstitial() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitialAd([] { eng::log("ShowInter"); }, [] {}, 1, LevelDifficulty::Normal, "");
}

}  // namespace MSDK::Ads
