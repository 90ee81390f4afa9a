#pragma once
// PlatformTemplates: the moving and falling platforms, the wheel, the
// descending column, the solid ground box and the trampoline. Sizes and
// placements come from ObjectTable.
#include "engine/core/Template.h"

class GameAssets;
class MapLoader;

namespace PlatformTemplates {

eng::Template Horizontal(const GameAssets& assets);
eng::Template Vertical(const GameAssets& assets);
eng::Template ZigZag(const GameAssets& assets);
eng::Template Gravity(const GameAssets& assets);
eng::Template Column(const GameAssets& assets);
eng::Template Wheel(const GameAssets& assets);
eng::Template Ground();
eng::Template TrampolineTemplate(const GameAssets& assets);

/// The column's platform count (its platforms fill the 31.2 units it loops through).
constexpr int kColumnPlatforms = 4;

/// Fills the platform, ground and trampoline templates of the level builder.
void Configure(MapLoader& loader, const GameAssets& assets);

}  // namespace PlatformTemplates
