#pragma once
// The store panel, built in code for the menu and for a level: the balance,
// a card per item with its picture, title and price, a close button and the
// toasts of sales.
#include <functional>

namespace eng {
class GameObject;
}
class UiKit;

/// A hidden full-screen store under `parent`; `onClose` runs on its close button.
eng::GameObject& BuildStorePanel(UiKit& kit, eng::GameObject& parent, std::function<void()> onClose);
