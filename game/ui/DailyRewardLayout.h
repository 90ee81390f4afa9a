#pragma once
// The daily gift screen of the menu, built in code.
namespace eng {
class GameObject;
}
class StartGame;
class UiKit;

/// The hidden daily-reward screen under `root`, wired into `menu`.
eng::GameObject& BuildDailyReward(UiKit& kit, eng::GameObject& root, StartGame& menu);
