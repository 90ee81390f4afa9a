/*
 * The search stops at the first match, so a repeated name hides the later entries.
 */
#include "game/ui/EffectMenu.h"

#include "engine/render/ParticleBurst.h"

eng::ParticleBurst* EffectMenu::Find(std::string_view name) const {
  for (const ArrayEffect& e : liEffect)
    if (e.nameEffect == name) return e.particle.get();
  return nullptr;
}
