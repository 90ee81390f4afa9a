// Costs of the settings store on this machine's disk: a save is an fsync,
// so these figures say whether saving from a frame callback is affordable.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

// The game's full key set is about 260 keys: three per level and a few more.
constexpr int kGameKeys = 260;

class StoreFolder {
 public:
  StoreFolder() : folder_(fs::temp_directory_path() / ("wob_store_bench_" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
  }
  ~StoreFolder() { fs::remove_all(folder_); }
  std::string path() const { return (folder_ / "settings.db").string(); }

 private:
  fs::path folder_;
};

std::unique_ptr<SettingsStore> openFullStore(const StoreFolder& folder) {
  auto store = SettingsStore::open(folder.path());
  for (int level = 1; level <= 80; ++level) {
    store->setInt("POINTS" + std::to_string(level), level * 1000);
    store->setInt("STARS" + std::to_string(level), 3);
    store->setInt("UNLOCKED_LEVELS" + std::to_string(level), 1);
  }
  for (int i = 0; i < kGameKeys - 240; ++i) store->setInt("other" + std::to_string(i), i);
  store->save();
  return store;
}

// One changed key, as when a shot spends a bullet and saves at once.
void BM_SaveOneKey(benchmark::State& state) {
  StoreFolder folder;
  auto store = openFullStore(folder);
  int n = 0;
  for (auto _ : state) {
    store->setInt("countBullet", ++n);
    store->save();
  }
}
BENCHMARK(BM_SaveOneKey)->Unit(benchmark::kMicrosecond);

// The keys a level finish changes, saved together.
void BM_SaveLevelFinish(benchmark::State& state) {
  StoreFolder folder;
  auto store = openFullStore(folder);
  int n = 0;
  for (auto _ : state) {
    ++n;
    store->setInt("POINTS7", n);
    store->setInt("STARS7", n % 3 + 1);
    store->setInt("MAX_UNLOCKED_LVL", n);
    store->setInt("UNLOCKED_LEVELS8", n);
    store->setInt("COINS", n);
    store->setString("PLAYER_STATE", std::to_string(n % 3) + ";7");
    store->save();
  }
}
BENCHMARK(BM_SaveLevelFinish)->Unit(benchmark::kMicrosecond);

// Opening (with its integrity check) and loading a full store, then closing.
void BM_OpenFullStore(benchmark::State& state) {
  StoreFolder folder;
  openFullStore(folder);
  for (auto _ : state) {
    auto store = SettingsStore::open(folder.path());
    benchmark::DoNotOptimize(store->getInt("POINTS80"));
  }
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
  StoreFolder folder;
  auto store = openFullStore(folder);
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("countBullet", 1));
}
BENCHMARK(BM_GetInt);

}  // namespace
