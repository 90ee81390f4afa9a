/*
 * Resolves asset names to sprites and clips for the rest of the game. Load replaces the whole
 * state with a new sprite index, while clips are read on first request and then kept. Lookups
 * answer an unknown name with null or an empty list, so callers have to accept both.
 */
#include "game/level/GameAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

GameAssets& GameAssets::Get() {
  static GameAssets assets;
  return assets;
}

void GameAssets::Load(const std::string& dataRoot) {
  Clear();
  dataRoot_ = dataRoot;
  // "data" and "data/" both end up as "data/"; an empty root stays empty, so the index path is
  // then plain "sprites.json".
  if (!dataRoot_.empty() && dataRoot_.back() != '/') dataRoot_ += '/';
  auto library = std::make_unique<eng::SpriteLibrary>();
  if (!library->load(dataRoot_ + "sprites.json")) eng::logWarning("no sprite index under ", dataRoot_, "; drawing nothing");
  // The library is kept even when its index failed to load; lookups then find no name in it.
  sprites_ = std::move(library);
}

void GameAssets::Clear() {
  // Sprites are handed out as raw pointers into this library, so none may be used after this;
  // clips are shared and outlive the cache while someone holds them.
  sprites_.reset();
  clips_.clear();
  reportedMissing_.clear();
  dataRoot_.clear();
}

void GameAssets::DropDeviceCopies() const {
  if (sprites_) sprites_->dropDeviceCopies();
}

const eng::Sprite* GameAssets::sprite(std::string_view name) const {
  if (!sprites_ || !sprites_->has(name)) return nullptr;
  return sprites_->get(name);
}

std::vector<const eng::Sprite*> GameAssets::frames(std::string_view prefix) const {
  std::vector<const eng::Sprite*> out;
  if (!sprites_) return out;
  for (int i = 0;; ++i) {
    const std::string name = std::string(prefix) + "_" + std::to_string(i);
    // The first gap ends the list: with walk_0, walk_1 and walk_3 present, only two frames come
    // back.
    if (!sprites_->has(name)) break;
    out.push_back(sprites_->get(name));
  }
  return out;
}

std::shared_ptr<const eng::AudioClip> GameAssets::clip(const std::string& relative) const {
  if (auto it = clips_.find(relative); it != clips_.end()) return it->second;
  std::shared_ptr<eng::AudioClip> loaded = eng::AudioClip::load(relative);
  if (!loaded) {
    // A failed load is not cached, so each request tries again, but the warning for a name appears
    // once until Clear.
    if (!reportedMissing_[relative]) eng::logWarning("no sound clip ", relative);
    reportedMissing_[relative] = true;
    return nullptr;
  }
  auto [it, _] = clips_.emplace(relative, std::move(loaded));
  return it->second;
}

std::shared_ptr<const eng::AudioClip> GameAssets::sfx(std::string_view name) const {
  return clip("audio/sfx/" + std::string(name) + ".wav");
}

std::shared_ptr<const eng::AudioClip> GameAssets::music(std::string_view name) const {
  return clip("audio/music/" + std::string(name) + ".ogg");
}
