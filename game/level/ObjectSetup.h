#pragma once
// ObjectSetup: what the level builder hands to the level objects it
// places from the map's properties.
#include <string>

namespace eng {
class GameObject;
}

namespace ObjectSetup {

/// Property "1" of a bonus or hidden block: the bonus word sets its `type`;
/// another word leaves the template's.
void BonusBlock(eng::GameObject* block, const std::string& word);
/// Properties "1" (look, a decimal integer) and "2" (bonus word, may be
/// empty) of a breakable block.
void DestroyBlock(eng::GameObject* block, const std::string& look, const std::string& bonusWord);
/// Property "1" of a horizontal platform: its travel, a decimal integer.
void HorizontalPlatform(eng::GameObject* platform, const std::string& distance);
/// A solid ground box, once sized: its enemy obstacles go to its corners.
void PhysicsBox(eng::GameObject* box);

}  // namespace ObjectSetup
