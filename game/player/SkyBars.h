#pragma once
// SkyBars: colours the bars beside the undistorted view like the sky of
// the background now shown (a world's sky, the castle's dark wall, a bonus
// room's), so a window of another shape than the view frames the level in
// its own colour. It follows every change of the background pair: level,
// bonus room, checkpoint.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
struct Sprite;
}
class GameAssets;
class GameBackground;

class SkyBars : public eng::Behaviour {
 public:
  /// The sky of each background set of the game's art, by its pictures.
  void Configure(const GameAssets& assets);
  /// Bars of `sky` while `picture` is one of the two pictures shown.
  void Add(const eng::Sprite* picture, eng::Color sky);

  void lateUpdate() override;

 private:
  std::vector<std::pair<const eng::Sprite*, eng::Color>> skies_;
};
