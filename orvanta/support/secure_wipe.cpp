#include "orvanta/support/secure_wipe.h"

#include "mfc/cstring.h"

void SecureWipe(void* p, size_t n) {
    if (!p) {
        return;
    }
    // Writes through a volatile pointer are never elided; the barrier keeps the
    // compiler from treating the buffer as dead afterwards.
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        bytes[i] = 0;
    }
    __asm__ __volatile__("" : : "r"(p) : "memory");
}

void WipeText(CString& text) {
    if (text.IsEmpty()) {
        return;
    }
    const int n = text.GetLength();
    SecureWipe(text.GetBuffer(n), static_cast<size_t>(n));
    text.ReleaseBuffer(0);
}
