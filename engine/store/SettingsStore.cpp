#include "engine/store/SettingsStore.h"

#include <vector>

#include "engine/store/StoreFile.h"

namespace eng {

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
  OpenedStore opened = StoreFile::open(path);
  std::unique_ptr<SettingsStore> store(new SettingsStore(path, std::move(opened.file), std::move(opened.entries)));
  if (opened.unsaved) {
    for (const auto& entry : store->entries_) store->changed_.insert(entry.first);
    store->save();
  }
  return store;
}

SettingsStore::SettingsStore(std::string path, std::unique_ptr<StoreFile> file, StoreEntries entries)
    : path_(std::move(path)), file_(std::move(file)), entries_(std::move(entries)) {}

SettingsStore::~SettingsStore() { save(); }

std::string SettingsStore::path() const { return path_; }

bool SettingsStore::persistent() const { return file_ != nullptr; }

template <class T>
const T* SettingsStore::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int def) const {
  const int* value = find<int>(key);
  return value ? *value : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
  const float* value = find<float>(key);
  return value ? *value : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(def);
}

bool SettingsStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::setInt(std::string_view key, int value) { put(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { put(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void SettingsStore::put(std::string_view key, StoreValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), std::move(value)).first;
  } else if (it->second == value) {
    return;  // unchanged: nothing to write
  } else {
    it->second = std::move(value);
  }
  changed_.insert(it->first);
}

void SettingsStore::save() {
  if (!file_ || changed_.empty()) return;
  std::vector<const StoreEntries::value_type*> changed;
  changed.reserve(changed_.size());
  for (const std::string& key : changed_) changed.push_back(&*entries_.find(key));
  if (file_->write(changed)) changed_.clear();
}

}  // namespace eng
