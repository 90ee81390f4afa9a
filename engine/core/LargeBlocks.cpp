#include "engine/core/LargeBlocks.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
  // Setting the threshold at all turns its raising off. The raising may
  // have happened already (libraries allocate while they load), and it
  // raises the size of free memory the heap keeps at its top too: that
  // goes back to its default.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace eng
