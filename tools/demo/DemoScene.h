#pragma once
// The demo scene: a strip of level with a walking hero, spinning coins,
// bumping blocks and a spray of fragments, under a heads-up display with
// a pause button and the touch controls.
namespace eng {
class Engine;
}

namespace demo {

struct DemoArt;

void buildScene(eng::Engine& engine, const DemoArt& art);

}  // namespace demo
