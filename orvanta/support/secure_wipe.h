// Wiping secrets from memory: a copy of a password is overwritten as soon as
// it has been used, in a way the optimiser cannot drop.
#pragma once

#include <cstddef>

class CString;

// Overwrites n bytes at p with zeros; never optimised away.
void SecureWipe(void* p, size_t n);

// Overwrites a text's bytes with zeros and empties it (a number the investor typed, a copy of a
// secret). Nothing for an empty text.
void WipeText(CString& text);

// A fixed buffer for a secret text that is wiped when it goes out of scope.
template <size_t N> class CSecretBuffer {
public:
    CSecretBuffer() { m_data[0] = '\0'; }
    ~CSecretBuffer() { SecureWipe(m_data, sizeof(m_data)); }
    CSecretBuffer(const CSecretBuffer&) = delete;
    CSecretBuffer& operator=(const CSecretBuffer&) = delete;

    char* Data() { return m_data; }
    const char* Data() const { return m_data; }
    static constexpr int Size() { return static_cast<int>(N); }
    // Wipes the buffer now (it can be filled again).
    void Wipe() { SecureWipe(m_data, sizeof(m_data)); }

private:
    char m_data[N];
};
