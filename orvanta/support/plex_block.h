// Raw block chains for the support library's lists, sets and maps: one allocation
// serves many nodes, and the whole chain is given back at once.
#pragma once

#include "win/types.h"

// Allocates a block of `count` elements of `elementSize` bytes (each rounded up to a
// multiple of 4) behind a link word, and puts it at the head of the chain at *head.
// Returns the block (its link word first), or null after reporting "pBucket != NULL"
// when it can't be allocated; the chain is then unchanged.
void* AllocPlexBlock(void** head, UINT count, UINT elementSize);

// Frees every block of the chain that starts at `first` (null does nothing).
void FreePlexChain(void* first);

// The first element of a block made by AllocPlexBlock.
inline void* PlexBlockData(void* block) {
    return static_cast<void**>(block) + 1;
}
