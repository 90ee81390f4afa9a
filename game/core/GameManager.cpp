/*
 * Holds the single GameManager in a function-local static, made on first request.
 */
#include "game/core/GameManager.h"

#include <memory>

namespace {
std::unique_ptr<GameManager>& storage() {
  static std::unique_ptr<GameManager> instance;
  return instance;
}
}  // namespace

GameManager& GameManager::Instance() {
  auto& s = storage();
  if (!s) s.reset(new GameManager());
  return *s;
}

void GameManager::Reset() {
  mapBoundsMin = 0;
  score = 0;
  checkpointReached = false;
}

// This replaces the object itself, so references taken from Instance() earlier must not be used
// afterwards.
void GameManager::ResetForTests() { storage().reset(new GameManager()); }
