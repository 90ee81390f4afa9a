#include "engine/ui/UiFocus.h"

#include <limits>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"

namespace eng {
namespace {

Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

void UiFocus::focus(Button& b) { focused_ = b; }

void UiFocus::update(const Input& input, const std::vector<Entry>& entries) {
  const InputDevice last = input.lastDevice();
  if (last == InputDevice::Mouse || last == InputDevice::Touch) ringVisible_ = false;
  else if (last != InputDevice::None) ringVisible_ = true;

  // The top scope is the last one in draw order; its buttons are the
  // entries after it that lie deeper in the hierarchy.
  std::size_t top = entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].scope) top = i;
  std::vector<const Entry*> buttons;
  FocusScope* scope = top < entries.size() ? entries[top].scope : nullptr;
  if (scope)
    for (std::size_t i = top + 1; i < entries.size() && entries[i].depth > entries[top].depth; ++i)
      if (entries[i].button) buttons.push_back(&entries[i]);

  const bool fresh = scope != scope_.get();
  scope_ = scope;
  const auto find = [&buttons](const Button* b) -> const Entry* {
    for (const Entry* e : buttons)
      if (e->button == b) return e;
    return nullptr;
  };
  const Entry* current = fresh ? nullptr : find(focused_.get());
  if (!current && scope) current = find(scope->firstSelected.get());
  if (!current && !buttons.empty()) current = buttons.front();
  focused_ = current ? current->button : nullptr;
  focusedRect_ = current ? current->screenRect : Rect{};
  focusedScale_ = current ? current->scale : 1;
  if (!scope || fresh) return;  // a screen that came up this frame waits for the next key

  if (input.keyDown(Key::Left)) move(Dir::Left, buttons);
  if (input.keyDown(Key::Right)) move(Dir::Right, buttons);
  if (input.keyDown(Key::Up)) move(Dir::Up, buttons);
  if (input.keyDown(Key::Down)) move(Dir::Down, buttons);
  if (input.keyDown(Key::Enter) || input.keyDown(Key::Space)) {
    if (Button* b = focused_.get()) {
      if (b->isInteractable()) b->onClick.invoke();
    } else if (scope->onSubmit) {
      const auto submit = scope->onSubmit;  // the action may replace the scope's own
      submit();
    }
    return;  // the press is spent; a back in the same frame would act on the next screen
  }
  if ((input.keyDown(Key::Escape) || input.keyDown(Key::Back)) && scope_ && scope_->onBack) {
    const auto back = scope_->onBack;
    back();
  }
}

void UiFocus::move(Dir d, const std::vector<const Entry*>& buttons) {
  const Entry* from = nullptr;
  for (const Entry* e : buttons)
    if (e->button == focused_.get()) from = e;
  if (!from) return;
  const Vec2 c = centre(from->screenRect);
  const Entry* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Entry* e : buttons) {
    if (e == from) continue;
    const Vec2 p = centre(e->screenRect);
    // Screen y grows downward. Distance along the way counts once, the
    // sideways offset twice, so the button straight ahead wins over a
    // nearer one off to the side.
    float along = 0, across = 0;
    switch (d) {
      case Dir::Left: along = c.x - p.x; across = p.y - c.y; break;
      case Dir::Right: along = p.x - c.x; across = p.y - c.y; break;
      case Dir::Up: along = c.y - p.y; across = p.x - c.x; break;
      case Dir::Down: along = p.y - c.y; across = p.x - c.x; break;
    }
    if (along <= 1) continue;
    const float score = along + 2 * (across < 0 ? -across : across);
    if (score < bestScore) {
      bestScore = score;
      best = e;
    }
  }
  if (best) {
    focused_ = best->button;
    focusedRect_ = best->screenRect;
    focusedScale_ = best->scale;
  }
}

std::vector<Rect> UiFocus::ringBars(float grow) const {
  if (!ringVisible()) return {};
  const float w = (ringWidth + 2 * grow) * focusedScale_, g = (ringGap - grow) * focusedScale_;
  const Rect& r = focusedRect_;
  const float left = r.x - g - w, top = r.y - g - w, outerW = r.w + 2 * (g + w), outerH = r.h + 2 * (g + w);
  return {{left, top, outerW, w},
          {left, r.y + r.h + g, outerW, w},
          {left, top + w, w, outerH - 2 * w},
          {r.x + r.w + g, top + w, w, outerH - 2 * w}};
}

}  // namespace eng
