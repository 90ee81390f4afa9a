#pragma once
// StoreWarning: a strip at the top of every screen while the settings
// store cannot write to the disk (full disk, read-only folder), so the
// player knows progress is at risk; it goes away once saving works again.
// It lives on its own canvas, above every other, on an object that
// survives scene loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class GameAssets;

class StoreWarning : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> strip;  ///< shown while saving does not work

  /// Builds the warning's canvas and strip; call once per run.
  static StoreWarning& Build(eng::Engine& engine, const GameAssets& assets);

  void update() override;
};
