#pragma once
// Renderer: the subsystem that draws the frame.
//
// It keeps the live drawables and cameras, and each frame clears the
// output with the main camera's background colour, draws the world
// sorted by (sorting layer, order, creation) in batches per texture,
// culled to the camera's view, then lets the overlays (the interface)
// draw on top. What an overlay dims (a dialog's screen dimmer) is drawn
// tinted, the clear colour included, instead of under a layer. Without a device (headless runs, logic tests) nothing is
// drawn and the components are plain data; the output size is then the
// default window size unless a test sets another.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/ScreenTint.h"

namespace eng {

class Camera;
class Drawable;
class Engine;
class RenderBatch;
class RenderDevice;

/// Something drawn after the world, in screen pixels (the interface).
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual int overlayOrder() const { return 0; }
  /// Before the world is drawn: appends the screen rectangles (whole
  /// pixels) this frame's overlay will cover with opaque pixels, so what
  /// lies under them is not drawn.
  virtual void coverRects(std::vector<Rect>& covers) { (void)covers; }
  /// After coverRects: the tint this frame's overlay lays over everything
  /// drawn before it (the clear colour, the world and earlier overlays),
  /// a screen dimmer it does not draw as a layer.
  virtual ScreenTint screenTint() const { return {}; }
  virtual void drawOverlay(RenderBatch& batch) = 0;
};

struct RenderStats {
  int drawables = 0;  ///< live world drawables
  int drawCalls = 0;
  int triangles = 0;
  /// Pixels the frame's triangles covered (each clipped to where it is
  /// drawn: the world to its view, the interface to the output) over the
  /// output's area. The clear is not counted. 1 is one full screen.
  double overdraw = 0;
};

class Renderer : public Subsystem {
 public:
  /// 19:11, the shape of the game's view, at a size most desktops fit.
  static constexpr int kDefaultWidth = 1216;
  static constexpr int kDefaultHeight = 704;

  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// Draws to this device from now on (nullptr: draw nothing).
  void setDevice(RenderDevice* device);
  RenderDevice* device() const { return device_; }

  /// Output size in pixels: the device's, else the one set here.
  Vec2 outputSize() const { return outputSize_; }
  void setOutputSize(Vec2 size) { outputSize_ = size; }
  /// The part of the screen free of cut-outs, in pixels, y down.
  Rect safeArea() const;
  void setSafeArea(Rect area) { safeArea_ = area; hasSafeArea_ = true; }

  Camera* mainCamera() const;

  void addDrawable(Drawable& d);
  void removeDrawable(Drawable& d);
  void addCamera(Camera& c);
  void removeCamera(Camera& c);
  void addOverlay(Overlay& o);
  void removeOverlay(Overlay& o);

  void render() override;
  const RenderStats& stats() const { return stats_; }
  /// Draws one frame through a device that draws nothing, as if the output
  /// were `size`, and returns its stats (a headless run measures what a
  /// window would fill). The device and output size are put back after.
  RenderStats countFrame(Vec2 size);

 private:
  Engine& engine_;
  RenderDevice* device_ = nullptr;
  std::unique_ptr<RenderBatch> batch_;
  Vec2 outputSize_{static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
  Rect safeArea_;
  bool hasSafeArea_ = false;
  void compactDrawables();
  std::vector<Drawable*> drawables_;  ///< holes where drawables left, until the next render
  bool drawableHoles_ = false;
  std::vector<Camera*> cameras_;
  std::vector<Overlay*> overlays_;
  /// The interface's opaque rectangles, then the world's (the last drawn first).
  std::vector<Rect> covers_;
  std::vector<std::size_t> coversAfter_;  ///< per drawable: world covers drawn after it
  std::vector<ScreenTint> tintsAfter_;    ///< per overlay: the tint of it and those after it
  RenderStats stats_;
};

}  // namespace eng
