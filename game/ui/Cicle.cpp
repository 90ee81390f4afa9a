/*
 * A turn of -360 degrees ends where it began, so the restarting loop shows no jump.
 */
#include "game/ui/Cicle.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"

void Cicle::start() { engine().tweens().rotateAround(gameObject(), -360, kTurnSeconds).setLoopClamp(); }
