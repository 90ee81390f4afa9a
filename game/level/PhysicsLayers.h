#pragma once
// PhysicsLayers: which solid bodies meet. Enemies' bodies meet the ground
// but not the player, its bullets or each other: the player and enemies
// settle their meetings through their triggers (stomps, kicks, turning at
// each other), so a kicked shell ploughs through a row of walkers instead
// of being stopped by them. The triggers through which the player and
// enemies meet sit on the contact layer, which does not touch enemies'
// bodies: each meeting is heard once, trigger to trigger.
namespace eng {
class Engine;
}

namespace PhysicsLayers {

constexpr int kEnemy = 8;
constexpr int kPlayer = 9;
constexpr int kBullet = 10;
/// The player's body trigger and enemies' contact triggers.
constexpr int kContact = 11;
/// Solid ground boxes: met by bodies and feet, not by the contact triggers
/// (no rule of theirs is about the ground), so resting walkers do not report
/// the ground on every step.
constexpr int kGround = 12;

/// Sets the layer matrix of the engine's physics world (idempotent).
void Apply(eng::Engine& engine);

}  // namespace PhysicsLayers
