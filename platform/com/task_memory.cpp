/*
 * Hands out task memory from the C heap, zero-byte requests included.
 */
#include "com/unknown.h"

#include <cstdlib>

LPVOID CoTaskMemAlloc(SIZE_T cb) {
    return std::malloc(cb ? cb : 1);
}

void CoTaskMemFree(LPVOID pv) {
    std::free(pv);
}
