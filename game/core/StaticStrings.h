#pragma once
// StaticStrings: the game's fixed settings, its player-facing texts and
// the names of the keys its progress is stored under.
//
// Everything is fixed at build time except `countBullet` (the runtime copy
// of the stored bullet count) and the deployment settings (attribution
// tokens, the package identifier and the store and privacy-policy links), which come from a configuration
// file, data/config/deployment.json, read once at start-up.
#include <string>
#include <string_view>

struct StaticStrings {
  // --- game constants ---------------------------------------------------------
  static constexpr float UI_Alpha = 0.7f;
  static constexpr int ProtectLoops = 16;
  static constexpr bool EnableOnScreenControls = true;
  static constexpr int TargetFrameRate = 60;
  /// The game's folder in the user's data folder: the settings store, the
  /// gamepad mappings and other user files.
  static constexpr std::string_view UserFolder = "wobbleton";
  static constexpr int TimeForLevel = 400;
  static constexpr int PlayHurryUpSoundWhenTime = 50;
  static constexpr bool EnableRateDialog = true;
  static constexpr int ShowRateDialogEvery = 5;
  static constexpr int LevelsCount = 80;
  static constexpr bool UnlockAllLevels = false;
  static constexpr int StorePriceCoinsRewardForWatchVideo = 50;
  static constexpr int StorePriceStrawberry = 200;
  static constexpr int StorePriceLollipop = 300;
  static constexpr int StorePriceShield = 250;
  static constexpr int StorePriceShowHidden = 300;
  /// Bullets in stock; mirrors the stored "countBullet".
  static inline int countBullet = 0;
  static inline std::string cookiesPolicyUrl;
  /// The app's page in the platform's store: this prefix and the package identifier.
  static inline std::string storeLinkPrefix;
  /// The app's web page in the store; "{id}" stands for the package identifier.
  static inline std::string storeWebLinkTemplate;
  static inline std::string packageId = "com.wobbleton.adventure";
  /// The store-app link of the game ("" when no prefix is configured).
  static std::string StoreLink();
  /// The store's web page of the game ("" when no template is configured).
  static std::string StoreWebLink();

  // --- texts ------------------------------------------------------------------
  static constexpr std::string_view StoreCoinsText = "Coins";
  static constexpr std::string_view StorePriceWatchVideo = "Watch Video FREE";
  static constexpr std::string_view StorePriceStrawberryText = "Strawberry";
  static constexpr std::string_view StorePriceLollipopText = "Lollipop";
  static constexpr std::string_view StorePriceShieldText = "Shield";
  static constexpr std::string_view StorePriceShowHiddenText = "Show hidden blocks";
  static constexpr std::string_view getReadyText = "Get Ready!\nLevel";
  static constexpr std::string_view loadingText = "Loading...";
  static constexpr std::string_view pauseText = "PAUSED";
  static constexpr std::string_view timeoutText = "TIMEOUT";
  static constexpr std::string_view gameOverText = "YOU DIED !";
  static constexpr std::string_view levelCompleteText = "LEVEL COMPLETE";
  static constexpr std::string_view gameFinishedText = "GAME FINISHED";
  static constexpr std::string_view scoreLevelCompleteText = "Score:";
  static constexpr std::string_view highscoreText = "HIGHSCORE:";
  static constexpr std::string_view newHighscoreText = "NEW HIGHSCORE!!!";
  static constexpr std::string_view scoreText = "Score:";
  static constexpr std::string_view timeText = "Time:";
  static constexpr std::string_view coinsText = "Coins:";
  static constexpr std::string_view purchaseCompleteText = "Purchase complete!";
  static constexpr std::string_view purchaseFailedText = "Not enought coins!";
  static constexpr std::string_view hurryUpText = "Hurry Up!!!";
  static constexpr std::string_view progressNotSavedText = "Progress cannot be saved right now\nThe game keeps trying";
  static constexpr std::string_view RateDialogText = "Do you like this game?\nPlease rate it 5 stars :-)";
  static constexpr std::string_view RateDialogOkText = "OK";
  static constexpr std::string_view RateDialogLaterText = "Later";
  static constexpr std::string_view RateDialogNeverText = "Never";
  static constexpr std::string_view cookiesDialogTitle = "Cookies";
  static constexpr std::string_view cookiesDialogMessage =
      "We use device IDs to personalize content and ads to offer functionality and analyze social media movement. "
      "Such identifiers and other information from your device we provide to social, advertising and analytical "
      "partners.";
  static constexpr std::string_view cookiesReadMoreButton = "Read more";
  static constexpr std::string_view cookiesOkButton = "OK";

  // --- names of stored keys -------------------------------------------------------
  static constexpr std::string_view PrefsCoins = "COINS";
  static constexpr std::string_view PrefsPoints = "POINTS";
  static constexpr std::string_view PrefsStars = "STARS";
  static constexpr std::string_view PrefsUnlockedLevels = "UNLOCKED_LEVELS";
  static constexpr std::string_view PrefsPlayerState = "PLAYER_STATE";
  static constexpr std::string_view PrefsMaxUnlockedLvl = "MAX_UNLOCKED_LVL";
  static constexpr std::string_view PrefsPlayerSoundEnabled = "SOUND_ENABLED";
  static constexpr std::string_view PrefsRateDialog = "RATE_DIALOG_SHOW_COUNT";
  static constexpr std::string_view PrefsRateWasDone = "RATE_WAS_DONE";
  static constexpr std::string_view FirstOpenApp = "FirstTime";
  static constexpr std::string_view FirstShowOnShopTurorial = "FirstShowOnShopTurorial";
  static constexpr std::string_view COUNT_BULLET = "countBullet";

  /// A per-level key: the prefix directly followed by the level number.
  static std::string LevelKey(std::string_view prefix, int level);

  // --- attribution event tokens (deployment settings) ---------------------------
  static inline std::string aj_inters_displayed, aj_inters_show;
  static inline std::string aj_rewarded_displayed, aj_rewarded_show;
  /// The token every interstitial show sends besides aj_inters_show.
  static inline std::string aj_inters_every_show;
  static inline std::string aj_level_01_achieved, aj_level_01_fail, aj_level_01_start;
  static inline std::string aj_level_02_achieved, aj_level_02_fail, aj_level_02_start;
  static inline std::string aj_level_03_achieved, aj_level_03_fail, aj_level_03_start;
  static inline std::string aj_level_04_achieved, aj_level_04_fail, aj_level_04_start;
  static inline std::string aj_level_05_achieved, aj_level_05_fail, aj_level_05_start;
  static inline std::string aj_level_06_achieved, aj_level_06_fail, aj_level_06_start;
  static inline std::string aj_level_07_achieved, aj_level_07_fail, aj_level_07_start;
  static inline std::string aj_level_08_achieved, aj_level_08_fail, aj_level_08_start;
  static inline std::string aj_level_09_achieved, aj_level_09_fail, aj_level_09_start;
  static inline std::string aj_level_10_achieved, aj_level_10_fail, aj_level_10_start;

  /// Token of a level event ("achieved", "fail", "start") for levels 1–10; "" otherwise.
  static const std::string& LevelEventToken(int level, std::string_view event);

  /// Reads the deployment settings from JSON text. Unknown keys are ignored;
  /// a token that is not 6 lower-case letters or digits is refused and logged.
  /// Returns false (and keeps the previous values) when the text is not JSON.
  static bool LoadDeploymentSettings(std::string_view jsonText, std::string_view sourceName);
};
