#include "game/services/RemoteConfig.h"

#include "engine/core/Engine.h"

const RemoteConfig& RemoteConfig::Get() {
  static const RemoteConfig defaults;
  return instance ? *instance : defaults;
}

void RemoteConfig::awake() {
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

void RemoteConfig::onDestroy() {
  if (instance == this) instance = nullptr;
}
