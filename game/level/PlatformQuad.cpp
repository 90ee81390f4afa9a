/*
 * While time runs, waits until the camera is less than one camera width away, then calls
 * StartRotation once on every live seat.
 */
#include "game/level/PlatformQuad.h"

#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/Moving_Platform_Big.h"

void PlatformQuad::update() {
  if (started || time().timeScale == 0) return;
  if (LevelObjects::CameraDistance(gameObject()) >= GameManager::Instance().cameraWidth) return;
  started = true;
  for (auto& s : smalls)
    if (s) s->StartRotation();
}
