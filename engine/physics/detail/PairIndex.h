#pragma once
// PairIndex: trigger pair keys to their places in the candidate pool, in one
// flat table (open addressing, linear probing). A crowd of coins makes and
// drops a hundred thousand pairs in a step; a node per pair, as a standard
// hash map makes, costs an allocation and a free for each of them.
//
// Key 0 marks an empty slot: a pair key joins two different serials, so it
// is never 0.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::detail {

class PairIndex {
 public:
  /// The value under `key`, or null.
  const std::uint32_t* find(std::uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.key == key) return &s.value;
      if (s.key == 0) return nullptr;
    }
  }
  bool contains(std::uint64_t key) const { return find(key) != nullptr; }

  /// Puts `key` in with `value`; a key already there keeps its value.
  void emplace(std::uint64_t key, std::uint32_t value) {
    if ((size_ + 1) * 4 > slots_.size() * 3) grow();
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) return;
      if (s.key == 0) {
        s = {key, value};
        ++size_;
        return;
      }
    }
  }

  /// Takes `key` out, moving back the entries after it that it had pushed
  /// along, so no slot is left marked as deleted.
  void erase(std::uint64_t key) {
    if (slots_.empty()) return;
    std::size_t hole = home(key);
    while (slots_[hole].key != key) {
      if (slots_[hole].key == 0) return;
      hole = (hole + 1) & mask_;
    }
    for (std::size_t i = (hole + 1) & mask_; slots_[i].key != 0; i = (i + 1) & mask_) {
      // The entry at i may fill the hole if its home is not in (hole, i].
      const std::size_t h = home(slots_[i].key);
      const bool between = hole <= i ? (hole < h && h <= i) : (hole < h || h <= i);
      if (between) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = {};
    --size_;
  }

  std::size_t size() const { return size_; }

  /// Makes room for `extra` more keys at once (a crowd's pairs, found in one
  /// step), rather than doubling and rehashing on the way.
  void reserve(std::size_t extra) {
    const std::size_t need = (size_ + extra + 1) * 4 / 3 + 1;
    if (need <= slots_.size()) return;
    std::size_t capacity = slots_.empty() ? 64 : slots_.size();
    while (capacity < need) capacity *= 2;
    grow(capacity);
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t value = 0;
  };
  std::size_t home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void grow() { grow(slots_.empty() ? 64 : slots_.size() * 2); }
  void grow(std::size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
    size_ = 0;
    for (const Slot& s : old)
      if (s.key != 0) emplace(s.key, s.value);
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  unsigned shift_ = 64;
  std::size_t size_ = 0;
};

}  // namespace eng::detail
