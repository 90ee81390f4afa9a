#pragma once
// BlockTemplates: the templates of the bonus blocks, the breakable and
// crumbling blocks and the items blocks release. Sizes and placements come
// from ObjectTable.
#include "engine/core/Template.h"

class GameAssets;
class MapLoader;
struct BonusItemSet;

namespace BlockTemplates {

eng::Template BonusBlock(const GameAssets& assets);
eng::Template HiddenBlock(const GameAssets& assets);
eng::Template BreakBlock(const GameAssets& assets);
eng::Template CrumbleBlock(const GameAssets& assets);
/// One flying piece of a smashed brick.
eng::Template Fragment(const GameAssets& assets);
/// The six items a block can release.
BonusItemSet Items(const GameAssets& assets);

/// Fills the block templates of the level builder.
void Configure(MapLoader& loader, const GameAssets& assets);

}  // namespace BlockTemplates
