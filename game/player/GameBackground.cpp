/*
 * Keeps the pair of sprites on show and a second pair to return to. start() sets both from the
 * level number, setBonusBackground() saves the shown pair before swapping in a room's, and
 * resetBackground() puts the saved pair back. Both swaps end by releasing pictures that have gone
 * out of view.
 */
#include "game/player/GameBackground.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"

namespace {

// A picture no longer shown gives its device copy back; shown again (the
// level's own pair after a bonus room) it is uploaded anew.
void letGo(const eng::Sprite* was, const eng::Sprite* now1, const eng::Sprite* now2) {
  if (was && was != now1 && was != now2 && was->page) was->page->dropDeviceCopy();
}

}  // namespace

void GameBackground::start() { ChooseForLevel(GameManager::Instance().CurrentLevel); }

void GameBackground::ChooseForLevel(int n) {
  const Pair* pair = nullptr;
  // Tested first, so level 20 gets the castle and not world1. A number that fits no case keeps the
  // pair already set.
  if (n % 10 == 0) pair = &castle;
  else if (n >= 1 && n <= 20) pair = &world1;
  else if (n >= 21 && n <= 40) pair = &world2;
  else if (n >= 41 && n <= 60) pair = &world3;
  else if (n >= 61 && n <= 80) pair = &world4;
  if (pair) {
    back1 = (*pair)[0];
    back2 = (*pair)[1];
  }
  normalBack1 = back1;
  normalBack2 = back2;
}

void GameBackground::setBonusBackground(Enums::BonusLevelType type) {
  normalBack1 = back1;
  normalBack2 = back2;
  const Pair* pair = nullptr;
  switch (type) {
    case Enums::BonusLevelType::Underground: pair = &bonus1; break;
    case Enums::BonusLevelType::Water: pair = &bonus3; break;
    case Enums::BonusLevelType::Clouds: pair = &bonus2; break;
  }
  if (!pair) return;
  back1 = (*pair)[0];
  back2 = (*pair)[1];
  // Runs once the new pair is in place, so a sprite that both pairs share keeps its device copy.
  letGo(normalBack1, back1, back2);
  letGo(normalBack2, back1, back2);
}

void GameBackground::resetBackground() {
  const eng::Sprite* was1 = back1;
  const eng::Sprite* was2 = back2;
  back1 = normalBack1;
  back2 = normalBack2;
  letGo(was1, back1, back2);
  letGo(was2, back1, back2);
}

void GameBackground::SetSprites(const Pair& backs) {
  back1 = backs[0];
  back2 = backs[1];
}
