// ProfileText: a text of the profile store (a name or a value), 16 bytes: up to 14
// bytes stand inside it, a longer text in an allocation of its own. Profiles hold
// many short names and values, which a std::string (32 bytes) would double.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hostsim {

class ProfileText {
public:
    ProfileText() { SetInline(0); }
    ~ProfileText() { Release(); }
    ProfileText(const ProfileText& other) : ProfileText() { Assign(other.view()); }
    ProfileText& operator=(const ProfileText& other) {
        if (this != &other)
            Assign(other.view());
        return *this;
    }
    ProfileText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    ProfileText& operator=(const std::string& text) { return *this = std::string_view(text); }
    ProfileText& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }

    const char* c_str() const { return IsHeap() ? HeapData() : m_inline; }
    size_t size() const { return IsHeap() ? HeapLength() : static_cast<unsigned char>(m_inline[kTag]); }
    bool empty() const { return size() == 0; }
    void clear() { Assign(std::string_view()); }
    std::string_view view() const { return std::string_view(c_str(), size()); }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

private:
    static const size_t kInlineMax = 14;
    static const size_t kTag = 15; // inline: the length; a heap text: kHeapTag
    static const unsigned char kHeapTag = 0xFF;

    bool IsHeap() const { return static_cast<unsigned char>(m_inline[kTag]) == kHeapTag; }
    void SetInline(size_t n) {
        m_inline[n] = '\0';
        m_inline[kTag] = static_cast<char>(n);
    }
    // A heap text keeps its pointer in bytes 0 to 7 and its length in bytes 8 to 11.
    char* HeapData() const {
        char* p;
        std::memcpy(&p, m_inline, sizeof p);
        return p;
    }
    size_t HeapLength() const {
        uint32_t n;
        std::memcpy(&n, m_inline + sizeof(char*), sizeof n);
        return n;
    }
    void Release() {
        if (IsHeap())
            std::free(HeapData());
    }
    void Assign(std::string_view text) {
        // The new text may be a part of the old one: copy it before the old goes.
        if (text.size() <= kInlineMax) {
            char copy[kInlineMax];
            if (!text.empty())
                std::memcpy(copy, text.data(), text.size());
            Release();
            if (!text.empty())
                std::memcpy(m_inline, copy, text.size());
            SetInline(text.size());
            return;
        }
        if (text.size() > UINT32_MAX)
            throw std::length_error("profile text");
        char* p = static_cast<char*>(std::malloc(text.size() + 1));
        if (!p)
            throw std::bad_alloc();
        std::memcpy(p, text.data(), text.size());
        p[text.size()] = '\0';
        Release();
        const uint32_t n = static_cast<uint32_t>(text.size());
        std::memcpy(m_inline, &p, sizeof p);
        std::memcpy(m_inline + sizeof(char*), &n, sizeof n);
        m_inline[kTag] = static_cast<char>(kHeapTag);
    }

    alignas(8) char m_inline[16];
};
static_assert(sizeof(ProfileText) == 16, "a profile text is two words");

} // namespace hostsim
