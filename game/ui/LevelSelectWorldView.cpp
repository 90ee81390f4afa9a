/*
 * Fills one page of the level select and slides the strip that holds the pages. Init picks the
 * picture, places the page by its index and makes the level buttons. NextWorld and PrevWorld share
 * Slide, which moves the parent strip, not the page itself. GameManager's canSlideWorlds is shared
 * by the pages: Slide clears it and the end of the tween sets it again.
 */
#include "game/ui/LevelSelectWorldView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/StaticStrings.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/LevelButton.h"

// Rounds up, so a partly filled page counts: 41 levels would give (41 + 19) / 20 = 3 pages.
int LevelSelectWorldView::PageCount() {
  return (StaticStrings::LevelsCount + kLevelsPerPage - 1) / kLevelsPerPage;
}

void LevelSelectWorldView::Init(int index) {
  index_ = index;
  // The index is clamped to the pictures there are: with four pictures, page index 5 shows the
  // fourth.
  if (!backgroundSprites.empty() && BackgroundObject) {
    const std::size_t pick = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), backgroundSprites.size() - 1);
    if (auto* img = BackgroundObject->getComponent<eng::Image>()) img->sprite = backgroundSprites[pick];
  }
  if (auto* rt = gameObject().getComponent<eng::RectTransform>()) rt->anchoredPosition = {kPageSpacing * index, 0};
  else gameObject().setLocalPosition({kPageSpacing * index, 0, 0});
  InitButtons(index);
  if (index == 0 && prevButton) prevButton->setActive(false);
  if (index == PageCount() - 1 && nextButton) nextButton->setActive(false);
}

void LevelSelectWorldView::InitButtons(int index) {
  if (!buttonPrefab) return;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      // Levels rise along this loop order, so the first one past the end stops both loops and
      // leaves the last page partly filled.
      const int level = LevelAt(index, row, column);
      if (level > StaticStrings::LevelsCount) return;
      eng::GameObject& b = engine().instantiate(buttonPrefab, {0, 0, 0}, &gameObject());
      // Columns lie at x = -170, -85, 0, 85 and 170, centred on the page; rows run down from 127.5
      // to -127.5.
      if (auto* button = b.getComponent<LevelButton>())
        button->InitButton(level, {kColumnPitch * column - 170, kTopRow - kRowPitch * row});
    }
}

eng::RectTransform* LevelSelectWorldView::strip() const {
  eng::GameObject* parent = gameObject().parent();
  return parent ? parent->getComponent<eng::RectTransform>() : nullptr;
}

void LevelSelectWorldView::NextWorld() { Slide(-1); }
void LevelSelectWorldView::PrevWorld() { Slide(1); }

void LevelSelectWorldView::Slide(float direction) {
  GameManager& gm = GameManager::Instance();
  if (!gm.canSlideWorlds) return;
  eng::RectTransform* rt = strip();
  if (!rt) return;
  gm.canSlideWorlds = false;
  // Page spacing is in the strip's own units but its offsets are in the parent's, so the step is
  // scaled: at scale 1.3 one page is 800 * 1.3 = 1040.
  const float s = rt->gameObject().localScale().x;
  const float x0 = rt->offsetMin().x;
  engine()
      .tweens()
      .value(gameObject(), x0, x0 + direction * kPageSpacing * s, kSlideSeconds, [this](float p) { ApplySlide(p); })
      .setEase(eng::Ease::InOutExpo)
      .setName("ApplySlide")
      .setOnComplete([this] { enableCanSlideWorlds(); });
  MSDK::Ads::RequestScreenInterstitial();
}

void LevelSelectWorldView::ApplySlide(float position) {
  if (eng::RectTransform* rt = strip()) {
    // Both offsets take the same x, so a stretched strip moves without changing its width.
    rt->setOffsetMin({position, rt->offsetMin().y});
    rt->setOffsetMax({position, rt->offsetMax().y});
  }
}

void LevelSelectWorldView::enableCanSlideWorlds() { GameManager::Instance().canSlideWorlds = true; }
