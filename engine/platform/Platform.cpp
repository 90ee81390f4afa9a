#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeepAwake.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/RasterThreads.h"
#include "engine/platform/SafeArea.h"
#include "engine/platform/SoftwareWindow.h"
#include "engine/render/PngFile.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace eng {

Platform::Platform(Engine& engine, PlatformOptions options) : engine_(engine), options_(std::move(options)) {}

Platform::~Platform() {
  input_.reset();  // closes the gamepads while SDL still runs
  if (auto* r = engine_.findSystem<Renderer>()) r->setDevice(nullptr);
  offscreen_.reset();
  software_.reset();
  device_.reset();  // textures must see the device die before it is freed
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    setUrlOpener({});
    SDL_DestroyWindow(window_);
  }
  if (sdlStarted_) SDL_Quit();
}

bool Platform::open() {
  if (options_.headless) return true;
  if (options_.offscreen()) return openOffscreen();
  return openWindow();
}

bool Platform::openWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    logError("cannot start SDL video: ", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  prepareDriver();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    logError("cannot open the window: ", SDL_GetError());
    return false;
  }
  fullscreen_ = options_.fullscreen;
  if (!createRenderer()) return false;
  const bool own = options_.drawing == PlatformOptions::Drawing::Software ||
                   (options_.drawing == PlatformOptions::Drawing::Auto && drawsOnCpu(renderer_));
  if (own) {
    // No GPU to draw with: our rasteriser costs the CPU a fraction of what
    // a software OpenGL does. The window cannot have both.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    software_ = std::make_unique<SoftwareWindow>(window_);
    if (software_->ok()) {
      log("renderer: own (software rasteriser)");
    } else {
      // A display that lends a window no pixels of its own: the SDL renderer after all.
      logWarning("the window has no surface to draw into; drawing through the SDL renderer");
      software_.reset();
      if (!createRenderer()) return false;
    }
  }
  if (!software_) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) log("renderer: ", info.name);
    device_ = std::make_unique<RenderDevice>(renderer_);
  }
  engine_.system<Renderer>().setDevice(windowDevice());
  publishScreen();
  // Links open in the desktop's browser only while there is a window.
  setUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    logWarning("the system cannot open links: ", SDL_GetError());
    return false;
  });
  return true;
}

bool Platform::createRenderer() {
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) logError("cannot create a renderer: ", SDL_GetError());
  return renderer_ != nullptr;
}

void Platform::prepareDriver() {
  // The renderer draws in 2D and never tests depth: the framebuffer needs
  // colour only. Without a depth buffer a software driver fills upright
  // rectangles on its fast path, and no driver clears a buffer for nothing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  int threads = options_.rasterThreads;
  if (threads < 1) {
    int w = 0, h = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_DisplayMode mode;
      if (SDL_GetDesktopDisplayMode(i, &mode) == 0 && mode.w * mode.h > w * h) {
        w = mode.w;
        h = mode.h;
      }
    }
    threads = rasterThreadsFor(w, h);
  }
  if (applyRasterThreads(threads)) log("software rasteriser threads: ", threads);
  else if (const char* own = std::getenv("LP_NUM_THREADS"))
    log("software rasteriser threads: ", own, " (LP_NUM_THREADS)");
}

bool Platform::openOffscreen() {
  // Events only: the software renderer needs no display.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    logError("cannot start SDL: ", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  offscreen_ = std::make_unique<OffscreenTarget>(options_.width, options_.height);
  if (!offscreen_->ok()) return false;
  engine_.system<Renderer>().setDevice(&offscreen_->device());
  publishScreen();
  return true;
}

Vec2 Platform::screenSize() const {
  if (auto* r = engine_.findSystem<Renderer>()) return r->outputSize();
  return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

Vec2 Platform::windowSize() const {
  if (!window_) return screenSize();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Rect Platform::safeArea() const { return safeAreaFromEnvironment(screenSize()); }

RenderDevice* Platform::windowDevice() const { return software_ ? &software_->device() : device_.get(); }

void Platform::publishScreen() {
  Renderer& r = engine_.system<Renderer>();
  if (RenderDevice* device = windowDevice()) {
    int w = 0, h = 0;
    if (software_) software_->beginFrame();
    device->outputSize(w, h);
    if (w > 0 && h > 0) r.setOutputSize({static_cast<float>(w), static_cast<float>(h)});
  } else {
    r.setOutputSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
  }
  r.setSafeArea(safeArea());
}

void Platform::toggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Platform::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      engine_.quit();
      break;
    // A phone going to the background also takes the window's focus: each
    // change is announced once, whichever of the two events comes first.
    case SDL_APP_WILLENTERBACKGROUND:
      if (focused_) {
        focused_ = false;
        for (auto& fn : focusLost_) fn();
      }
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!focused_) {
        focused_ = true;
        for (auto& fn : focusGained_) fn();
      }
      break;
    case SDL_WINDOWEVENT: {
      const auto w = e.window.event;
      if ((w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED) && focused_) {
        focused_ = false;
        for (auto& fn : focusLost_) fn();
      } else if ((w == SDL_WINDOWEVENT_FOCUS_GAINED || w == SDL_WINDOWEVENT_RESTORED) && !focused_) {
        focused_ = true;
        for (auto& fn : focusGained_) fn();
      } else if (w == SDL_WINDOWEVENT_SIZE_CHANGED) {
        publishScreen();
        inputFollowsScreen();
        for (auto& fn : resized_) fn();
      }
      break;
    }
    case SDL_KEYDOWN: {
      // The fullscreen keys belong to the window: Alt+Enter must not also
      // press Enter in the game. Releases still pass, so no key sticks.
      const SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        if (!e.key.repeat) toggleFullscreen();
        return;
      }
      break;
    }
    default:
      break;
  }
  for (auto& h : handlers_) h(e);
}

void Platform::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

int Platform::run() {
  if (options_.headless) return runHeadless();
  if (options_.offscreen()) return runOffscreen();
  return runWindowed();
}

int Platform::runHeadless() {
  HeadlessRunner runner(engine_);
  if (beforeFrame_) runner.setBeforeFrame([this](std::int64_t f) { beforeFrame_(static_cast<long>(f)); });
  if (options_.frames >= 0) runner.run(options_.frames);
  else runner.runUntil([] { return false; }, INT64_MAX);
  return 0;
}

int Platform::runOffscreen() {
  for (long i = 0; i < options_.frames && !engine_.quitRequested(); ++i) {
    engine_.input().beginFrame();
    pollEvents();
    if (beforeFrame_) beforeFrame_(i);
    engine_.frame(HeadlessRunner::kDefaultFrameTime);
    engine_.render();
  }
  return offscreen_->savePng(options_.screenshotPath) ? 0 : 1;
}

bool Platform::saveWindowPicture() {
  SDL_Surface* s = nullptr;
  bool read = false;
  if (software_) {
    s = software_->copyFrame();
    read = s != nullptr;
  } else {
    int w = 0, h = 0;
    device_->outputSize(w, h);
    s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    read = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  }
  std::string error;
  bool ok = read && SavePng(s, options_.screenshotPath, error);
  if (!ok) logError("cannot save the window's picture to ", options_.screenshotPath, ": ", error.empty() ? SDL_GetError() : error.c_str());
  if (s) SDL_FreeSurface(s);
  return ok;
}

void Platform::startInput(const std::string& userFolder) {
  if (input_) return;
  input_ = std::make_unique<SdlInput>(engine_.input());
  input_->startGamepads(userFolder);
  inputFollowsScreen();
  addEventHandler([this](const SDL_Event& e) { input_->handle(e); });
}

void Platform::inputFollowsScreen() {
  if (!input_) return;
  const Vec2 screen = screenSize(), window = windowSize();
  input_->setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  input_->setWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

void Platform::applyKeepAwake() {
  const auto* k = engine_.findSystem<KeepAwake>();
  const bool want = k && k->requested();
  if (want == keptAwake_) return;
  keptAwake_ = want;
  if (want) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

int Platform::runWindowed() {
  // The display may sleep as usual (SDL holds it on by default) until the
  // game asks otherwise.
  SDL_EnableScreenSaver();
  keptAwake_ = false;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long frames = 0;
  while (!engine_.quitRequested() && (options_.frames < 0 || frames < options_.frames)) {
    engine_.input().beginFrame();
    pollEvents();
    if (beforeFrame_) beforeFrame_(frames);
    const Uint64 now = SDL_GetPerformanceCounter();
    engine_.frame(static_cast<float>(static_cast<double>(now - last) / freq));
    last = now;
    applyKeepAwake();
    if (software_) software_->beginFrame();
    engine_.render();
    ++frames;
    if (!options_.screenshotPath.empty() && frames == options_.frames && !saveWindowPicture()) return 1;
    if (software_) software_->present();
    else SDL_RenderPresent(renderer_);
    // Hold the frame rate to the target: without vsync, while minimised,
    // on a display faster than 60 Hz and on a renderer that ignored vsync.
    // With vsync at the target rate the present has already waited.
    if (options_.targetFrameRate > 0) {
      const double budget = 1.0 / options_.targetFrameRate;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  return 0;
}

}  // namespace eng
