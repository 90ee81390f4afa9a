#pragma once
// SkyBars: colours the bars beside the undistorted view like the top of
// the background now shown (a world's sky, the castle's dark wall, a bonus
// room's ceiling, water or sky), so a window of another shape than the
// view frames the level in its own colour. The colour is read from the two
// pictures: over their top band, the near picture where it covers, else
// the far one, and of those the colour most of the band shows. It follows
// every change of the background pair: level, bonus room, checkpoint.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
struct Sprite;
}

class SkyBars : public eng::Behaviour {
 public:
  /// The colour most of the top band of `nearPicture` over `farPicture`
  /// shows; nothing when neither picture's pixels can be had.
  static std::optional<eng::Color> TopColour(const eng::Sprite* nearPicture, const eng::Sprite* farPicture);

  void lateUpdate() override;

 private:
  using Pair = std::pair<const eng::Sprite*, const eng::Sprite*>;
  // Each pair is read once: a picture's pixels come from its file.
  std::map<Pair, std::optional<eng::Color>> read_;
};
