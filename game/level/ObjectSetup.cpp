/*
 * Writes map property strings into the components of placed objects. The functions do nothing when
 * the object or the component they look for is missing. Bonus words go through BonusWordType,
 * where no match leaves the current type, and numbers go through Decimal, which falls back to the
 * field's current value.
 */
#include "game/level/ObjectSetup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/level/Block_Bonus.h"
#include "game/level/Block_Bonus_Hidden.h"
#include "game/level/BonusWords.h"
#include "game/level/DestroyBlock.h"
#include "game/level/MovingPlatformHorizontal.h"
#include "game/level/PhysicsColliderObject.h"

namespace ObjectSetup {
namespace {

// The whole string must be a number that fits an int: "12" gives 12, while "12a", " 12", "+12" and
// an empty string give `fallback`.
int Decimal(const std::string& s, int fallback) {
  int v = fallback;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && ptr == end ? v : fallback;
}

}  // namespace

void BonusBlock(eng::GameObject* block, const std::string& word) {
  if (!block) return;
  const auto type = BonusWordType(word);
  if (!type) return;
  if (auto* b = block->getComponent<Block_Bonus>()) b->type = *type;
  if (auto* h = block->getComponent<Block_Bonus_Hidden>()) h->type = *type;
}

void DestroyBlock(eng::GameObject* block, const std::string& look, const std::string& bonusWord) {
  // The leading :: selects the component class, because inside this namespace the plain name means
  // this function.
  auto* b = block ? block->getComponent<::DestroyBlock>() : nullptr;
  if (!b) return;
  // The look is set before the bonus word is checked, so a brick without a bonus still gets it.
  b->spriteType = Decimal(look, b->spriteType);
  if (bonusWord.empty()) return;
  b->hasBonus = true;  // an unknown word still makes it a coin brick, counted as nothing
  if (const auto type = BonusWordType(bonusWord)) b->type = *type;
}
void HorizontalPlatform(eng::GameObject* platform, const std::string& distance) {
  if (!platform) return;
  if (auto* h = platform->getComponent<MovingPlatformHorizontal>()) h->distance = Decimal(distance, h->distance);
}

void PhysicsBox(eng::GameObject* box) {
  if (!box) return;
  if (auto* ground = box->getComponent<PhysicsColliderObject>()) ground->setEnemyObstaclesPositions();
}

}  // namespace ObjectSetup
