#pragma once
// LargeBlocks: how the process's memory allocator treats large blocks.
//
// Pictures read from files, file contents and decoded sounds are blocks of
// hundreds of kilobytes to a few megabytes, made and freed while a scene
// loads. The C library maps each such block on its own and returns it when
// freed, but by default it raises that threshold every time such a block
// is freed: the next blocks of that size then come from the heap, and once
// freed their pages stay with the process between the heap's live blocks.
// Keeping the threshold fixed gives them back, so the process's peak is
// what it uses, not what it once used.
namespace eng {

/// Call once at the start of the process, before threads start.
void keepLargeBlocksMapped();

}  // namespace eng
