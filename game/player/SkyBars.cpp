#include "game/player/SkyBars.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/level/GameAssets.h"
#include "game/player/GameBackground.h"

namespace {

// The top of each set's far picture: the sky band of the world palettes,
// the castle's wall, the bonus rooms' darkness, water and cloud sky.
struct Sky {
  const char* set;
  eng::Color color;
};
constexpr float k = 1.f / 255;
const Sky kSkies[] = {
    {"world1", {0x5c * k, 0xc4 * k, 0xf2 * k, 1}}, {"world2", {0xf2 * k, 0x8a * k, 0x5a * k, 1}},
    {"world3", {0x7a * k, 0xa8 * k, 0xe0 * k, 1}}, {"world4", {0x14 * k, 0x0e * k, 0x2e * k, 1}},
    {"castle", {0x1e * k, 0x1a * k, 0x2a * k, 1}}, {"bonus1", {0x0e * k, 0x14 * k, 0x20 * k, 1}},
    {"bonus2", {0x8a * k, 0xb8 * k, 0xf8 * k, 1}}, {"bonus3", {0x0e * k, 0x3a * k, 0x7a * k, 1}},
};

}  // namespace

void SkyBars::Configure(const GameAssets& assets) {
  for (const Sky& s : kSkies)
    for (const char* layer : {"_back1", "_back2"}) Add(assets.sprite(std::string(s.set) + layer), s.color);
}

void SkyBars::Add(const eng::Sprite* picture, eng::Color sky) {
  if (picture) skies_.emplace_back(picture, sky);
}

void SkyBars::lateUpdate() {
  auto* cam = gameObject().getComponent<eng::Camera>();
  const auto* back = gameObject().getComponent<GameBackground>();
  if (!cam || !back) return;
  for (const auto& [picture, sky] : skies_)
    if (picture == back->back1 || picture == back->back2) {
      cam->backgroundColor = sky;
      return;
    }
}
