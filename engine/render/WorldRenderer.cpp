/*
 * Adds a component to the Renderer's drawables as it goes live, and removes it afterwards if a
 * Renderer still exists.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

void WorldRenderer::onLiveChanged(bool live) {
  if (live) engine().system<Renderer>().addDrawable(*this);
  else if (auto* r = engine().findSystem<Renderer>()) r->removeDrawable(*this);
}

}  // namespace eng
