// Resource modules and LoadStringA.
#include "win/resources.h"

#include "win/codepage.h"
#include "win/errors.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The address of this object is the HINSTANCE handed out, so it must not move.
struct ResourceModule {
    std::string name;
    // The strings below are stored in this code page, already converted.
    UINT codePage = 936;
    std::unordered_map<WORD, std::string> strings;
    std::map<std::pair<WORD, WORD>, const void*> data; // (type, ID) -> data
};

// Modules live until the process ends, so their handles and texts stay valid.
std::vector<std::unique_ptr<ResourceModule>>& Modules() {
    // Held by pointer, so a growing vector moves only the pointers and the handles stay good.
    static std::vector<std::unique_ptr<ResourceModule>> modules;
    return modules;
}

ResourceModule* FromHandle(HINSTANCE h) {
    if (!h)
        return nullptr;
    // Compares addresses and never follows the handle, so a foreign value simply yields null.
    for (auto& m : Modules())
        if (reinterpret_cast<HINSTANCE>(m.get()) == h)
            return m.get();
    return nullptr;
}

bool SameNameNoCase(const std::string& a, LPCSTR b) {
    size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Only A to Z are folded, so the result does not depend on the locale; other bytes must
        // match exactly.
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

UINT ActualCodePage(UINT cp) {
    // Turns the placeholders into a real number, so that ConvertExactly can tell by comparison
    // when source and target are the same.
    return (cp == CP_ACP || cp == CP_THREAD_ACP) ? GetACP() : cp;
}

// Converts a text between code pages exactly: false when the source is not valid in its code page
// or a character has no place in the target code page.
bool ConvertExactly(LPCSTR text, UINT from, UINT to, std::string& out) {
    if (from == to) {
        out = text;
        return true;
    }
    if (!*text) {
        out.clear();
        return true;
    }
    // The length of -1 makes the count include the terminator: "AB" gives 3.
    int wn = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (wn <= 0)
        return false;
    std::vector<WCHAR> wide(static_cast<size_t>(wn));
    if (MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text, -1, wide.data(), wn) != wn)
        return false;
    // UTF-8 targets take neither a default character nor the best-fit flag.
    bool utf8 = to == CP_UTF8;
    BOOL usedDefault = FALSE;
    // Without this flag a character missing in the target could quietly become a lookalike, and
    // usedDefault would not show it.
    DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    LPBOOL pUsed = utf8 ? nullptr : &usedDefault;
    int n = WideCharToMultiByte(to, flags, wide.data(), wn, nullptr, 0, nullptr, pUsed);
    // The measuring pass already reports a character that has no place in the target.
    if (n <= 0 || usedDefault)
        return false;
    std::vector<char> bytes(static_cast<size_t>(n));
    if (WideCharToMultiByte(to, flags, wide.data(), wn, bytes.data(), n, nullptr, pUsed) != n || usedDefault)
        return false;
    out.assign(bytes.data()); // n counts the terminator
    return true;
}

bool IsDoubleByteCodePage(UINT cp) {
    return cp == 936 || cp == 950 || cp == 949;
}

// The number of bytes of `text` that fit into `room` bytes without splitting a double-byte character.
size_t FitWholeCharacters(const std::string& text, size_t room, UINT codePage) {
    if (text.size() <= room)
        return text.size();
    if (!IsDoubleByteCodePage(codePage))
        return room;
    size_t i = 0;
    while (i < text.size()) {
        // With one ASCII byte, two double-byte characters and room for 4, i goes 1, 3; the next
        // step would reach 5, so 3 bytes fit.
        size_t step = GbkCharSize(text.data(), text.size(), i);
        if (i + step > room)
            break;
        i += step;
    }
    return i;
}

} // namespace

HINSTANCE RegisterResourceModule(LPCSTR pszName, UINT nCodePage) {
    if (!pszName || !*pszName)
        return nullptr;
    // A name registers once, whatever its case; a second call returns the first handle and leaves
    // that module's code page as it was.
    if (HINSTANCE h = FindResourceModule(pszName))
        return h;
    auto m = std::make_unique<ResourceModule>();
    m->name = pszName;
    m->codePage = ActualCodePage(nCodePage);
    // Taken before the move below empties m; the object itself stays where it is.
    HINSTANCE h = reinterpret_cast<HINSTANCE>(m.get());
    Modules().push_back(std::move(m));
    return h;
}

HINSTANCE FindResourceModule(LPCSTR pszName) {
    if (!pszName || !*pszName)
        return nullptr;
    for (auto& m : Modules())
        if (SameNameNoCase(m->name, pszName))
            return reinterpret_cast<HINSTANCE>(m.get());
    return nullptr;
}

BOOL IsResourceModule(HINSTANCE hModule) {
    return FromHandle(hModule) ? TRUE : FALSE;
}

LPCSTR GetResourceModuleName(HINSTANCE hModule) {
    ResourceModule* m = FromHandle(hModule);
    return m ? m->name.c_str() : nullptr;
}

UINT GetResourceModuleCodePage(HINSTANCE hModule) {
    ResourceModule* m = FromHandle(hModule);
    return m ? m->codePage : 0;
}

BOOL AddResourceStrings(HINSTANCE hModule, const STRINGRESOURCE* pEntries, size_t nCount,
                        UINT nSourceCodePage) {
    ResourceModule* m = FromHandle(hModule);
    if (!m)
        return FALSE;
    if (!pEntries)
        return nCount == 0 ? TRUE : FALSE;
    UINT from = ActualCodePage(nSourceCodePage);
    // A bad entry does not stop the rest: FALSE means at least one was skipped, while the others
    // were added.
    BOOL all = TRUE;
    for (size_t i = 0; i < nCount; ++i) {
        const STRINGRESOURCE& e = pEntries[i];
        // IDs count by their low 16 bits, as in LoadStringA, so 0x10001 and 1 are the same string.
        WORD key = static_cast<WORD>(e.uID & 0xFFFF);
        std::string text;
        // The first text under an ID stays; a repeated ID is refused, not replaced.
        if (!e.pszText || m->strings.count(key) || !ConvertExactly(e.pszText, from, m->codePage, text)) {
            all = FALSE;
            continue;
        }
        m->strings.emplace(key, std::move(text));
    }
    return all;
}

size_t GetResourceStringCount(HINSTANCE hModule) {
    ResourceModule* m = FromHandle(hModule);
    return m ? m->strings.size() : 0;
}

BOOL SetModuleResource(HINSTANCE hModule, LPCSTR lpType, UINT nID, const void* pData) {
    ResourceModule* m = FromHandle(hModule);
    // Types must be integer ones; a type given as a name is refused.
    if (!m || !pData || !IS_INTRESOURCE(lpType))
        return FALSE;
    WORD type = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpType));
    // Unlike a string, a second entry for the same type and ID replaces the first. Only the
    // pointer is kept, so the data must live as long as it can be looked up.
    m->data[{type, static_cast<WORD>(nID & 0xFFFF)}] = pData;
    return TRUE;
}

const void* FindModuleResource(HINSTANCE hModule, LPCSTR lpType, UINT nID) {
    ResourceModule* m = FromHandle(hModule);
    if (!m || !IS_INTRESOURCE(lpType)) {
        // An unknown module and a named type get different error codes.
        SetLastError(m ? ERROR_RESOURCE_TYPE_NOT_FOUND : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    WORD type = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpType));
    auto it = m->data.find({type, static_cast<WORD>(nID & 0xFFFF)});
    if (it == m->data.end()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return it->second;
}

int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
    if (!lpBuffer || cchBufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Done before the lookups, so a caller that ignores the result finds an empty text and not old
    // bytes.
    lpBuffer[0] = '\0';
    ResourceModule* m = FromHandle(hInstance);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    auto it = m->strings.find(static_cast<WORD>(uID & 0xFFFF));
    // An empty text counts as missing, since its length of 0 would look like a failure anyway.
    if (it == m->strings.end() || it->second.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // One byte is kept for the terminator: a buffer of 5 leaves room for 4. A longer text is cut
    // without an error.
    size_t n = FitWholeCharacters(it->second, static_cast<size_t>(cchBufferMax) - 1, m->codePage);
    std::memcpy(lpBuffer, it->second.data(), n);
    lpBuffer[n] = '\0';
    // The length is in bytes, without the terminator, so a double-byte character counts as 2.
    return static_cast<int>(n);
}
