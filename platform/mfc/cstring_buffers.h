// The buffers of CString. Texts are mostly short and are made and dropped by the
// thousand (tokens, fields, columns), so buffers of up to kCStringCachedBytes
// bytes are kept, by size class, in free lists of the thread that gave them back
// and handed out again from there without a call to the C heap; longer ones come
// from the C heap directly. A thread's lists are given back when it ends.
#pragma once

#include <cstddef>

constexpr size_t kCStringCachedBytes = 64;

namespace cstring_buffers {

// Size classes of 16 bytes; a class keeps at most kKeep buffers per thread.
constexpr size_t kClassBytes = 16;
constexpr size_t kClasses = kCStringCachedBytes / kClassBytes;
constexpr int kKeep = 256;

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every buffer goes to the C heap, so that a use after
// release is still caught.
constexpr bool kCache = false;
#else
constexpr bool kCache = true;
#endif

// A thread's lists, linked through each buffer's first bytes. Plain data, so that
// reaching it costs no set-up check.
struct FreeLists {
    void* heads[kClasses];
    int counts[kClasses];
    int state; // 0: not started, 1: lists in use, 2: the thread is ending
};
// Initial-exec, as the thread ID in sync.cpp: the library is loaded with the program.
extern thread_local constinit FreeLists t_lists __attribute__((tls_model("initial-exec")));

// The slow paths: the C heap, and the first release of a thread.
char* AllocFromHeap(size_t bytes);
void Release(char* pBuf, size_t bytes);

} // namespace cstring_buffers

// Room for nChars bytes and a terminator; throws std::bad_alloc when there is none.
inline char* AllocCStringBuffer(int nChars) {
    using namespace cstring_buffers;
    const size_t bytes = static_cast<size_t>(nChars) + 1;
    if (kCache && bytes <= kCStringCachedBytes) {
        const size_t c = (bytes - 1) / kClassBytes;
        if (void* p = t_lists.heads[c]) {
            t_lists.heads[c] = *static_cast<void**>(p);
            --t_lists.counts[c];
            return static_cast<char*>(p);
        }
        return AllocFromHeap((c + 1) * kClassBytes);
    }
    return AllocFromHeap(bytes);
}

// Gives back a buffer that AllocCStringBuffer(nChars) returned (null does nothing).
inline void FreeCStringBuffer(char* pBuf, int nChars) {
    using namespace cstring_buffers;
    const size_t bytes = static_cast<size_t>(nChars) + 1;
    if (kCache && pBuf != nullptr && bytes <= kCStringCachedBytes) {
        const size_t c = (bytes - 1) / kClassBytes;
        if (t_lists.state == 1 && t_lists.counts[c] < kKeep) {
            *reinterpret_cast<void**>(pBuf) = t_lists.heads[c];
            t_lists.heads[c] = pBuf;
            ++t_lists.counts[c];
            return;
        }
    }
    Release(pBuf, bytes);
}
