#include "mfc/cstring_buffers.h"

#include <cstdlib>
#include <new>

namespace cstring_buffers {

constinit thread_local FreeLists t_lists __attribute__((tls_model("initial-exec"))) = {};

namespace {

// Gives a thread's lists back to the C heap when the thread ends; later releases of
// that thread go to the C heap directly.
struct Reaper {
    ~Reaper() {
        t_lists.state = 2;
        for (size_t c = 0; c < kClasses; ++c) {
            while (void* p = t_lists.heads[c]) {
                t_lists.heads[c] = *static_cast<void**>(p);
                free(p);
            }
            t_lists.counts[c] = 0;
        }
    }
};

} // namespace

char* AllocFromHeap(size_t bytes) {
    void* p = malloc(bytes);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<char*>(p);
}

void Release(char* pBuf, size_t bytes) {
    if (pBuf == nullptr) {
        return;
    }
    if (kCache && bytes <= kCStringCachedBytes && t_lists.state == 0) {
        // The thread's first release of a short buffer: the lists start, with a
        // reaper for the thread's end.
        thread_local Reaper reaper;
        (void)reaper;
        t_lists.state = 1;
        FreeCStringBuffer(pBuf, static_cast<int>(bytes - 1));
        return;
    }
    free(pBuf);
}

} // namespace cstring_buffers
