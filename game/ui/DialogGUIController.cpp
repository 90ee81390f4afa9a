/*
 * An empty static handle takes the first object to wake; a later one destroys itself.
 */
#include "game/ui/DialogGUIController.h"

#include "engine/core/Engine.h"

void DialogGUIController::awake() {
  if (!instance) instance = this;
  else if (instance.get() != this) engine().destroy(gameObject());
  gameObject().setDontDestroyOnLoad(true);
}
