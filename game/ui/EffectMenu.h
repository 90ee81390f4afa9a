#pragma once
// EffectMenu: the scene's registry of particle effects by name (the first
// entry is the hit effect enemies show when they are struck).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/Singleton.h"

namespace eng {
class ParticleBurst;
}

struct ArrayEffect {
  std::string nameEffect;
  eng::Handle<eng::ParticleBurst> particle;
};

class EffectMenu : public Singleton<EffectMenu> {
 public:
  static constexpr std::string_view kTypeName = "EffectMenu";
  std::vector<ArrayEffect> liEffect;

  /// The effect of this name; nullptr when there is none.
  eng::ParticleBurst* Find(std::string_view name) const;
};
