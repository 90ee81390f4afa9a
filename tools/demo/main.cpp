// The render demo: opens the window (or runs headless / offscreen) on the
// demo scene. The mouse is fed to the interface here so the controls can
// be tried on a desktop.
#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "tools/demo/DemoArt.h"
#include "tools/demo/DemoScene.h"

int main(int argc, char** argv) {
  eng::PlatformOptions options = eng::PlatformOptions::fromArgs(argc, argv);
  options.title = "Wobbleton Adventure - render demo";
  std::string index;
  for (std::size_t i = 0; i + 1 < options.rest.size(); ++i)
    if (options.rest[i] == "--sprites") index = options.rest[i + 1];

  eng::Engine engine;
  eng::Platform platform(engine, options);
  if (!platform.open()) return 1;

  platform.addEventHandler([&engine](const SDL_Event& e) {
    using Type = eng::PointerEvent::Type;
    const auto send = [&](Type t, int x, int y) {
      engine.input().pointer({t, 0, {static_cast<float>(x), static_cast<float>(y)}}, eng::InputDevice::Mouse);
    };
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) send(Type::Down, e.button.x, e.button.y);
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) send(Type::Up, e.button.x, e.button.y);
    if (e.type == SDL_MOUSEMOTION) send(Type::Move, e.motion.x, e.motion.y);
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) engine.quit();
  });
  platform.onFocusLost([] { SDL_Log("focus lost"); });

  demo::DemoArt art;
  demo::loadArt(art, index);
  demo::buildScene(engine, art);
  return platform.run();
}
