#pragma once
// HouseAdViews: how the house network's ads look on screen, built from
// the interface's house style on a canvas above everything else. The
// full-screen ad covers the game and takes every touch; the banner is a
// strip along the bottom edge that leaves the rest of the screen alone.
#include "engine/core/GameObject.h"
#include "game/services/ads/HouseAdNetwork.h"

namespace eng {
class Engine;
}

namespace MSDK::Ads {

struct HouseAdViews {
  /// Drawing order of the ad canvases: above every screen of the game.
  static constexpr int kFullScreenOrder = 1000, kBannerOrder = 900;
  /// Height of the banner strip in canvas units of the 1216x704 screen.
  static constexpr float kBannerHeight = 84;

  static eng::GameObject& BuildFullScreen(eng::Engine& e, eng::GameObject& parent, HouseAdNetwork& network,
                                          HouseAdNetwork::Kind kind, int creative);
  /// Moves the promo, the progress bar and the close button on.
  static void UpdateFullScreen(eng::GameObject& view, const HouseAdNetwork& network);
  static eng::GameObject& BuildBanner(eng::Engine& e, eng::GameObject& parent, int creative);
};

}  // namespace MSDK::Ads
