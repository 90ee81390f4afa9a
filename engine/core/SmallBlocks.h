#pragma once
// SmallBlocks: where scene objects and components live in memory.
//
// A level makes tens of thousands of objects and components of a few
// hundred bytes each, and frees them all when it ends. The C library's
// allocator spends a good part of a level's build and teardown on them
// (and merges free neighbours on every free). Here each size (rounded up
// to 16 bytes) keeps a list of free blocks; a new block is cut from a
// large region, and a freed one goes to the front of its list, so making
// and freeing cost a few instructions and the next level reuses the room.
// Blocks carry no header, and a level's objects lie side by side in the
// order they were made.
//
// The room is kept for the process's lifetime (a level's worth, reused by
// the next). Lists are per thread, so objects made on different threads
// never share one. Under AddressSanitizer every block comes from the
// ordinary allocator, so use after free and overruns are still caught.
#include <cstddef>
#include <vector>

namespace eng {

class SmallBlockPool {
 public:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargest = 1024;  ///< larger blocks go to the ordinary allocator

  SmallBlockPool() = default;
  SmallBlockPool(const SmallBlockPool&) = delete;
  SmallBlockPool& operator=(const SmallBlockPool&) = delete;
  /// Gives the regions back: only for a pool whose blocks are all freed.
  ~SmallBlockPool();

  /// A block of at least `size` bytes (1 to kLargest), aligned to kGrain.
  void* allocate(std::size_t size);
  /// Frees a block `allocate(size)` gave, with the same size.
  void free(void* block, std::size_t size);
  /// Bytes asked of the system so far.
  std::size_t reserved() const { return reserved_; }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Region {
    Region* previous;
    std::size_t bytes;
  };
  static constexpr std::size_t kClasses = kLargest / kGrain;
  void refill();

  FreeBlock* free_[kClasses] = {};
  char* cursor_ = nullptr;
  char* end_ = nullptr;
  Region* regions_ = nullptr;
  std::size_t reserved_ = 0;
};

/// For operator new of objects and components: this thread's pool, or the
/// ordinary allocator under AddressSanitizer and for large blocks.
void* allocateSmallBlock(std::size_t size);
void freeSmallBlock(void* block, std::size_t size);

/// An allocator for containers from the same pools: an object's short lists
/// (children, components, behaviours) are made and freed with it.
template <class T>
struct SmallBlockAllocator {
  using value_type = T;
  SmallBlockAllocator() = default;
  template <class U>
  SmallBlockAllocator(const SmallBlockAllocator<U>&) {}  // NOLINT: rebinding converts freely
  T* allocate(std::size_t n) { return static_cast<T*>(allocateSmallBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { freeSmallBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SmallBlockAllocator<U>&) const {
    return true;
  }
};

/// A vector whose room comes from the pools.
template <class T>
using PooledVector = std::vector<T, SmallBlockAllocator<T>>;

}  // namespace eng
