/*
 * Turns wheel steps and finished pointer drags into single-page moves of the level select. Each
 * press position is kept under its pointer id until that pointer comes up, so a swipe can span
 * many frames and several fingers don't mix.
 */
#include "game/ui/WorldSwipe.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "game/ui/StartGame.h"

void WorldSwipe::update() {
  const eng::Vec2 wheel = engine().input().wheelSteps();
  // A sideways step wins over a vertical one. The vertical sign is flipped, so a y of -1 gives a
  // turn of 1, the next world.
  if (const float turn = wheel.x != 0 ? wheel.x : -wheel.y; turn != 0)
    if (StartGame* menu = StartGame::Ins()) menu->SlideWorlds(turn > 0 ? 1 : -1);
  const float width = eng::Canvas::screenSize(engine()).x;
  for (const eng::PointerEvent& e : engine().input().pointerEvents()) {
    if (e.type == eng::PointerEvent::Type::Down) {
      pressedAt_[e.pointerId] = e.position;
    } else if (e.type == eng::PointerEvent::Type::Up) {
      const auto it = pressedAt_.find(e.pointerId);
      // A release whose press was not seen here has no start point and is ignored.
      if (it == pressedAt_.end()) continue;
      const eng::Vec2 travel = e.position - it->second;
      pressedAt_.erase(it);
      // On a screen 1000 wide with minTravel 0.1, a travel of {-150, 40} turns the page, {-80, 0}
      // is too short and {-150, 200} too steep.
      if (std::fabs(travel.x) < minTravel * width || std::fabs(travel.x) < std::fabs(travel.y)) continue;
      // Dragging the pages to the left brings the next world in.
      if (StartGame* menu = StartGame::Ins()) menu->SlideWorlds(travel.x < 0 ? 1 : -1);
    }
  }
}
