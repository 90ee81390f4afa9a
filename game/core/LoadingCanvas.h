#pragma once
// LoadingCanvas: the loading screen shown while a level loads. It shows
// the picture of the world the current level belongs to (one world every
// 20 levels) with the loading caption, and leaves that picture in the
// game record for the in-level store's background.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
}

class LoadingCanvas : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> background;  ///< image object showing the world picture
  eng::Handle<eng::GameObject> text;        ///< the caption's label
  std::vector<const eng::Sprite*> backgrounds;  ///< one picture per world of 20 levels

  /// The world of a level: 0 for levels 1-20, 1 for 21-40, and so on.
  static int WorldIndex(int level) { return (level - 1) / 20; }

  void start() override;
  /// The picture is shown again only by the next loading screen (or the
  /// in-level store, which uploads it anew): its device copy goes.
  void onDisable() override;
};
