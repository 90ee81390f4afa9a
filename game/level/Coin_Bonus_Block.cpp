/*
 * Pays out on creation and then plays a hop that ends in the coin's own removal; the score does
 * not wait for the tweens.
 */
#include "game/level/Coin_Bonus_Block.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelObjects.h"
#include "game/ui/GameMenusController.h"

void Coin_Bonus_Block::awake() {
  if (auto* m = LevelObjects::Music()) m->PlayCoinSound();
  eng::GameObject& self = gameObject();
  self.translate({0, kRaise, 0});
  const float raised = self.position().y;
  eng::OwnedTweens tw = tweens();
  tw.moveY(self, raised + kJump, kLegSeconds).setEase(eng::Ease::OutCubic);
  // The delay equals the first leg, so the fall follows the jump: from y 1 the coin goes to 3, up
  // to 5.8, and back to 3.
  tw.moveY(self, raised, kLegSeconds).setEase(eng::Ease::Linear).setDelay(kLegSeconds).setOnComplete([this] {
    Destroy();
  });
  if (auto* menus = LevelObjects::Menus()) {
    menus->UpdateScoreText(kScore, false);
    menus->UpdateCoinsText(1, false);
  }
}

void Coin_Bonus_Block::Destroy() { engine().destroy(gameObject()); }
