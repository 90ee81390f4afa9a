// Large blocks stay mapped blocks of their own once the allocator is told
// so, also after a larger one was freed, so their memory goes back when
// they are freed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSystemAllocator = false;  // the sanitizer brings its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif
#else
constexpr bool kSystemAllocator = true;
#endif

TEST(LargeBlocks, ABlockAfterALargerOneIsStillMappedOnItsOwn) {
#if defined(__GLIBC__)
  if (!kSystemAllocator) GTEST_SKIP() << "not the C library's allocator";
  eng::keepLargeBlocksMapped();
  // volatile: the compiler may not leave out a block that is only filled and freed.
  void* volatile large = std::malloc(4 << 20);
  std::memset(large, 1, 4 << 20);
  std::free(large);  // by default this raises the threshold past 4 MB
  const std::size_t before = mallinfo2().hblkhd;
  void* volatile block = std::malloc(1 << 20);
  std::memset(block, 1, 1 << 20);
  EXPECT_GE(mallinfo2().hblkhd, before + (1 << 20)) << "the 1 MB block came from the heap";
  std::free(block);
  EXPECT_LE(mallinfo2().hblkhd, before);
#else
  GTEST_SKIP() << "not the C library's allocator";
#endif
}

}  // namespace
