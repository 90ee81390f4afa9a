/*
 * Builds the on-screen objects of the house ads and moves a running full-screen ad on. The two
 * build functions each create a canvas root under the given parent and fill it from one entry of
 * the network's creatives. The full-screen view holds no state of its own: UpdateFullScreen reads
 * elapsed time, reward and close-button state from the network and finds the parts to change by
 * object name. The names given while building are therefore a contract with the update code.
 */
#include "game/services/ads/HouseAdViews.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameAssets.h"
#include "game/ui/UiKit.h"

namespace MSDK::Ads {
namespace {

using eng::GameObject;

// Both ad kinds share this root, so offsets and sizes in the builders are in units of a 1216x704
// reference screen, not pixels. The order decides stacking: the full-screen ad at 1000 lies above
// the banner at 900.
GameObject& canvasRoot(eng::Engine& e, GameObject& parent, const char* name, int order) {
  GameObject& root = e.createObject(name, &parent);
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  canvas.sortingOrder = order;
  return root;
}

// Depth-first search below the root, which is not tested itself. The first exact match wins, so
// "Progress" does not match "ProgressTrack", but a second object with the same name would never be
// reached. Returns null when nothing matches, which callers use to skip parts a view does not
// have.
GameObject* child(GameObject& root, std::string_view name) {
  for (GameObject* c : root.children()) {
    if (c->name() == name) return c;
    if (GameObject* found = child(*c, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The creative index goes unchecked into an array of four, so it must be 0 to 3. The button and
// back handlers keep a reference to the network, which must outlive the returned view.
GameObject& HouseAdViews::BuildFullScreen(eng::Engine& e, GameObject& parent, HouseAdNetwork& network,
                                          HouseAdNetwork::Kind kind, int creative) {
  UiKit kit(e, GameAssets::Get());
  const auto& c = HouseAdNetwork::Creatives()[static_cast<std::size_t>(creative)];
  GameObject& root = canvasRoot(e, parent, kind == HouseAdNetwork::Kind::Rewarded ? "HouseRewarded" : "HouseInterstitial",
                                kFullScreenOrder);
  // The cover takes every touch, so nothing of the game underneath reacts.
  GameObject& cover = kit.fill("Cover", root);
  cover.addComponent<eng::Image>().setColor(eng::Color::rgba8(16, 12, 30));

  GameObject& picture = kit.box("Promo", root, {0.5f, 0.5f}, {0, 40}, {1000, 480});
  auto& img = kit.image(picture, c.picture);
  img.preserveAspect = true;
  img.raycastTarget = false;

  const bool rewarded = kind == HouseAdNetwork::Kind::Rewarded;
  // The rewarded promo keeps room at the bottom for its count-down and progress bar.
  kit.labelBox("Headline", root, {0, rewarded ? -272.f : -290.f}, {1100, 60}, c.headline, rewarded ? 38 : 46,
               UiKit::kGold);
  GameObject& tag = kit.box("AdTag", root, {0, 1}, {16, -12}, {120, 44});
  tag.addComponent<eng::Image>().setColor(eng::Color::rgba8(255, 214, 64));
  kit.labelBox("AdTagText", tag, {0, 0}, {120, 44}, "AD", 28, UiKit::kInk, false);

  if (rewarded) {
    GameObject& track = kit.box("ProgressTrack", root, {0.5f, 0}, {0, 10}, {900, 18});
    track.addComponent<eng::Image>().setColor(eng::Color::rgba8(60, 52, 80));
    GameObject& bar = kit.fill("Progress", track);
    auto& fill = bar.addComponent<eng::Image>();
    fill.setColor(UiKit::kGold);
    // A filled image is drawn in proportion to fillAmount, so progress needs no resizing of the
    // bar; it starts empty inside its track.
    fill.type = eng::Image::Type::Filled;
    fill.fillAmount = 0;
    kit.labelBox("Countdown", root, {0, -232}, {900, 34}, "Reward in 15 s", 26);
  }
  GameObject& close = kit.button("Close", root, {515, 285}, {150, 90}, UiKit::ButtonColour::Red,
                                 kind == HouseAdNetwork::Kind::Rewarded ? "Skip" : "Close",
                                 [&network] { network.Close(); });
  // Set from the network's state at once, so the button does not appear for a moment before its
  // delay is over.
  close.setActive(network.CloseButtonVisible());
  // The ad is the top screen for keys and pads too: the focus sits on its
  // close button once that shows, back closes it then, and until then a
  // press reaches nothing, not the screen hidden underneath.
  auto& scope = root.addComponent<eng::FocusScope>();
  scope.firstSelected = *close.getComponent<eng::Button>();
  scope.onBack = [&network] { network.Close(); };
  // Runs one update before returning, so the first frame already has the right scale, bar and
  // count-down text; the caption given above is only a placeholder.
  UpdateFullScreen(root, network);
  return root;
}

// Serves both kinds of ad: an interstitial has no "Progress" or "Countdown" object, so those
// lookups give null and the steps are skipped.
void HouseAdViews::UpdateFullScreen(GameObject& view, const HouseAdNetwork& network) {
  const double t = network.ShowingSeconds();
  if (GameObject* close = child(view, "Close"); close && close->activeSelf() != network.CloseButtonVisible())
    close->setActive(network.CloseButtonVisible());
  // The promo breathes slowly, so the rewarded one reads as a moving picture.
  if (GameObject* promo = child(view, "Promo")) {
    // The scale swings between 0.96 and 1.04, one full cycle taking about 4.8 s (2 pi / 1.3).
    const float s = 1.0f + 0.04f * static_cast<float>(std::sin(t * 1.3));
    promo->setLocalScale({s, s, 1});
  }
  if (GameObject* bar = child(view, "Progress"))
    if (auto* img = bar->getComponent<eng::Image>())
      img->fillAmount = static_cast<float>(std::min(1.0, t / HouseAdNetwork::kRewardedLength));
  if (GameObject* label = child(view, "Countdown"))
    if (auto* text = label->getComponent<eng::Text>()) {
      // Rounded up, so the count reaches 0 only when the full length is over: at 2.2 s, 12.8 are
      // left and the label says 13. Past 15 s the value can go negative, hence the clamp to 0
      // below.
      const int left = static_cast<int>(std::ceil(HouseAdNetwork::kRewardedLength - t));
      const std::string s = network.RewardEarned() ? "Reward earned! Close to collect"
                                                   : "Reward in " + std::to_string(std::max(left, 0)) +
                                                         " s - skipping loses it";
      // The text changes about once a second, so the label is written only when it differs.
      if (text->text != s) text->text = s;
    }
}

// Same index rule as the full-screen ad: 0 to 3. The view gets no reference to the network and has
// no count-down, so it needs no update after it is built.
GameObject& HouseAdViews::BuildBanner(eng::Engine& e, GameObject& parent, int creative) {
  UiKit kit(e, GameAssets::Get());
  const auto& c = HouseAdNetwork::Creatives()[static_cast<std::size_t>(creative)];
  GameObject& root = canvasRoot(e, parent, "HouseBanner", kBannerOrder);
  GameObject& strip = e.createObject("Strip", &root);
  auto& rt = strip.addComponent<eng::RectTransform>();
  // Anchor and pivot are both the middle of the bottom edge, so the strip stays centred and grows
  // upwards from the edge.
  rt.setAnchors({0.5f, 0}, {0.5f, 0});
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = {728, kBannerHeight};
  strip.addComponent<eng::Image>().setColor(eng::Color::rgba8(28, 22, 48).withAlpha(0.92f));
  GameObject& thumb = kit.box("Thumb", strip, {0, 0.5f}, {6, 0}, {140, 76});
  kit.image(thumb, c.picture).raycastTarget = false;
  kit.labelBox("Text", strip, {70, 0}, {560, 60}, c.headline, 28, UiKit::kCream);
  return root;
}

}  // namespace MSDK::Ads
