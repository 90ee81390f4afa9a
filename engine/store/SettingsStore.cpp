/*
 * Serves typed reads and writes from an in-memory map and hands changed keys to a StoreFile on
 * save. put() notes each real change in changed_, and save() empties that set only after a write
 * that worked. Without a file, save() goes through reattach() first, which merges the file's
 * values under the pending ones.
 */
#include "engine/store/SettingsStore.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/store/StoreFile.h"

namespace eng {

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
  OpenedStore opened = StoreFile::open(path);
  std::unique_ptr<SettingsStore> store(new SettingsStore(path, std::move(opened.file), std::move(opened.entries)));
  store->problem_ = std::move(opened.problem);
  store->retry_ = opened.retry;
  return store;
}

SettingsStore::SettingsStore(std::string path, std::unique_ptr<StoreFile> file, StoreEntries entries)
    : path_(std::move(path)), file_(std::move(file)), entries_(std::move(entries)) {}

SettingsStore::~SettingsStore() { save(); }

std::string SettingsStore::path() const { return path_; }

bool SettingsStore::persistent() const { return file_ != nullptr; }

bool SettingsStore::saving() const { return file_ && !failed_; }

std::string SettingsStore::problem() const {
  if (!file_) return problem_.empty() ? std::string("no file") : problem_;
  return failed_ ? file_->lastError() : std::string();
}

std::vector<std::string> SettingsStore::pendingKeys() const { return {changed_.begin(), changed_.end()}; }

template <class T>
const T* SettingsStore::find(std::string_view key) const {
  auto it = entries_.find(key);
  // get_if gives null for a value of another type, so the getters return their default for a wrong
  // type just as for a missing key.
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

// Variants holding different types compare unequal, so replacing int 1 with float 1.0 counts as a
// change and is written.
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

bool SettingsStore::save() {
  // With nothing pending, a missing file is not tried again either.
  if (changed_.empty()) return true;
  if (!file_ && !reattach()) return false;
  std::vector<const StoreEntries::value_type*> changed;
  changed.reserve(changed_.size());
  // The lookup cannot miss: put() inserts the entry before marking its key, and entries are never
  // erased. The pointers hold through the write because map nodes do not move.
  for (const std::string& key : changed_) changed.push_back(&*entries_.find(key));
  failed_ = !file_->write(changed);
  if (!failed_) changed_.clear();
  return !failed_;
}

// A file that could not be written at the start may work now (space freed,
// permissions mended, the other program gone). Keys this run has not
// changed take the file's values: they may never have been read.
bool SettingsStore::reattach() {
  if (!retry_) return false;
  StoreEntries onDisk;
  file_ = StoreFile::reopen(path_, onDisk);
  if (!file_) return false;
  for (auto& [key, value] : onDisk) {
    // Pending changes win over the file. If it holds a=1 and b=2 and this run set a=5, the map
    // ends with a=5 and b=2, and only a is written.
    if (!changed_.contains(key)) entries_[key] = std::move(value);
  }
  problem_.clear();
  log("store: ", path_, " can be written again");
  return true;
}

}  // namespace eng
