#pragma once
// GameAssets: the sprites and clips of this run, looked up by the names
// the art and sound pipelines give them ("player/normal/walk_0",
// "item/coin_2", "sfx/coin", "music/MainMusic"). Templates ask for what
// they need; a missing sprite gives no sprite (nothing drawn) and one log
// line, so a level still builds while art is missing.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Sprite;
class SpriteLibrary;
class AudioClip;
}  // namespace eng

class GameAssets {
 public:
  static GameAssets& Get();

  /// Loads the sprite index and the clip list under the data root; what is
  /// missing is logged and left out.
  void Load(const std::string& dataRoot);
  /// Drops everything (tests).
  void Clear();

  const eng::Sprite* sprite(std::string_view name) const;
  /// prefix_0, prefix_1, … as far as they go.
  std::vector<const eng::Sprite*> frames(std::string_view prefix) const;
  /// A sound effect by its clip name ("coin"), or a music clip ("MainMusic").
  std::shared_ptr<const eng::AudioClip> sfx(std::string_view name) const;
  std::shared_ptr<const eng::AudioClip> music(std::string_view name) const;

  const std::string& dataRoot() const { return dataRoot_; }

  /// Lets the device copies of every picture go, so a new scene holds on
  /// the device only what it draws (a castle's backgrounds do not stay
  /// beside the next world's, nor the menu's pictures beside a level's).
  void DropDeviceCopies() const;

 private:
  std::shared_ptr<const eng::AudioClip> clip(const std::string& relative) const;
  std::string dataRoot_;
  std::unique_ptr<eng::SpriteLibrary> sprites_;
  mutable std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> clips_;
  mutable std::map<std::string, bool, std::less<>> reportedMissing_;
};
