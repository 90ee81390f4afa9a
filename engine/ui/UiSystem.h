#pragma once
// UiSystem: lays out, draws and feeds pointer events to the interface.
//
// Every live root Canvas is walked in hierarchy order (inactive objects
// and their subtrees skipped), which gives the draw order and, backwards,
// the order in which the pointer finds the top-most target. Pointer
// events of the frame (Input::pointerEvents) are dispatched after the
// frame's late updates, then the keyboard and gamepad focus (UiFocus)
// takes the frame's keys; the interface is drawn after the world, the
// focus ring last. Large elements that paint opaque rectangles (a panel's
// inside, a full-screen picture) hide what is drawn before them: the
// world and earlier elements leave those rectangles out. A screen dimmer
// (Dimmer over the whole screen) is not drawn: the world and the elements
// before it are drawn tinted instead. The focus ring is drawn as its
// button would be: tinted by the dimmers over it, hidden by what covers it.
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Placement.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiFocus.h"

namespace eng {

class Canvas;
class Engine;
class GameObject;
class Graphic;

class UiSystem : public Subsystem, public Overlay {
 public:
  explicit UiSystem(Engine& engine);

  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);

  struct Node {
    GameObject* object;
    Placement placement;
    float alpha;   ///< product of the CanvasGroup alphas above
    bool blocks;   ///< every CanvasGroup above blocks the pointer
    int depth;     ///< 0 for a root canvas
    bool focusParts;  ///< a live FocusScope or Button on the object
  };
  /// Lays out every live canvas now.
  void layout();
  const std::vector<Node>& nodes() const { return nodes_; }
  /// The top-most object with a graphic that catches the pointer here.
  GameObject* hitTest(Vec2 screen) const;
  PointerDispatcher& pointers() { return pointers_; }
  UiFocus& focus() { return focus_; }
  const UiFocus& focus() const { return focus_; }

  void lateFrame() override;
  void sceneUnloading() override { pointers_.reset(); }
  int overlayOrder() const override { return 100; }
  void coverRects(std::vector<Rect>& covers) override;
  ScreenTint screenTint() const override { return tint_; }
  void drawOverlay(RenderBatch& batch) override;

 private:
  void walk(GameObject& o, const Placement& parent, float alpha, bool blocks, int depth, const Canvas* root);
  void updateFocus();
  /// Lays out and finds the opaque rectangles, once per drawn frame.
  void prepareDrawing();

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<Node> nodes_;
  std::vector<std::pair<Graphic*, std::size_t>> graphics_;  ///< draw order, with node index
  /// Opaque rectangles, the last drawn first; graphic i is hidden by the
  /// first coversAfter_[i] of them (those drawn after it).
  std::vector<Rect> covers_;
  std::vector<std::size_t> coversAfter_;
  /// Per graphic: the factor the screen dimmers drawn after it tint it by,
  /// and whether it is such a dimmer (it is then not drawn).
  std::vector<Color> tintsAfter_;
  std::vector<bool> dims_;
  ScreenTint tint_;  ///< the interface's dimmers over what is drawn before it
  bool prepared_ = false;
  PointerDispatcher pointers_;
  UiFocus focus_;
};

}  // namespace eng
