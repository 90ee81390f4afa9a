/*
 * Picks the template for a bonus type and creates it at the block, with the balloon as the one
 * special case.
 */
#include "game/level/BonusItemSet.h"

#include "engine/core/Engine.h"
#include "game/level/Baloon_Bonus_Block.h"
#include "game/level/LevelObjects.h"
#include "game/player/PlayerController.h"

eng::GameObject* BonusItemSet::Release(eng::Engine& engine, Enums::BonusType type, eng::Vec3 at) const {
  using Enums::BonusType;
  const eng::Template* t = nullptr;
  switch (type) {
    case BonusType::Coin: t = &coin; break;
    case BonusType::Diamond: t = &diamond; break;
    case BonusType::Star: t = &star; break;
    case BonusType::Mushroom: {
      const PlayerController* p = LevelObjects::Player();
      // With no player, or with lifes at 1, the mushroom comes out; lifes at 2 gives the flower.
      t = (!p || p->lifes == 1) ? &mushroom : &flower;  // small form grows with the mushroom
      break;
    }
    case BonusType::Baloon: t = &baloon; break;
  }
  if (!t || !*t) return nullptr;
  if (type != BonusType::Baloon) return &engine.instantiate(*t, at);
  // The balloon takes only x from the block: for one at y 5 it appears at y 14 and start receives
  // 5.
  eng::GameObject& b = engine.instantiate(*t, {at.x, kBaloonStartY, 0});
  if (auto* balloon = b.getComponent<Baloon_Bonus_Block>()) balloon->start(at.y);
  return &b;
}
