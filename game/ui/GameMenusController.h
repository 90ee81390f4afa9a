#pragma once
// GameMenusController: the in-level interface of the game scene — the
// heads-up display, the on-screen controls, the get-ready, pause,
// store, time-out, game-over and level-finish screens and the tutorial
// hints. The scene's one instance registers itself in the state record so
// the player, enemies and blocks can update the display.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "game/ui/GameObjectTutorial.h"
#include "game/ui/PauseGate.h"

namespace eng {
struct Sprite;
class Text;
}  // namespace eng

class GameMenusController : public Singleton<GameMenusController> {
 public:
  static constexpr std::string_view kTypeName = "GameMenusController";
  using Obj = eng::Handle<eng::GameObject>;

  Obj GUIS, MainGUI, ControlsGUI, LoadingGUI, PauseGUI, GetReadyGUI, TimeoutGUI, GameoverGUI, StoreGUI, RateGUI;
  Obj LevelFinishGUI, HurryUpGUI;
  std::vector<Obj> LevelFinishStars;
  const eng::Sprite* StarEnabledSprite = nullptr;
  Obj PauseText, TimeoutText, GameoverText, LevelCompleteText, ScoreLevelFinishText, HighscoreText, HurryUpText;
  Obj ScoreText, TimeText, CoinsText;
  Obj BulletCount, BulletCoin;
  Obj levelCompleteRestartButton, levelCompleteNextLevelButton, levelCompleteMenuButton;
  std::vector<GameObjectTutorial> liTutorial, liUITutoActive, liHideMainGUI;
  Obj MoveTuto;
  Obj TextBullet;
  eng::Text* CoinsTextText = nullptr;
  eng::Text* TimeTextText = nullptr;
  eng::Text* ScoreTextText = nullptr;

  // --- display updates ---------------------------------------------------------
  /// Adds to the record's score (or sets it when `reset`) and shows it.
  void UpdateScoreText(int score, bool reset);
  /// Adds to the record's coins (or sets them when `reset`) and shows them.
  void UpdateCoinsText(int coins, bool reset);
  void UpdateTimeText(int time);
  void ShowHurryUpText();
  void HideHurryUp();
  void HideMainGUI();

  // --- screens -------------------------------------------------------------------
  /// The pause button's request (see RequestPause).
  void PauseGame();
  /// Closes the pause screen or the store and runs play again; ignored
  /// under any other screen, so play never runs under one.
  void ResumeGame();
  /// Every pause request passes here: PauseGate decides from the screen
  /// shown whether it pauses, resumes or is ignored.
  PauseAnswer RequestPause(PauseSource source);
  /// Escape (or a pad's Start): RequestPause from the key.
  void TogglePauseByKey();
  /// What the level shows now, for the pause rule.
  PlayScreen CurrentScreen() const;
  /// The loading and get-ready screens have gone: a hint shown now can be read.
  bool LevelStartScreensGone() const;
  /// Opens the store over plain play or the pause screen.
  void ShowStoreGUI();
  /// The store's close button and Escape: back to the pause screen when the
  /// store was opened from it, otherwise back to play.
  void CloseStoreGUI();
  void ShowControlsGUI();
  void StartGame();
  void TimeoutShow();
  void GameOverShow();
  void LevelFinishShow(bool gameComplete);
  void UpdateLevelFinishStars(int star);
  void UpdateLevelFinishScoreText(int score);
  void ShowLevelFinishHighScoreText();
  void UpdateLevelFinishHighScoreText(const std::string& text);
  /// Makes the level-finish buttons usable, then applies the rate-dialog rule.
  void EnableLevelFinishButtons();
  void LogEventAdjust(std::string_view eventName);

  // --- leaving the level -------------------------------------------------------------
  void RestartLevel();
  void LoadNextLevel();
  void GoToMenu();
  void HideGUIS();
  void ShowGUIS();

  /// Names of the screens shown now, in drawing order (for the run report).
  std::vector<std::string> OpenScreens() const;

  void update() override;

 private:
  bool storeFromPause_ = false;

 public:

 protected:
  void OnAwake() override;

 private:
  void ShowPause();
};
