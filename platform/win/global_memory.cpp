/*
 * Hands out memory blocks by handle and keeps one record per live block in a single table.
 * GlobalAlloc adds a record and GlobalFree removes it; the calls in between look the handle up
 * first, so an unknown one fails before memory is touched. GlobalHandle goes the other way, from
 * address to handle. Records hold plain pointers with no destructor, so data must be freed by hand
 * before its record is dropped or overwritten.
 */
#include "win/global_memory.h"

#include "win/errors.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

struct Block {
    BYTE* data = nullptr;
    SIZE_T size = 0;
    bool moveable = false;
    LONG locks = 0;
};

// Handles of live blocks. A moveable block's handle is a one-byte token of
// its own, so that it can never be mistaken for an address of the table.
std::map<HGLOBAL, Block>& Table() {
    static std::map<HGLOBAL, Block> table;
    return table;
}

Block* Find(HGLOBAL h) {
    auto it = Table().find(h);
    if (it == Table().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}

BYTE* AllocData(SIZE_T bytes) {
    // One byte at least, so that an empty block still has a unique address.
    return static_cast<BYTE*>(std::malloc(bytes ? bytes : 1));
}

} // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
    if (dwBytes > (SIZE_T(1) << 40)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Block block;
    block.data = AllocData(dwBytes);
    if (!block.data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (uFlags & GMEM_ZEROINIT) {
        std::memset(block.data, 0, dwBytes ? dwBytes : 1);
    }
    block.size = dwBytes;
    block.moveable = (uFlags & GMEM_MOVEABLE) != 0;
    HGLOBAL handle = block.data;
    if (block.moveable) {
        handle = std::malloc(1);
        if (!handle) {
            // The data is not in the table yet, so nothing else could free it after this return.
            std::free(block.data);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    Table()[handle] = block;
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
    if (!hMem) {
        return nullptr;
    }
    Block* block = Find(hMem);
    if (!block) {
        return hMem;
    }
    // The record lives inside the table and is still read here, so it is erased last. The lock
    // count is not consulted: a locked block goes too.
    std::free(block->data);
    if (block->moveable) {
        std::free(hMem);
    }
    Table().erase(hMem);
    return nullptr;
}

HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
    Block* block = Find(hMem);
    if (!block) {
        return nullptr;
    }
    if (dwBytes > (SIZE_T(1) << 40)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (!block->moveable && !(uFlags & GMEM_MOVEABLE)) {
        // A fixed block cannot move unless the caller allows it: it can only shrink in place.
        if (dwBytes > block->size) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        // Only the recorded size changes. A block cut from 100 to 40 bytes here then refuses to
        // grow to 60, since the check compares with 40.
        block->size = dwBytes;
        return hMem;
    }
    BYTE* data = AllocData(dwBytes);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const SIZE_T keep = dwBytes < block->size ? dwBytes : block->size;
    std::memcpy(data, block->data, keep);
    if (dwBytes > keep) {
        if (uFlags & GMEM_ZEROINIT) {
            std::memset(data + keep, 0, dwBytes - keep);
        }
    }
    // Freed only now, so that a failed allocation above leaves the old block whole. Addresses
    // taken from it earlier are dead from here on.
    std::free(block->data);
    Block moved = *block;
    moved.data = data;
    moved.size = dwBytes;
    if (moved.moveable) {
        *block = moved;
        return hMem;
    }
    // A fixed block's handle changes with its address, so it needs a new entry; the copy in moved
    // outlives the erased record.
    Table().erase(hMem);
    Table()[data] = moved;
    return data;
}

SIZE_T GlobalSize(HGLOBAL hMem) {
    Block* block = Find(hMem);
    return block ? block->size : 0;
}

LPVOID GlobalLock(HGLOBAL hMem) {
    Block* block = Find(hMem);
    if (!block) {
        return nullptr;
    }
    if (block->moveable) {
        ++block->locks;
    }
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL hMem) {
    Block* block = Find(hMem);
    if (!block) {
        return FALSE;
    }
    // With two locks, the first unlock leaves 1 and gives TRUE, the second leaves 0 and gives
    // FALSE. Further unlocks stay at 0.
    if (block->moveable && block->locks > 0) {
        --block->locks;
        if (block->locks > 0) {
            return TRUE;
        }
    }
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

HGLOBAL GlobalHandle(LPCVOID pMem) {
    for (auto& [handle, block] : Table()) {
        // Matches only the start of a block; an address inside one is not found.
        if (block.data == pMem) {
            return handle;
        }
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

size_t globalmem::LiveBlocks() {
    return Table().size();
}
