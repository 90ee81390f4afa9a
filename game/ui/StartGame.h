#pragma once
// StartGame: the main menu of the menu scene. It owns the menu's panels —
// the title menu, the level select, the store, the daily reward, the
// reward pop-up, the consent notice and the dialog layer — and switches
// between them; it keeps the coin balance on screen, toggles the sound,
// grants the free coins, opens the app's store page for rating, builds the
// strip of world pages and looks after the first-open flag and quitting.
//
// Almost every panel change also asks for an interstitial. Because the
// balance is refreshed from the settings store every frame, every menu
// action that changes coins stores "COINS" itself.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/core/Singleton.h"

namespace eng {
struct Sprite;
class FocusScope;
}  // namespace eng

class StartGame : public Singleton<StartGame> {
 public:
  static constexpr std::string_view kTypeName = "StartGame";
  using Obj = eng::Handle<eng::GameObject>;

  Obj LoadingGUI, MenuGUI, LevelSelectGUI, ButtonsGUI, DialogGUI, StoreGUI, CookiesGUI, DailyRewardGUI,
      ReceiveRewardGUI;
  /// The bare coin count and the count with its caption.
  Obj textCoin, textCoinStore;
  /// The level select's caption naming the world shown.
  Obj textWorld;
  /// One world page (carries a LevelSelectWorldView).
  eng::Template levelSelectWorldView;
  Obj SoundButton;
  /// Element 0 shows sound on, element 1 sound off.
  std::array<const eng::Sprite*, 2> soundSprites{};
  /// The level select's keyboard and gamepad focus.
  eng::Handle<eng::FocusScope> levelSelectFocus;
  /// Coins of the free-coin button.
  int freeCoinAmount = 50;

  /// Set-up when the menu scene starts.
  void start() override;
  void update() override;

  void UpdateCoin();
  void OnFirstOpenApplication();
  void InitWorldsGUI();
  void MuteSounds();
  void GetFreeCoinReward(int coinAdd);
  void ShowDailyReward();
  void HideDailyReward();
  void ShowLevelSelectGUI();
  void ShowStoreGUI();
  void HideStoreGUI();
  void ShowMainMenuGUI();
  void RateButton();

  // The daily reward screen's buttons.
  /// Claims today's prize and shows the panel that hands it over.
  void DailyClaim();
  /// Closes that panel: the prize's coins are added.
  void DailyCollect();
  /// Twice the prize, for a rewarded video when rewards need one.
  void DailyDouble();

  /// Escape, a pad's east button or the phone's back key (through the
  /// panels' focus scopes): closes the top-most panel, and quits from the
  /// bare title menu.
  void Back();
  /// The app is quitting: the daily reward is to be offered again next run.
  static void OnApplicationQuit();

  /// The panels shown now, bottom to top (the run report lists them).
  std::vector<std::string> OpenPanels() const;
  /// Slides to the next (+1) or previous (-1) world when the shown page has that way to go.
  void SlideWorlds(int direction);
  /// Index of the world page the strip shows (0-based).
  int ShownWorldPage() const;
  /// Number of world pages for the game's levels.
  static int WorldPageCount();
  /// Distance between two pages in the strip's units, before its scale.
  static constexpr float kPageSpacing = 800;

 protected:
  void OnAwake() override {}

 private:
  void ShowOnlyTheShownPage();
  /// The page whose buttons the focus was last set up for.
  int focusedPage_ = -1;
};
