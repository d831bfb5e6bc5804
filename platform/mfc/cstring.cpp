#include "mfc/cstring.h"

#include "mfc/cstring_buffers.h"
#include "win/codepage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

CStringLoader g_loader = nullptr;

// Size in bytes (1 or 2) of the character at p, which lies before end.
int CharSize(const char* p, const char* end) {
    return static_cast<int>(GbkCharSize(p, static_cast<size_t>(end - p), 0));
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int SafeLength(LPCSTR psz) {
    if (psz == nullptr) {
        return 0;
    }
    size_t n = std::strlen(psz);
    return n > static_cast<size_t>(std::numeric_limits<int>::max() / 2) ? std::numeric_limits<int>::max() / 2
                                                                        : static_cast<int>(n);
}

// Whether the character [c, c + n) is one of the characters of the set.
bool InCharSet(const char* c, int n, LPCSTR set) {
    if (set == nullptr) {
        return false;
    }
    // The set ends at its NUL, which is never a trail byte: no length needed.
    for (const char* p = set; *p != '\0';) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        const int m = IsGbkLeadByte(u[0]) && IsGbkTrailByte(u[1]) ? 2 : 1;
        if (m == n && p[0] == c[0] && (n == 1 || p[1] == c[1])) {
            return true;
        }
        p += m;
    }
    return false;
}

// A set of bytes, for sets of single-byte characters.
struct ByteSet {
    uint64_t bits[4] = {0, 0, 0, 0};
    int count = 0;   // distinct bytes
    char single = 0; // the byte, when there is one
    void Add(unsigned char b) {
        if (((bits[b >> 6] >> (b & 63)) & 1) == 0) {
            ++count;
            single = static_cast<char>(b);
        }
        bits[b >> 6] |= uint64_t(1) << (b & 63);
    }
    // The set of that one byte (the set must be empty).
    void AddOnly(unsigned char b) {
        bits[b >> 6] = uint64_t(1) << (b & 63);
        count = 1;
        single = static_cast<char>(b);
    }
    bool Has(char c) const {
        if (count == 1) {
            return c == single;
        }
        const auto b = static_cast<unsigned char>(c);
        return ((bits[b >> 6] >> (b & 63)) & 1) != 0;
    }
    // The first place at or after `from` of [s, s + len) that holds a byte of the
    // set, or len; a set of one byte is searched for by memchr.
    int Next(const char* s, int len, int from) const {
        if (count == 1) {
            const void* p =
                from < len ? std::memchr(s + from, single, static_cast<size_t>(len - from)) : nullptr;
            return p ? static_cast<int>(static_cast<const char*>(p) - s) : len;
        }
        while (from < len && !Has(s[from])) {
            ++from;
        }
        return from;
    }
};

// The number of lead bytes that stand right before s[j], going back no further than
// s[walk]. Sixteen bytes at a time where SSE2 is there: a search for a trail byte
// asks this for every place it finds, and a byte-by-byte walk costs a guess per byte.
int LeadBytesBefore(const char* s, int j, int walk) {
    int k = j;
    if (k == walk || !IsGbkLeadByte(static_cast<unsigned char>(s[k - 1]))) {
        return 0; // the usual case: the byte before is ASCII
    }
#if defined(__SSE2__)
    while (k - walk >= 16) {
        // The signed bytes 0x81..0xFE are -127..-2.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k - 16));
        const __m128i lead =
            _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-128)), _mm_cmplt_epi8(v, _mm_set1_epi8(-1)));
        const unsigned notLead = ~static_cast<unsigned>(_mm_movemask_epi8(lead)) & 0xFFFFu;
        if (notLead != 0) {
            // The highest byte that can't lead ends the run.
            return j - k + (15 - (31 - __builtin_clz(notLead)));
        }
        k -= 16;
    }
#endif
    while (k > walk && IsGbkLeadByte(static_cast<unsigned char>(s[k - 1]))) {
        --k;
    }
    return j - k;
}

// Whether the byte at s[j] starts a character, `walk` being a character start at or
// before j (the walk by characters from there arrives at j or steps over it). A byte
// that is no trail byte always stands for itself; otherwise a byte that can't lead
// ends a character, the lead bytes between there and j pair up, and j is a start when
// their count is even. Moves `walk` to j, or past j when the character before takes
// it as its trail byte.
inline bool StartsCharacterAt(const char* s, int j, int& walk) {
    const bool start =
        !IsGbkTrailByte(static_cast<unsigned char>(s[j])) || LeadBytesBefore(s, j, walk) % 2 == 0;
    walk = start ? j : j + 1;
    return start;
}

// The first character at or after `from` (a character start) of [s, s + len) that is
// one byte of the set, or len. Candidates are the places of the set's bytes; one
// counts where the walk by characters arrives (StartsCharacterAt).
int FindSingleByteChar(const char* s, int len, int from, const ByteSet& set) {
    int walk = from;
    for (int j = set.Next(s, len, from); j < len; j = set.Next(s, len, j + 1)) {
        if (!StartsCharacterAt(s, j, walk)) {
            continue;
        }
        if (GbkCharSize(s, static_cast<size_t>(len), static_cast<size_t>(j)) == 1) {
            return j;
        }
        walk = j + 2; // a lead byte of the set, with its trail byte
        ++j;
    }
    return len;
}

// A text to find by whole characters. Its own walk by characters is the walk of the
// text it matches, but for its last byte: a lone lead byte there takes a trail byte
// after the match as its second byte, and then the match ends inside a character.
struct Pattern {
    const char* bytes = nullptr;
    int len = 0;
    bool alwaysStart = false; // its first byte is no trail byte: every place of it starts a character
    bool endsInLeadByte = false;
};

// The pattern of a NUL-terminated text (its length bounded as SafeLength's), found
// in one pass: it is searched for again and again, often a byte or two long.
inline Pattern MakePattern(const char* sub) {
    constexpr int kMaxLength = std::numeric_limits<int>::max() / 2;
    Pattern p;
    p.bytes = sub;
    p.alwaysStart = !IsGbkTrailByte(static_cast<unsigned char>(sub[0]));
    int j = 0;
    while (sub[j] != '\0' && j < kMaxLength) {
        const auto lead = static_cast<unsigned char>(sub[j]);
        if (IsGbkLeadByte(lead) && IsGbkTrailByte(static_cast<unsigned char>(sub[j + 1]))) {
            j += 2; // the NUL is no trail byte: never past the end
        } else {
            p.endsInLeadByte = IsGbkLeadByte(lead) && sub[j + 1] == '\0';
            ++j;
        }
    }
    p.len = std::min(j, kMaxLength);
    return p;
}

// Whether the bytes at at[1..] are those of the pattern after its first (short
// patterns without a call).
inline bool RestMatches(const char* at, const Pattern& p) {
    if (p.len > 8) {
        return std::memcmp(at + 1, p.bytes + 1, static_cast<size_t>(p.len - 1)) == 0;
    }
    for (int i = 1; i < p.len; ++i) {
        if (at[i] != p.bytes[i]) {
            return false;
        }
    }
    return true;
}

// The first place at or after `from` (a character start) of [s, s + len) where the
// whole characters spell the pattern, or -1. Candidates are the places of its first
// byte (memchr); one counts only where the walk by characters from `from` arrives
// (StartsCharacterAt), which a first byte that is no trail byte always is.
int FindPattern(const char* s, int len, int from, const Pattern& p) {
    const char first = p.bytes[0];
    int walk = from;
    while (from + p.len <= len) {
        const void* hit = std::memchr(s + from, first, static_cast<size_t>(len - p.len + 1 - from));
        if (hit == nullptr) {
            break;
        }
        const int j = static_cast<int>(static_cast<const char*>(hit) - s);
        if ((p.alwaysStart || StartsCharacterAt(s, j, walk)) && RestMatches(s + j, p) &&
            !(p.endsInLeadByte && j + p.len < len &&
              IsGbkTrailByte(static_cast<unsigned char>(s[j + p.len])))) {
            return j;
        }
        from = j + 1;
    }
    return -1;
}

// memcpy of n bytes, short counts without a call.
void CopyBytes(char* to, const char* from, int n) {
    if (n >= 8 && n <= 16) {
        uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else {
        std::memcpy(to, from, static_cast<size_t>(n));
    }
}

int CompareBytes(const char* a, int na, const char* b, int nb) {
    int n = std::min(na, nb);
    int r = n > 0 ? std::memcmp(a, b, n) : 0;
    if (r != 0) {
        return r < 0 ? -1 : 1;
    }
    if (na == nb) {
        return 0;
    }
    return na < nb ? -1 : 1;
}

// The bytes of a text with its single-byte ASCII letters lower-cased (GBK characters whole), one
// at a time.
// A text without a length ends at its NUL, so that it is not measured first.
class FoldedBytes {
public:
    FoldedBytes(const char* s, int n) : m_p(s), m_end(s + n) {}
    explicit FoldedBytes(const char* s) : m_p(s), m_end(nullptr) {}
    bool Done() const { return m_end ? m_p == m_end : *m_p == '\0'; }
    unsigned char Next() {
        if (m_trail > 0) {
            --m_trail;
            return static_cast<unsigned char>(*m_p++);
        }
        // Before a NUL-ended text's end the byte after this one can be read (it may be the NUL).
        const int m = m_end ? CharSize(m_p, m_end) : CharSize(m_p, m_p + 2);
        m_trail = m - 1;
        const char c = *m_p++;
        return static_cast<unsigned char>(m == 1 ? AsciiLower(c) : c);
    }

private:
    const char* m_p;
    const char* m_end;
    int m_trail = 0; // bytes of the current character still to come
};

std::string FormatToString(LPCSTR fmt, va_list args) {
    if (fmt == nullptr) {
        return std::string();
    }
    // Most texts fit a buffer on the stack and are formatted once; a longer one a second time
    // into a buffer of its size.
    char local[512];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(local, sizeof(local), fmt, copy);
    va_end(copy);
    if (n <= 0) {
        return std::string();
    }
    if (static_cast<size_t>(n) < sizeof(local)) {
        return std::string(local, static_cast<size_t>(n));
    }
    std::string out(static_cast<size_t>(n) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(out.data(), out.size(), fmt, copy);
    va_end(copy);
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace

CStringLoader SetCStringLoader(CStringLoader loader) {
    CStringLoader previous = g_loader;
    g_loader = loader;
    return previous;
}

// ---- construction -------------------------------------------------------

CString::CString(const CString& other) {
    Assign(other.m_buf, other.m_len);
}

CString::CString(CString&& other) noexcept : m_buf(other.m_buf), m_len(other.m_len), m_cap(other.m_cap) {
    other.m_buf = nullptr;
    other.m_len = 0;
    other.m_cap = 0;
}

CString::CString(LPCSTR psz) {
    if (psz != nullptr && IS_INTRESOURCE(psz)) {
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
        return;
    }
    Assign(psz, SafeLength(psz));
}

CString::CString(LPCSTR pch, int nLength) {
    if (pch == nullptr || nLength <= 0) {
        return;
    }
    Assign(pch, nLength);
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}

CString::CString(char ch, int nRepeat) {
    if (nRepeat <= 0) {
        return;
    }
    Reserve(nRepeat);
    std::memset(m_buf, static_cast<unsigned char>(ch), nRepeat);
    m_len = nRepeat;
    m_buf[m_len] = '\0';
}

CString::CString(LPCWSTR pwsz)
    : CString(pwsz, pwsz ? static_cast<int>(std::char_traits<WCHAR>::length(pwsz)) : 0) {}

CString::CString(LPCWSTR pwch, int nLength) {
    if (pwch == nullptr || nLength <= 0) {
        return;
    }
    int n = WideCharToMultiByte(CP_ACP, 0, pwch, nLength, nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        return;
    }
    WideCharToMultiByte(CP_ACP, 0, pwch, nLength, GetBuffer(n), n, nullptr, nullptr);
    ReleaseBuffer(n);
}

CString::~CString() {
    FreeCStringBuffer(m_buf, m_cap);
}

CString& CString::operator=(const CString& other) {
    if (this != &other) {
        Assign(other.m_buf, other.m_len);
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    if (this != &other) {
        FreeCStringBuffer(m_buf, m_cap);
        m_buf = other.m_buf;
        m_len = other.m_len;
        m_cap = other.m_cap;
        other.m_buf = nullptr;
        other.m_len = 0;
        other.m_cap = 0;
    }
    return *this;
}

CString& CString::operator=(LPCSTR psz) {
    if (psz != nullptr && IS_INTRESOURCE(psz)) {
        CString loaded;
        loaded.LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
        return *this = std::move(loaded);
    }
    Assign(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator=(const unsigned char* psz) {
    return *this = reinterpret_cast<LPCSTR>(psz);
}

CString& CString::operator=(char ch) {
    Assign(&ch, 1);
    return *this;
}

CString& CString::operator=(LPCWSTR pwsz) {
    return *this = CString(pwsz);
}

CString& CString::operator+=(const CString& other) {
    Append(other.m_buf, other.m_len);
    return *this;
}

CString& CString::operator+=(LPCSTR psz) {
    Append(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator+=(char ch) {
    Append(&ch, 1);
    return *this;
}

// ---- storage ------------------------------------------------------------

void CString::Reserve(int nChars) {
    if (nChars <= m_cap && m_buf != nullptr) {
        return;
    }
    int cap = std::max(nChars, m_cap + m_cap / 2);
    char* buf = AllocCStringBuffer(cap);
    std::memset(buf, 0, static_cast<size_t>(cap) + 1);
    if (m_buf != nullptr) {
        std::memcpy(buf, m_buf, static_cast<size_t>(m_len));
    }
    FreeCStringBuffer(m_buf, m_cap);
    m_buf = buf;
    m_cap = cap;
}

void CString::Assign(const char* p, int n) {
    if (p == nullptr || n <= 0) {
        if (m_buf != nullptr) {
            m_len = 0;
            m_buf[0] = '\0';
        }
        return;
    }
    if (n <= m_cap && m_buf != nullptr) {
        std::memmove(m_buf, p, static_cast<size_t>(n));
    } else {
        // p may point into the current buffer: copy before releasing it.
        char* buf = AllocCStringBuffer(n);
        std::memcpy(buf, p, static_cast<size_t>(n));
        FreeCStringBuffer(m_buf, m_cap);
        m_buf = buf;
        m_cap = n;
    }
    m_len = n;
    m_buf[m_len] = '\0';
}

void CString::Append(const char* p, int n) {
    if (p == nullptr || n <= 0) {
        return;
    }
    if (m_buf != nullptr && m_len + n <= m_cap) {
        std::memmove(m_buf + m_len, p, static_cast<size_t>(n));
    } else {
        int cap = std::max(m_len + n, m_cap + m_cap / 2);
        char* buf = AllocCStringBuffer(cap);
        if (m_buf != nullptr) {
            std::memcpy(buf, m_buf, static_cast<size_t>(m_len));
        }
        std::memcpy(buf + m_len, p, static_cast<size_t>(n));
        FreeCStringBuffer(m_buf, m_cap);
        m_buf = buf;
        m_cap = cap;
    }
    m_len += n;
    m_buf[m_len] = '\0';
}

void CString::Empty() {
    FreeCStringBuffer(m_buf, m_cap);
    m_buf = nullptr;
    m_len = 0;
    m_cap = 0;
}

LPSTR CString::GetBuffer() {
    return GetBuffer(0);
}

LPSTR CString::GetBuffer(int nMinBufLength) {
    Reserve(std::max(nMinBufLength, m_len));
    return m_buf;
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    nNewLength = std::max(nNewLength, 0);
    Reserve(nNewLength);
    if (nNewLength > m_len) {
        std::memset(m_buf + m_len, 0, static_cast<size_t>(nNewLength - m_len));
    }
    m_len = nNewLength;
    m_buf[m_len] = '\0';
    return m_buf;
}

void CString::ReleaseBuffer(int nNewLength) {
    if (m_buf == nullptr) {
        return;
    }
    if (nNewLength < 0) {
        nNewLength = static_cast<int>(strnlen(m_buf, static_cast<size_t>(m_cap)));
    }
    m_len = std::min(nNewLength, m_cap);
    m_buf[m_len] = '\0';
}

void CString::Preallocate(int nLength) {
    Reserve(std::max(nLength, m_len));
}

void CString::FreeExtra() {
    if (m_buf == nullptr || m_cap == m_len) {
        return;
    }
    if (m_len == 0) {
        Empty();
        return;
    }
    char* buf = AllocCStringBuffer(m_len);
    std::memcpy(buf, m_buf, static_cast<size_t>(m_len) + 1);
    FreeCStringBuffer(m_buf, m_cap);
    m_buf = buf;
    m_cap = m_len;
}

void CString::Truncate(int nNewLength) {
    if (nNewLength >= 0 && nNewLength < m_len) {
        m_len = nNewLength;
        m_buf[m_len] = '\0';
    }
}

// ---- characters ---------------------------------------------------------

char CString::GetAt(int iChar) const {
    if (iChar < 0 || iChar >= m_len) {
        return '\0';
    }
    return m_buf[iChar];
}

void CString::SetAt(int iChar, char ch) {
    if (iChar >= 0 && iChar < m_len) {
        m_buf[iChar] = ch;
    }
}

// ---- comparison ---------------------------------------------------------

int CString::Compare(LPCSTR psz) const {
    return CompareBytes(GetString(), m_len, psz ? psz : "", SafeLength(psz));
}

int CString::CompareNoCase(LPCSTR psz) const {
    // The two folded texts compared byte for byte as they are walked, without copies: folding
    // keeps the length, so the shorter text that is a prefix sorts first.
    const char* a = GetString();
    const char* b = psz ? psz : "";
    // While both texts are at single-byte characters below 0x80 (one byte each, however the
    // bytes after them read) the bytes fold and compare directly.
    int i = 0;
    for (; i < m_len && b[i] != '\0'; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) {
            break;
        }
        const auto fa = static_cast<unsigned char>(AsciiLower(static_cast<char>(ca)));
        const auto fb = static_cast<unsigned char>(AsciiLower(static_cast<char>(cb)));
        if (fa != fb) {
            return fa < fb ? -1 : 1;
        }
    }
    FoldedBytes x(a + i, m_len - i);
    FoldedBytes y(b + i);
    while (!x.Done() && !y.Done()) {
        const unsigned char cx = x.Next();
        const unsigned char cy = y.Next();
        if (cx != cy) {
            return cx < cy ? -1 : 1;
        }
    }
    if (x.Done() && y.Done()) {
        return 0;
    }
    return x.Done() ? -1 : 1;
}

// ---- extraction ---------------------------------------------------------

CString CString::Left(int nCount) const {
    nCount = std::clamp(nCount, 0, m_len);
    return CString(GetString(), nCount);
}

CString CString::Right(int nCount) const {
    nCount = std::clamp(nCount, 0, m_len);
    return CString(GetString() + (m_len - nCount), nCount);
}

CString CString::Mid(int iFirst) const {
    return Mid(iFirst, m_len);
}

CString CString::Mid(int iFirst, int nCount) const {
    iFirst = std::max(iFirst, 0);
    nCount = std::max(nCount, 0);
    if (iFirst >= m_len) {
        return CString();
    }
    nCount = std::min(nCount, m_len - iFirst);
    // As CString(GetString() + iFirst, nCount), without the checks of an assignment:
    // tokens and fields are cut out by the thousand.
    CString out;
    if (nCount > 0) {
        out.m_buf = AllocCStringBuffer(nCount);
        CopyBytes(out.m_buf, m_buf + iFirst, nCount);
        out.m_buf[nCount] = '\0';
        out.m_len = nCount;
        out.m_cap = nCount;
    }
    return out;
}

CString CString::SpanIncluding(LPCSTR pszCharSet) const {
    const char* s = GetString();
    const char* end = s + m_len;
    int i = 0;
    while (i < m_len) {
        int n = CharSize(s + i, end);
        if (!InCharSet(s + i, n, pszCharSet)) {
            break;
        }
        i += n;
    }
    return Left(i);
}

CString CString::SpanExcluding(LPCSTR pszCharSet) const {
    const char* s = GetString();
    const char* end = s + m_len;
    int i = 0;
    while (i < m_len) {
        int n = CharSize(s + i, end);
        if (InCharSet(s + i, n, pszCharSet)) {
            break;
        }
        i += n;
    }
    return Left(i);
}

// ---- searching ----------------------------------------------------------

int CString::Find(char ch, int iStart) const {
    if (iStart < 0 || iStart >= m_len) {
        return -1;
    }
    ByteSet set;
    set.AddOnly(static_cast<unsigned char>(ch));
    const int j = FindSingleByteChar(m_buf, m_len, iStart, set);
    return j < m_len ? j : -1;
}

int CString::Find(LPCSTR pszSub, int iStart) const {
    if (pszSub == nullptr || iStart < 0 || iStart > m_len) {
        return -1;
    }
    const Pattern pattern = MakePattern(pszSub);
    if (pattern.len == 0) {
        return iStart;
    }
    return FindPattern(GetString(), m_len, iStart, pattern);
}

int CString::ReverseFind(char ch) const {
    int found = -1;
    const char* end = m_buf + m_len;
    for (int i = 0; i < m_len;) {
        int n = CharSize(m_buf + i, end);
        if (n == 1 && m_buf[i] == ch) {
            found = i;
        }
        i += n;
    }
    return found;
}

int CString::FindOneOf(LPCSTR pszCharSet) const {
    const char* end = m_buf + m_len;
    for (int i = 0; i < m_len;) {
        int n = CharSize(m_buf + i, end);
        if (InCharSet(m_buf + i, n, pszCharSet)) {
            return i;
        }
        i += n;
    }
    return -1;
}

CString CString::Tokenize(LPCSTR pszTokens, int& iStart) const {
    if (iStart < 0 || iStart >= m_len) {
        iStart = -1;
        return CString();
    }
    if (pszTokens == nullptr || *pszTokens == '\0') {
        return Mid(iStart);
    }
    const char* end = m_buf + m_len;
    // A set of single-byte characters only (',', '|', ';', blanks, ...) is looked up
    // by byte; the walk by characters is needed only where one of its bytes stands.
    bool singles = true;
    ByteSet set;
    const bool one = pszTokens[1] == '\0'; // one byte: never a double-byte character
    if (one) {
        set.AddOnly(static_cast<unsigned char>(pszTokens[0]));
    }
    for (const char* p = pszTokens; !one && *p != '\0' && singles; ++p) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        singles = !(IsGbkLeadByte(u[0]) && IsGbkTrailByte(u[1]));
        set.Add(u[0]);
    }
    auto isDelimiter = [&](int at, int n) {
        return singles ? n == 1 && set.Has(m_buf[at]) : InCharSet(m_buf + at, n, pszTokens);
    };
    int i = iStart;
    if (one && !IsGbkLeadByte(static_cast<unsigned char>(pszTokens[0]))) {
        // A byte that can't lead is a character of its own wherever a character starts.
        while (i < m_len && m_buf[i] == pszTokens[0]) {
            ++i;
        }
    } else {
        while (i < m_len) {
            int n = CharSize(m_buf + i, end);
            if (!isDelimiter(i, n)) {
                break;
            }
            i += n;
        }
    }
    if (i >= m_len) {
        iStart = -1;
        return CString();
    }
    int first = i;
    if (singles) {
        i = FindSingleByteChar(m_buf, m_len, first, set);
    } else {
        while (i < m_len) {
            int n = CharSize(m_buf + i, end);
            if (InCharSet(m_buf + i, n, pszTokens)) {
                break;
            }
            i += n;
        }
    }
    // Skip the delimiter that ended the token (one character).
    iStart = i < m_len ? i + CharSize(m_buf + i, end) : i;
    return Mid(first, i - first);
}

// ---- editing ------------------------------------------------------------

int CString::Replace(char chOld, char chNew) {
    if (chOld == chNew) {
        return 0;
    }
    ByteSet set;
    set.AddOnly(static_cast<unsigned char>(chOld));
    int count = 0;
    // A byte written never changes where the walk after it goes: it goes on from the next byte.
    for (int i = FindSingleByteChar(m_buf, m_len, 0, set); i < m_len;
         i = FindSingleByteChar(m_buf, m_len, i + 1, set)) {
        m_buf[i] = chNew;
        ++count;
    }
    return count;
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew) {
    if (pszOld == nullptr) {
        return 0;
    }
    // The matches are those Find meets going on from the end of the one before.
    const Pattern pattern = MakePattern(pszOld);
    const int oldLen = pattern.len;
    if (oldLen == 0) {
        return 0;
    }
    int j = FindPattern(GetString(), m_len, 0, pattern);
    if (j < 0) {
        return 0;
    }
    int newLen = SafeLength(pszNew);
    int count = 0;
    auto inside = [this](LPCSTR p) {
        const auto at = reinterpret_cast<uintptr_t>(p), base = reinterpret_cast<uintptr_t>(m_buf);
        return p != nullptr && at >= base && at <= base + static_cast<uintptr_t>(m_len);
    };
    if (newLen == oldLen && !inside(pszOld) && !inside(pszNew)) {
        // Same length, and neither text is a part of this one: in place.
        for (; j >= 0; j = FindPattern(m_buf, m_len, j + oldLen, pattern)) {
            std::memcpy(m_buf + j, pszNew, static_cast<size_t>(newLen));
            ++count;
        }
        return count;
    }
    std::string out;
    out.reserve(static_cast<size_t>(m_len));
    const char* s = GetString();
    int copied = 0;
    for (; j >= 0; j = FindPattern(s, m_len, j + oldLen, pattern)) {
        out.append(s + copied, static_cast<size_t>(j - copied));
        out.append(pszNew ? pszNew : "", static_cast<size_t>(newLen));
        copied = j + oldLen;
        ++count;
    }
    out.append(s + copied, static_cast<size_t>(m_len - copied));
    Assign(out.data(), static_cast<int>(out.size()));
    return count;
}

int CString::Remove(char chRemove) {
    int count = 0;
    int w = 0;
    const char* end = m_buf + m_len;
    for (int i = 0; i < m_len;) {
        int n = CharSize(m_buf + i, end);
        if (n == 1 && m_buf[i] == chRemove) {
            ++count;
        } else {
            std::memmove(m_buf + w, m_buf + i, static_cast<size_t>(n));
            w += n;
        }
        i += n;
    }
    if (count > 0) {
        m_len = w;
        m_buf[m_len] = '\0';
    }
    return count;
}

int CString::Insert(int iIndex, char ch) {
    return Insert(iIndex, CString(ch, 1));
}

int CString::Insert(int iIndex, LPCSTR psz) {
    int n = SafeLength(psz);
    if (n == 0) {
        return m_len;
    }
    iIndex = std::clamp(iIndex, 0, m_len);
    std::string out(GetString(), static_cast<size_t>(m_len));
    out.insert(static_cast<size_t>(iIndex), psz, static_cast<size_t>(n));
    Assign(out.data(), static_cast<int>(out.size()));
    return m_len;
}

int CString::Delete(int iIndex, int nCount) {
    iIndex = std::max(iIndex, 0);
    nCount = std::max(nCount, 0);
    if (iIndex >= m_len || nCount == 0) {
        return m_len;
    }
    nCount = std::min(nCount, m_len - iIndex);
    std::memmove(m_buf + iIndex, m_buf + iIndex + nCount, static_cast<size_t>(m_len - iIndex - nCount));
    m_len -= nCount;
    m_buf[m_len] = '\0';
    return m_len;
}

CString& CString::MakeUpper() {
    const char* end = m_buf + m_len;
    for (int i = 0; i < m_len;) {
        int n = CharSize(m_buf + i, end);
        if (n == 1) {
            m_buf[i] = AsciiUpper(m_buf[i]);
        }
        i += n;
    }
    return *this;
}

CString& CString::MakeLower() {
    const char* end = m_buf + m_len;
    for (int i = 0; i < m_len;) {
        int n = CharSize(m_buf + i, end);
        if (n == 1) {
            m_buf[i] = AsciiLower(m_buf[i]);
        }
        i += n;
    }
    return *this;
}

CString& CString::MakeReverse() {
    if (m_len < 2) {
        return *this;
    }
    std::string out(static_cast<size_t>(m_len), '\0');
    const char* end = m_buf + m_len;
    int w = m_len;
    for (int i = 0; i < m_len;) {
        int n = CharSize(m_buf + i, end);
        w -= n;
        std::memcpy(out.data() + w, m_buf + i, static_cast<size_t>(n));
        i += n;
    }
    std::memcpy(m_buf, out.data(), static_cast<size_t>(m_len));
    return *this;
}

// ---- trimming -----------------------------------------------------------

namespace {

struct TrimSet {
    enum Kind { Space, One, Set } kind;
    char ch;
    LPCSTR set;

    bool Matches(const char* c, int n) const {
        switch (kind) {
        case Space:
            return n == 1 && IsAsciiSpace(*c);
        case One:
            return n == 1 && *c == ch;
        case Set:
            return InCharSet(c, n, set);
        }
        return false;
    }
};

int LeadingCount(const char* s, int len, const TrimSet& t) {
    const char* end = s + len;
    int i = 0;
    while (i < len) {
        int n = CharSize(s + i, end);
        if (!t.Matches(s + i, n)) {
            break;
        }
        i += n;
    }
    return i;
}

// Length of the text without the trailing characters that match.
int LengthWithoutTrailing(const char* s, int len, const TrimSet& t) {
    const char* end = s + len;
    int keep = 0;
    for (int i = 0; i < len;) {
        int n = CharSize(s + i, end);
        if (!t.Matches(s + i, n)) {
            keep = i + n;
        }
        i += n;
    }
    return keep;
}

} // namespace

CString& CString::TrimLeft() {
    int n = LeadingCount(GetString(), m_len, TrimSet{TrimSet::Space, 0, nullptr});
    Delete(0, n);
    return *this;
}

CString& CString::TrimLeft(char chTarget) {
    int n = LeadingCount(GetString(), m_len, TrimSet{TrimSet::One, chTarget, nullptr});
    Delete(0, n);
    return *this;
}

CString& CString::TrimLeft(LPCSTR pszTargets) {
    int n = LeadingCount(GetString(), m_len, TrimSet{TrimSet::Set, 0, pszTargets});
    Delete(0, n);
    return *this;
}

CString& CString::TrimRight() {
    Truncate(LengthWithoutTrailing(GetString(), m_len, TrimSet{TrimSet::Space, 0, nullptr}));
    return *this;
}

CString& CString::TrimRight(char chTarget) {
    Truncate(LengthWithoutTrailing(GetString(), m_len, TrimSet{TrimSet::One, chTarget, nullptr}));
    return *this;
}

CString& CString::TrimRight(LPCSTR pszTargets) {
    Truncate(LengthWithoutTrailing(GetString(), m_len, TrimSet{TrimSet::Set, 0, pszTargets}));
    return *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char chTarget) {
    return TrimRight(chTarget).TrimLeft(chTarget);
}
CString& CString::Trim(LPCSTR pszTargets) {
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

// ---- formatting ---------------------------------------------------------

void CString::Format(LPCSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
    CString format;
    if (!format.LoadString(nFormatID)) {
        return;
    }
    va_list args;
    va_start(args, nFormatID);
    FormatV(format.GetString(), args);
    va_end(args);
}

void CString::FormatV(LPCSTR pszFormat, va_list args) {
    // Formatted into a separate buffer: the arguments may point into this string.
    std::string out = FormatToString(pszFormat, args);
    Assign(out.data(), static_cast<int>(out.size()));
}

void CString::AppendFormat(LPCSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    AppendFormatV(pszFormat, args);
    va_end(args);
}

void CString::AppendFormatV(LPCSTR pszFormat, va_list args) {
    std::string out = FormatToString(pszFormat, args);
    Append(out.data(), static_cast<int>(out.size()));
}

// ---- resources ----------------------------------------------------------

BOOL CString::LoadString(UINT nID) {
    if (g_loader == nullptr) {
        return FALSE;
    }
    CString loaded;
    if (!g_loader(loaded, nID)) {
        return FALSE;
    }
    *this = std::move(loaded);
    return TRUE;
}

// ---- operators ----------------------------------------------------------

CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, LPCSTR b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(LPCSTR a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(char a, const CString& b) {
    CString r(a, 1);
    r += b;
    return r;
}

namespace {
int CompareStrings(const CString& a, const CString& b) {
    return CompareBytes(a.GetString(), a.GetLength(), b.GetString(), b.GetLength());
}
} // namespace

bool operator==(const CString& a, const CString& b) {
    return CompareStrings(a, b) == 0;
}
bool operator==(const CString& a, LPCSTR b) {
    return a.Compare(b) == 0;
}
bool operator==(LPCSTR a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator==(const CString& a, char b) {
    return a.GetLength() == 1 && a.GetAt(0) == b;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, LPCSTR b) {
    return !(a == b);
}
bool operator!=(LPCSTR a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, char b) {
    return !(a == b);
}
bool operator<(const CString& a, const CString& b) {
    return CompareStrings(a, b) < 0;
}
bool operator<(const CString& a, LPCSTR b) {
    return a.Compare(b) < 0;
}
bool operator<(LPCSTR a, const CString& b) {
    return b.Compare(a) > 0;
}
bool operator>(const CString& a, const CString& b) {
    return CompareStrings(a, b) > 0;
}
bool operator>(const CString& a, LPCSTR b) {
    return a.Compare(b) > 0;
}
bool operator>(LPCSTR a, const CString& b) {
    return b.Compare(a) < 0;
}
bool operator<=(const CString& a, const CString& b) {
    return CompareStrings(a, b) <= 0;
}
bool operator<=(const CString& a, LPCSTR b) {
    return a.Compare(b) <= 0;
}
bool operator<=(LPCSTR a, const CString& b) {
    return b.Compare(a) >= 0;
}
bool operator>=(const CString& a, const CString& b) {
    return CompareStrings(a, b) >= 0;
}
bool operator>=(const CString& a, LPCSTR b) {
    return a.Compare(b) >= 0;
}
bool operator>=(LPCSTR a, const CString& b) {
    return b.Compare(a) <= 0;
}
