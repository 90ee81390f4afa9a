#include "engine/core/SmallBlocks.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define WOB_ORDINARY_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WOB_ORDINARY_BLOCKS 1
#endif
#endif

namespace eng {
namespace {
// Regions are a few hundred kilobytes: a small scene holds little more than
// it uses, and a large one asks the system for a region every few thousand objects.
constexpr std::size_t kRegion = 512 * 1024;

#if defined(__linux__)
void* mapRegion(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}
void unmapRegion(void* p, std::size_t bytes) { munmap(p, bytes); }
#else
void* mapRegion(std::size_t bytes) { return ::operator new(bytes, std::nothrow); }
void unmapRegion(void* p, std::size_t) { ::operator delete(p); }
#endif
}  // namespace

SmallBlockPool::~SmallBlockPool() {
  while (regions_) {
    Region* r = regions_;
    regions_ = r->previous;
    unmapRegion(r, r->bytes);
  }
}

void* SmallBlockPool::allocate(std::size_t size) {
  const std::size_t index = (size + kGrain - 1) / kGrain - 1;
  if (FreeBlock* b = free_[index]) {
    free_[index] = b->next;
    return b;
  }
  const std::size_t bytes = (index + 1) * kGrain;
  if (static_cast<std::size_t>(end_ - cursor_) < bytes) refill();
  void* block = cursor_;
  cursor_ += bytes;
  return block;
}

void SmallBlockPool::free(void* block, std::size_t size) {
  const std::size_t index = (size + kGrain - 1) / kGrain - 1;
  auto* b = static_cast<FreeBlock*>(block);
  b->next = free_[index];
  free_[index] = b;
}

// What is left of the current region is given to the lists, a block of the
// largest size that fits, so no room is lost.
void SmallBlockPool::refill() {
  while (static_cast<std::size_t>(end_ - cursor_) >= kGrain) {
    const std::size_t left = static_cast<std::size_t>(end_ - cursor_);
    const std::size_t piece = left < kLargest ? left / kGrain * kGrain : kLargest;
    free(cursor_, piece);
    cursor_ += piece;
  }
  void* p = mapRegion(kRegion);
  if (!p) throw std::bad_alloc();
  auto* region = static_cast<Region*>(p);
  region->previous = regions_;
  region->bytes = kRegion;
  regions_ = region;
  reserved_ += kRegion;
  // The region's own note takes the first grain.
  cursor_ = static_cast<char*>(p) + kGrain;
  end_ = static_cast<char*>(p) + kRegion;
}

#if defined(WOB_ORDINARY_BLOCKS)
void* allocateSmallBlock(std::size_t size) { return ::operator new(size); }
void freeSmallBlock(void* block, std::size_t size) { ::operator delete(block, size); }
#else
namespace {
// Never destroyed: blocks may be freed by other objects' destructors as
// late as the process's exit.
// The pointer starts as a constant, so each use reads it directly instead
// of going through the thread's first-use check (hundreds of thousands of
// blocks for a large level).
SmallBlockPool& threadPool() {
  thread_local SmallBlockPool* pool = nullptr;
  if (!pool) [[unlikely]]
    pool = new SmallBlockPool();
  return *pool;
}
}  // namespace

void* allocateSmallBlock(std::size_t size) {
  if (size == 0 || size > SmallBlockPool::kLargest) return ::operator new(size);
  return threadPool().allocate(size);
}

void freeSmallBlock(void* block, std::size_t size) {
  if (!block) return;
  if (size == 0 || size > SmallBlockPool::kLargest) return ::operator delete(block, size);
  threadPool().free(block, size);
}
#endif

}  // namespace eng
