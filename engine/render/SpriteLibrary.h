#pragma once
// SpriteLibrary: every sprite of the game by name, read from the index
// the art pipeline writes (data/sprites.json) and its atlas pages.
//
// Index format (paths relative to the index's folder):
//   "pages":   [{"file": "atlas/atlas_0.png", "w": 2048, "h": 1024}]
//   "sprites": {"name": {"page", "x", "y", "w", "h", "pivot": [px, py],
//                        "ppu", "border": [left, top, right, bottom]}}
//   "sets":    {"walk": ["walk_0", "walk_1"]}         frame lists
//   "backgrounds": {"name": {"file", "w", "h", "ppu"}} one texture each
// Pages load lazily, so a headless run reads only the index.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteLibrary {
 public:
  /// Reads the index; false (and a log line) when it is missing or malformed.
  bool load(const std::string& indexPath);
  /// Reads an index from text; `baseDir` is where its page paths start.
  bool loadFromText(std::string_view json, const std::string& baseDir);

  /// nullptr (and a warning once per name) when there is no such sprite.
  const Sprite* get(std::string_view name) const;
  bool has(std::string_view name) const;
  /// The frames of a set in order; empty when unknown.
  std::vector<const Sprite*> set(std::string_view name) const;
  /// Adds or replaces a sprite (tests, generated art).
  const Sprite* add(Sprite sprite);
  std::size_t size() const { return sprites_.size(); }
  /// Lets every page's device copy go (see Texture::dropDeviceCopy): the
  /// pages drawn next are uploaded anew, the others stay off the device.
  void dropDeviceCopies() const;

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::vector<std::string>, std::less<>> sets_;
  mutable std::map<std::string, bool, std::less<>> warned_;
};

}  // namespace eng
