#pragma once
// Platform: the window, the main loop and the OS events.
//
// Windowed, it opens a resizable window with vsync (drawn by the SDL
// renderer on a GPU, by our own rasteriser where OpenGL itself draws on the
// CPU: SoftwareWindow; `--draw` chooses), and each frame polls
// the events (handing every one to the registered handlers, after
// Input::beginFrame), runs Engine::frame with the real time measured by
// SDL's performance counter, draws and presents. F11 and Alt+Enter toggle
// fullscreen; the close button and Engine::quit() end the loop. Focus
// loss and going to the background are announced to subscribers. The
// screen saver may run unless the game asks the KeepAwake subsystem to
// hold the display on.
// Headless, it runs the same frames with a fixed 1/60 s frame as fast as
// possible, with nothing opened. Offscreen (--screenshot), it draws every
// frame with the software renderer into memory and saves the last one.
// Create the Platform after its Engine and let it go first: it detaches
// the Renderer from the device it closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/PlatformOptions.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;
class OffscreenTarget;
class RenderDevice;
class SdlInput;
class SoftwareWindow;

class Platform {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  Platform(Engine& engine, PlatformOptions options);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  /// Opens what the mode needs (window or offscreen picture); false on failure.
  bool open();
  /// Runs frames until the game quits (or the frame count is reached);
  /// returns the process exit code.
  int run();

  /// Every SDL event, after beginFrame() and before the frame runs.
  void addEventHandler(EventHandler handler) { handlers_.push_back(std::move(handler)); }
  /// From now on the keyboard, mouse, fingers and gamepads feed the
  /// engine's input, pointers in pixels of the drawn image through resizes
  /// and fullscreen. A player's gamepad mappings are read from
  /// `userFolder` (the game's user data folder).
  void startInput(const std::string& userFolder);
  /// Window lost focus, was minimised, or the app went to the background
  /// (once per change, however many of those events come together).
  void onFocusLost(std::function<void()> fn) { focusLost_.push_back(std::move(fn)); }
  /// Called at the start of every frame, after the input's new frame began
  /// and the events were read, with the frame's number (scripted input).
  void setBeforeFrame(std::function<void(long frame)> fn) { beforeFrame_ = std::move(fn); }
  /// The window has the focus again, or the app came back to the foreground.
  void onFocusGained(std::function<void()> fn) { focusGained_.push_back(std::move(fn)); }
  /// The drawn image changed size (window resized, fullscreen toggled).
  void onScreenResized(std::function<void()> fn) { resized_.push_back(std::move(fn)); }

  void toggleFullscreen();
  bool isFullscreen() const { return fullscreen_; }
  /// Frames per second aimed at when vsync is off or unavailable.
  void setTargetFrameRate(int fps) { options_.targetFrameRate = fps; }
  int targetFrameRate() const { return options_.targetFrameRate; }

  const PlatformOptions& options() const { return options_; }
  /// Size of the drawn image in pixels.
  Vec2 screenSize() const;
  /// Size of the window in the units of mouse events (differs from the
  /// screen size on high-density displays); the screen size offscreen.
  Vec2 windowSize() const;
  Rect safeArea() const;

 private:
  /// GL attributes and the software rasteriser's thread count, before the driver loads.
  void prepareDriver();
  bool openWindow();
  /// The SDL renderer for the window: accelerated, else SDL's software one.
  bool createRenderer();
  /// The window's device: ours or the SDL renderer's.
  RenderDevice* windowDevice() const;
  bool openOffscreen();
  void handle(const SDL_Event& e);
  void pollEvents();
  void publishScreen();
  void inputFollowsScreen();
  void applyKeepAwake();
  int runWindowed();
  bool saveWindowPicture();
  int runHeadless();
  int runOffscreen();

  Engine& engine_;
  PlatformOptions options_;
  std::vector<EventHandler> handlers_;
  std::function<void(long)> beforeFrame_;
  std::vector<std::function<void()>> focusLost_, focusGained_, resized_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<SoftwareWindow> software_;
  std::unique_ptr<OffscreenTarget> offscreen_;
  std::unique_ptr<SdlInput> input_;
  bool sdlStarted_ = false;
  bool fullscreen_ = false;
  bool focused_ = true;
  bool keptAwake_ = false;
};

}  // namespace eng
