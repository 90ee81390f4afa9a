#pragma once
// LevelSelectWorldView: one world page of the level select — the world's
// picture, a grid of 5 x 4 level buttons and the buttons that slide the
// strip of pages to the previous or next world. The pages sit side by side
// in the strip, 800 units apart; a slide moves the strip by one page over
// 0.4 s, and the state record's canSlideWorlds keeps two slides from
// overlapping.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace eng {
struct Sprite;
class RectTransform;
}  // namespace eng

class LevelSelectWorldView : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;

  static constexpr int kColumns = 5, kRows = 4, kLevelsPerPage = kColumns * kRows;
  static constexpr float kPageSpacing = 800, kColumnPitch = 85, kRowPitch = 85, kTopRow = 127.5f;
  static constexpr float kSlideSeconds = 0.4f;

  eng::Template buttonPrefab;  ///< carries a LevelButton
  std::vector<const eng::Sprite*> backgroundSprites;
  Obj BackgroundObject;
  Obj prevButton, nextButton;

  /// Sets up page `index` (0-based).
  void Init(int index);
  void InitButtons(int index);
  void NextWorld();
  void PrevWorld();
  void ApplySlide(float position);
  void enableCanSlideWorlds();

  int pageIndex() const { return index_; }
  /// Number of pages for the game's levels.
  static int PageCount();
  /// The level of a grid cell of page `index` (row and column from 0).
  static int LevelAt(int index, int row, int column) {
    return kLevelsPerPage * index + kColumns * row + column + 1;
  }

 private:
  void Slide(float direction);
  eng::RectTransform* strip() const;
  int index_ = 0;
};
