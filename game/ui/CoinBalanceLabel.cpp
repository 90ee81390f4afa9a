/*
 * Rebuilds the text from the manager's coin count each frame, so code that changes the balance
 * need not notify the label.
 */
#include "game/ui/CoinBalanceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

void CoinBalanceLabel::update() {
  if (auto* t = gameObject().getComponent<eng::Text>()) t->text = eng::cat(caption, ": ", GameManager::Instance().coins);
}
