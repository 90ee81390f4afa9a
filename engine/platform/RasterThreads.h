#pragma once
// RasterThreads: how many threads a software OpenGL driver (Mesa's
// llvmpipe) may draw with. Left alone, such a driver starts a rasteriser
// thread for every core and wakes them all for every frame; a 2D frame is
// too small to share out that widely, so most of what the extra threads
// cost is waking up. The driver reads LP_NUM_THREADS once, when it loads;
// drivers of real GPUs ignore it.
//
// The count follows the largest picture the game may have to draw in a
// frame (the largest display, which a fullscreen window fills): one thread
// for each full-HD screen of pixels, at least one, at most eight. A count
// chosen in the platform options replaces that rule, and a user's own
// LP_NUM_THREADS wins over both.
namespace eng {

/// Threads for a display of this size, by the rule above.
int rasterThreadsFor(int displayWidth, int displayHeight);

/// Sets LP_NUM_THREADS to `count` for the driver about to load, unless the
/// environment already has it (or `count` < 1); returns whether it set it.
/// Programs the game starts afterwards see the variable too.
bool applyRasterThreads(int count);

}  // namespace eng
