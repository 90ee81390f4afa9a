#pragma once
// Subsystem: an engine service that joins the frame loop (physics,
// rendering, audio). The engine owns one of each kind, created on first
// use through Engine::system<T>(), and calls them at fixed points of the
// frame (see docs/ARCHITECTURE.md).
namespace eng {

class GameObject;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// Before the behaviours' fixedUpdate(), once per physics step.
  virtual void beforeFixedStep() {}
  /// After the behaviours' fixedUpdate(), once per physics step.
  virtual void fixedStep(float /*dt*/) {}
  /// After every lateUpdate() of the frame.
  virtual void lateFrame() {}
  /// Once per displayed frame, before any subsystem draws: the time to
  /// ask for draw offsets (Engine::setDrawOffset).
  virtual void beforeRender() {}
  /// Once per displayed frame, after the frame's updates.
  virtual void render() {}
  /// Before a scene's objects are destroyed for a scene load.
  virtual void sceneUnloading() {}
};

}  // namespace eng
