/*
 * Fills the sprite and frame set maps from a JSON index and answers lookups by name. load() reads
 * the file and passes its text to loadFromText(), which creates the page textures first because
 * sprites refer to them by position. Atlas sprites and backgrounds both go in through add(). Sets
 * store names and are resolved at each set() call, so they may name sprites added later.
 */
#include "engine/render/SpriteLibrary.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

bool SpriteLibrary::load(const std::string& indexPath) {
  std::ifstream in(indexPath, std::ios::binary);
  if (!in) {
    logError("sprite index not found: ", indexPath);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Page paths start at the index's own folder: for data/sprites.json, "atlas/atlas_0.png" becomes
  // data/atlas/atlas_0.png.
  return loadFromText(text.str(), std::filesystem::path(indexPath).parent_path().string());
}

bool SpriteLibrary::loadFromText(std::string_view text, const std::string& baseDir) {
  using nlohmann::json;
  // The last argument turns parse exceptions off; bad text yields a discarded value, tested next.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    logError("sprite index is not valid JSON (", baseDir, ")");
    return false;
  }
  const auto file = [&](const std::string& rel) { return (std::filesystem::path(baseDir) / rel).string(); };
  const float defaultPpu = root.value("pixelsPerUnit", 32.f);

  std::vector<std::shared_ptr<Texture>> pages;
  const json pageList = root.value("pages", json::array());
  for (const json& p : pageList) {
    if (p.is_string()) pages.push_back(Texture::fromFile(file(p.get<std::string>())));
    else pages.push_back(Texture::fromFile(file(p.value("file", "")), p.value("w", 0), p.value("h", 0)));
  }

  // Held in a named variable because items() only refers to its object, and a temporary could be
  // gone while the loop runs.
  const json spriteList = root.value("sprites", json::object());
  for (const auto& [name, e] : spriteList.items()) {
    // A sprite without "page" uses page 0. One with a bad page is skipped and the rest still load.
    const auto page = e.value("page", 0u);
    if (page >= pages.size()) {
      logWarning("sprite ", name, " names a missing atlas page");
      continue;
    }
    Sprite s;
    s.name = name;
    s.page = pages[page];
    s.rect = {e.value("x", 0.f), e.value("y", 0.f), e.value("w", 0.f), e.value("h", 0.f)};
    if (auto pv = e.find("pivot"); pv != e.end() && pv->is_array() && pv->size() == 2)
      s.pivot = {(*pv)[0].get<float>(), (*pv)[1].get<float>()};
    s.pixelsPerUnit = e.value("ppu", defaultPpu);
    // The index order is left, top, right, bottom, while the values are passed on as left, bottom,
    // right, top: [4, 6, 5, 7] becomes {4, 7, 5, 6}.
    if (auto b = e.find("border"); b != e.end() && b->is_array() && b->size() == 4)
      s.border = {(*b)[0].get<float>(), (*b)[3].get<float>(), (*b)[2].get<float>(), (*b)[1].get<float>()};
    add(std::move(s));
  }

  const json backgroundList = root.value("backgrounds", json::object());
  for (const auto& [name, e] : backgroundList.items()) {
    const int w = e.value("w", 0), h = e.value("h", 0);
    Sprite s;
    s.name = name;
    s.page = Texture::fromFile(file(e.value("file", "")), w, h);
    // The rectangle comes from the index's "w" and "h", not from the image itself.
    s.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s.pixelsPerUnit = e.value("ppu", defaultPpu);
    add(std::move(s));
  }

  const json setList = root.value("sets", json::object());
  for (const auto& [name, frames] : setList.items())
    if (frames.is_array()) sets_[name] = frames.get<std::vector<std::string>>();
  return true;
}

void SpriteLibrary::dropDeviceCopies() const {
  // Sprites on the same atlas page share it, so that page gets this call once for each of them.
  for (const auto& [name, sprite] : sprites_)
    if (sprite->page) sprite->page->dropDeviceCopy();
}

// The std::less<> maps are searched by string_view directly; a std::string is built only to
// remember a name already warned about.
const Sprite* SpriteLibrary::get(std::string_view name) const {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
  if (!warned_.contains(name)) {
    warned_.emplace(std::string(name), true);
    logWarning("no sprite named ", name);
  }
  return nullptr;
}

bool SpriteLibrary::has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

// Names without a sprite are left out, so the result can be shorter than the set and later frames
// move up.
std::vector<const Sprite*> SpriteLibrary::set(std::string_view name) const {
  std::vector<const Sprite*> out;
  if (auto it = sets_.find(name); it != sets_.end())
    for (const std::string& n : it->second)
      if (const Sprite* s = get(n)) out.push_back(s);
  return out;
}

// The key is copied from sprite.name before the sprite is moved from.
const Sprite* SpriteLibrary::add(Sprite sprite) {
  auto& slot = sprites_[sprite.name];
  if (slot) *slot = std::move(sprite);  // keep the address: renderers may hold it
  else slot = std::make_unique<Sprite>(std::move(sprite));
  return slot.get();
}

}  // namespace eng
