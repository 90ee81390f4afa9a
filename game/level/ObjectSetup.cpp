#include "game/level/ObjectSetup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/level/Block_Bonus.h"
#include "game/level/Block_Bonus_Hidden.h"
#include "game/level/BonusWords.h"

namespace ObjectSetup {

void BonusBlock(eng::GameObject* block, const std::string& word) {
  if (!block) return;
  const auto type = BonusWordType(word);
  if (!type) return;
  if (auto* b = block->getComponent<Block_Bonus>()) b->type = *type;
  if (auto* h = block->getComponent<Block_Bonus_Hidden>()) h->type = *type;
}

void DestroyBlock(eng::GameObject*, const std::string&, const std::string&) {}
void HorizontalPlatform(eng::GameObject*, const std::string&) {}
void PhysicsBox(eng::GameObject*) {}

}  // namespace ObjectSetup
