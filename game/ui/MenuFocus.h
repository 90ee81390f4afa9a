#pragma once
// Keyboard and gamepad reach for a menu panel: its buttons take the focus,
// `first` when the panel comes up, and Escape or the pad's east button go
// back through the menu (StartGame::Back).
#include <functional>

namespace eng {
class GameObject;
class FocusScope;
}  // namespace eng

eng::FocusScope& MenuFocus(eng::GameObject& panel, eng::GameObject* first, std::function<void()> back);
