#pragma once
// Boxes laid side by side (a row of blocks, a floor cut in pieces) leave a
// joint where the next box's side starts exactly at the surface a body
// slides on. Box2D sees that side through the polygons' skins and pushes a
// body walking over the joint back with a sideways normal, as if the next
// box were a wall, so the body stops dead at every joint.
//
// A side contact whose boxes overlap across the normal by no more than
// their skins (plus a little for a body pressed into the surface) can only
// be such a joint, or a step too low to see: it is switched off for that
// step and the body slides on, carried by the box it stands on.
class b2Contact;

namespace eng::detail {

/// Whether a touching solid contact is a sideways push at a joint between
/// boxes rather than a real wall.
bool IsSidePushAtJoint(b2Contact& contact);

}  // namespace eng::detail
