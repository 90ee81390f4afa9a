#include "game/ui/StartGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/LevelButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/DailyReward.h"
#include "game/ui/DailyRewardView.h"
#include "game/ui/LevelSelectWorldView.h"
#include "game/ui/ReceiveReward.h"

namespace {

bool shown(const StartGame::Obj& o) { return o && o->activeSelf(); }
void setActive(const StartGame::Obj& o, bool on) {
  if (o) o->setActive(on);
}
void setText(const StartGame::Obj& o, const std::string& s) {
  if (auto* t = o ? o->getComponent<eng::Text>() : nullptr) t->text = s;
}
void storeCoins(int coins) {
  GameManager::Instance().coins = coins;
  Prefs::SetInt(StaticStrings::PrefsCoins, coins);
}

}  // namespace

int StartGame::WorldPageCount() { return LevelSelectWorldView::PageCount(); }

void StartGame::start() {
  OnFirstOpenApplication();
  UpdateCoin();
  engine().setTimeScale(1);
  setActive(DialogGUI, true);
  if (Prefs::GetInt(StaticStrings::PrefsPlayerSoundEnabled) >= 1) {
    if (auto* img = SoundButton ? SoundButton->getComponent<eng::Image>() : nullptr) img->sprite = soundSprites[1];
    eng::AudioListener::setVolume(0);
  }
  // The target frame rate (StaticStrings::TargetFrameRate) is the platform's own frame pacing.
  GameManager& gm = GameManager::Instance();
  setActive(MenuGUI, true);
  setActive(LevelSelectGUI, !gm.firstStart);
  gm.firstStart = false;
  gm.loadingGUIMenu = LoadingGUI;
  // No slide can be running while the menu starts; one cut short by leaving
  // the menu would otherwise block the pages for the rest of the run.
  gm.canSlideWorlds = true;
  setActive(CookiesGUI, false);
  InitWorldsGUI();
}

void StartGame::update() {
  UpdateCoin();
  if (shown(LevelSelectGUI)) {
    setText(textWorld, "World " + std::to_string(ShownWorldPage() + 1));
    ShowOnlyTheShownPage();
  }
}

void StartGame::ShowOnlyTheShownPage() {
  if (!ButtonsGUI) return;
  // While a slide runs both pages are on screen; at rest only the shown
  // one, so the keys' focus stays on the buttons in view.
  const bool sliding = !GameManager::Instance().canSlideWorlds;
  const int page = ShownWorldPage();
  LevelSelectWorldView* shownView = nullptr;
  for (eng::GameObject* child : ButtonsGUI->children()) {
    auto* view = child->getComponent<LevelSelectWorldView>();
    if (!view) continue;
    const bool on = sliding || view->pageIndex() == page;
    if (child->activeSelf() != on) child->setActive(on);
    if (view->pageIndex() == page) shownView = view;
  }
  if (sliding || !shownView || page == focusedPage_) return;
  // A new page at rest: the keys start on its furthest open level, or,
  // on a page with none open, on the arrow that leads on.
  const int direction = focusedPage_ < 0 ? 0 : (page > focusedPage_ ? 1 : -1);
  focusedPage_ = page;
  eng::Button* first = nullptr;
  for (eng::GameObject* b : shownView->gameObject().children())
    if (auto* lb = b->getComponent<LevelButton>(); lb && !lb->locked) first = b->getComponent<eng::Button>();
  for (const Obj* arrow : {direction < 0 ? &shownView->prevButton : &shownView->nextButton,
                           direction < 0 ? &shownView->nextButton : &shownView->prevButton})
    if (!first && *arrow && (*arrow)->activeSelf()) first = (*arrow)->getComponent<eng::Button>();
  if (levelSelectFocus) levelSelectFocus->firstSelected = first;
  if (first && direction != 0) engine().system<eng::UiSystem>().focus().focus(*first);
}

void StartGame::UpdateCoin() {
  GameManager& gm = GameManager::Instance();
  gm.coins = Prefs::GetInt(StaticStrings::PrefsCoins);
  setText(textCoin, std::to_string(gm.coins));
  setText(textCoinStore, std::string(StaticStrings::coinsText) + " " + std::to_string(gm.coins));
}

void StartGame::OnFirstOpenApplication() {
  if (Prefs::GetInt(StaticStrings::FirstOpenApp) != 0) return;
  eng::log("The First Open App");
  setActive(DailyRewardGUI, true);
  Prefs::SetInt(StaticStrings::FirstOpenApp, 1);
  Prefs::Save();
}

void StartGame::InitWorldsGUI() {
  auto* rt = ButtonsGUI ? ButtonsGUI->getComponent<eng::RectTransform>() : nullptr;
  if (!rt) return;
  // Show the page that holds the highest unlocked level: level m is on
  // page (m - 1) / 20, and pages are one page spacing apart.
  const float s = ButtonsGUI->localScale().x;
  const int highest = std::clamp(Prefs::GetInt(StaticStrings::PrefsMaxUnlockedLvl), 1, StaticStrings::LevelsCount);
  const float shift = kPageSpacing * s * static_cast<float>((highest - 1) / LevelSelectWorldView::kLevelsPerPage);
  rt->setOffsetMin({rt->offsetMin().x - shift, rt->offsetMin().y});
  rt->setOffsetMax({rt->offsetMax().x - shift, rt->offsetMax().y});
  if (!levelSelectWorldView) return;
  for (int index = 0; index < WorldPageCount(); ++index) {
    eng::GameObject& page = engine().instantiate(levelSelectWorldView, {0, 0, 0}, ButtonsGUI.get());
    if (auto* view = page.getComponent<LevelSelectWorldView>()) view->Init(index);
  }
}

void StartGame::MuteSounds() {
  auto* img = SoundButton ? SoundButton->getComponent<eng::Image>() : nullptr;
  if (Prefs::GetInt(StaticStrings::PrefsPlayerSoundEnabled) != 0) {
    eng::AudioListener::setVolume(1);
    if (img) img->sprite = soundSprites[0];
    Prefs::SetInt(StaticStrings::PrefsPlayerSoundEnabled, 0);
  } else {
    eng::AudioListener::setVolume(0);
    if (img) img->sprite = soundSprites[1];
    Prefs::SetInt(StaticStrings::PrefsPlayerSoundEnabled, 1);
  }
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::GetFreeCoinReward(int coinAdd) {
  const auto grant = [coinAdd] { storeCoins(GameManager::Instance().coins + coinAdd); };
  if (RemoteConfig::Get().isAds == 1) {
    if (auto* ads = MSDK::Ads::AdsManager::Instance())
      ads->ShowRewardedAd(grant, [] {}, -1, MSDK::Ads::LevelDifficulty::Normal, "", false);
    return;
  }
  grant();
}

void StartGame::ShowDailyReward() {
  setActive(DailyRewardGUI, true);
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::HideDailyReward() {
  setActive(DailyRewardGUI, false);
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::ShowLevelSelectGUI() {
  setActive(LevelSelectGUI, true);
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::ShowMainMenuGUI() {
  setActive(LevelSelectGUI, false);
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::ShowStoreGUI() {
  setActive(StoreGUI, true);
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::HideStoreGUI() {
  setActive(StoreGUI, false);
  setActive(ReceiveRewardGUI, true);
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::RateButton() { eng::openUrl(StaticStrings::StoreLink()); }

namespace {
DailyRewardView* dailyView(const StartGame::Obj& gui) {
  return gui ? gui->getComponent<DailyRewardView>() : nullptr;
}
}  // namespace

void StartGame::DailyClaim() {
  DailyRewardView* view = dailyView(DailyRewardGUI);
  if (!view || !view->reward) return;
  view->reward->Claim();
  view->readyToClaim = false;
  view->Refresh();
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::DailyCollect() {
  DailyRewardView* view = dailyView(DailyRewardGUI);
  if (!view || !view->reward) return;
  storeCoins(Prefs::GetInt(StaticStrings::PrefsCoins) + view->reward->TakePending());
  Prefs::Save();
  if (view->rewardPanel) view->rewardPanel->setActive(false);
  setActive(DailyRewardGUI, view->reward->IsReadyToShow());
  MSDK::Ads::RequestScreenInterstitial();
}

void StartGame::DailyDouble() {
  eng::Handle<DailyRewardView> view = dailyView(DailyRewardGUI);
  if (!view || !view->reward) return;
  const auto grant = [view] {
    if (!view || !view->reward) return;
    storeCoins(Prefs::GetInt(StaticStrings::PrefsCoins) + 2 * view->reward->TakePending());
    Prefs::Save();
    if (view->rewardPanel) view->rewardPanel->setActive(false);
  };
  if (RemoteConfig::Get().isAds == 1) {
    if (auto* ads = MSDK::Ads::AdsManager::Instance())
      ads->ShowRewardedAd(grant, [] {}, -1, MSDK::Ads::LevelDifficulty::Normal, "", false);
    return;
  }
  grant();
}

void StartGame::Back() {
  // The top-most panel first: the pop-up, the store, the daily reward, the level select.
  if (shown(ReceiveRewardGUI)) {
    if (auto* popup = ReceiveRewardGUI->getComponentInChildren<ReceiveReward>()) popup->GetNoThankNomal();
    else setActive(ReceiveRewardGUI, false);
  }
  else if (shown(StoreGUI)) HideStoreGUI();
  else if (shown(DailyRewardGUI)) {
    // A claimed prize is handed over before the screen closes.
    DailyRewardView* view = dailyView(DailyRewardGUI);
    if (view && view->reward && view->reward->PendingCoins() > 0) DailyCollect();
    else HideDailyReward();
  }
  else if (shown(LevelSelectGUI)) ShowMainMenuGUI();
  else engine().quit();
}

void StartGame::OnApplicationQuit() {
  eng::log("Quist APP");
  Prefs::SetInt(StaticStrings::FirstOpenApp, 0);
  Prefs::Save();
}

std::vector<std::string> StartGame::OpenPanels() const {
  std::vector<std::string> open;
  const std::pair<const char*, const Obj*> panels[] = {
      {"MenuGUI", &MenuGUI},         {"LevelSelectGUI", &LevelSelectGUI}, {"StoreGUI", &StoreGUI},
      {"DailyRewardGUI", &DailyRewardGUI}, {"ReceiveRewardGUI", &ReceiveRewardGUI}, {"CookiesGUI", &CookiesGUI},
      {"LoadingGUI", &LoadingGUI}};
  for (const auto& [name, obj] : panels)
    if (shown(*obj)) open.emplace_back(name);
  return open;
}

int StartGame::ShownWorldPage() const {
  auto* rt = ButtonsGUI ? ButtonsGUI->getComponent<eng::RectTransform>() : nullptr;
  if (!rt) return 0;
  const float step = kPageSpacing * ButtonsGUI->localScale().x;
  const int page = static_cast<int>(std::lround(-rt->offsetMin().x / step));
  return std::clamp(page, 0, WorldPageCount() - 1);
}

void StartGame::SlideWorlds(int direction) {
  if (!ButtonsGUI || direction == 0) return;
  const int shownPage = ShownWorldPage();
  for (eng::GameObject* child : ButtonsGUI->children()) {
    auto* view = child->getComponent<LevelSelectWorldView>();
    if (!view || view->pageIndex() != shownPage) continue;
    const Obj& way = direction > 0 ? view->nextButton : view->prevButton;
    if (!way || !way->activeSelf()) return;
    if (direction > 0) view->NextWorld();
    else view->PrevWorld();
    return;
  }
}
