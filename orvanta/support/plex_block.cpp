/*
 * Hands out malloc blocks whose first word links to the block allocated before, so that one head
 * pointer is enough to free them all.
 */
#include "orvanta/support/plex_block.h"

#include "orvanta/support/verify.h"

#include <cstdint>
#include <cstdlib>

void* AllocPlexBlock(void** head, UINT count, UINT elementSize) {
    const size_t rounded = (static_cast<size_t>(elementSize) + 3u) & ~static_cast<size_t>(3u);
    void* block = nullptr;
    // Dividing first keeps the product below from wrapping; a zero size skips the division.
    if (head != nullptr && (rounded == 0 || count <= (SIZE_MAX - sizeof(void*)) / rounded)) {
        block = malloc(sizeof(void*) + static_cast<size_t>(count) * rounded);
    }
    if (block == nullptr) {
        ReportVerifyFailure("", 0, "pBucket != NULL");
        return nullptr;
    }
    *static_cast<void**>(block) = *head;
    *head = block;
    return block;
}

void FreePlexChain(void* first) {
    while (first != nullptr) {
        void* next = *static_cast<void**>(first);
        free(first);
        first = next;
    }
}
