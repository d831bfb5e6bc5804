// Global memory blocks: GlobalAlloc and friends, as the memory streams use
// them. A fixed block's handle is its address; a moveable block has a handle
// of its own and its address comes from GlobalLock. Handles the table does not
// know fail with ERROR_INVALID_HANDLE.
#pragma once

#include "win/types.h"

#include <cstddef>

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// Null when out of memory. A size of 0 gives a valid, empty block.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
// Null on success; the handle itself when it is unknown.
HGLOBAL GlobalFree(HGLOBAL hMem);
// Grows or shrinks a block, keeping its bytes (new bytes are zero with
// GMEM_ZEROINIT). A moveable block keeps its handle; a fixed block may move
// only when GMEM_MOVEABLE is passed, and then its new address is its handle.
HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags);
// 0 for an unknown handle.
SIZE_T GlobalSize(HGLOBAL hMem);
// The block's address; counts a lock on a moveable block.
LPVOID GlobalLock(HGLOBAL hMem);
// TRUE while a moveable block is still locked after this call, as on Windows;
// FALSE with ERROR_SUCCESS when the last lock went (or for a fixed block).
BOOL GlobalUnlock(HGLOBAL hMem);
HGLOBAL GlobalHandle(LPCVOID pMem);

namespace globalmem {
// Blocks allocated and not yet freed (for leak checks in tests).
size_t LiveBlocks();
} // namespace globalmem
