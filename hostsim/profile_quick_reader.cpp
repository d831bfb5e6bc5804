// ProfileStore::LoadWellFormedQuick: one pass over the file that reads the plain
// well-formed profile (what the store itself saves, and what people write) straight
// into the store's records, without pugixml's tree in between.
//
// It takes: a leading XML declaration; one root element; elements whose names are
// name characters (a digit, '-' or '.' may start them, as the full reader allows);
// attributes in single or double quotes; text; CDATA sections inside the root;
// comments anywhere; the references &lt; &gt; &amp; &apos; &quot; and character
// references to characters. It reads them exactly as the full reader does (line
// ends kept in text, tabs and line ends in a value as blanks, a CR LF pair as one,
// a text of only white space dropped). Everything else, well-formed or not, it
// leaves to the full reader, which gives the reasons for a malformed file: a
// processing instruction, a DOCTYPE, another reference, a control character, '<'
// in a value, a second root, an attribute given twice, a comment the full reader
// would refuse or might read otherwise, text outside the root, a character GBK
// lacks, invalid UTF-8 (every byte of 0x80 or more lies in a text it converts).
#include "hostsim/profile_builder.h"
#include "hostsim/profile_store.h"
#include "hostsim/utf8_gbk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim {
namespace {

enum : uint8_t {
    kName = 1,      // a name character
    kSpace = 2,     // white space
    kValueStop = 4, // what a value does not copy as it is: '&', '<', tab, line ends, controls
    kTextStop = 8,  // the same for text: '&' and controls other than tab and line ends
    kControl = 16,  // a control character other than tab and line ends
};

struct Classes {
    uint8_t of[256];
    constexpr Classes() : of() {
        for (int c = 0; c < 256; ++c) {
            uint8_t k = 0;
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                c == ':' || c == '-' || c == '.' || c >= 0x80)
                k |= kName;
            const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
            if (space)
                k |= kSpace;
            if (c < 0x20 && !space)
                k |= kControl | kValueStop | kTextStop;
            if (c == '&')
                k |= kValueStop | kTextStop;
            if (c == '<' || c == '\t' || c == '\r' || c == '\n')
                k |= kValueStop;
            of[c] = k;
        }
    }
};
constexpr Classes kClasses;

inline uint8_t Class(char c) {
    return kClasses.of[static_cast<unsigned char>(c)];
}

bool StartsWith(const char* p, const char* end, std::string_view s) {
    return static_cast<size_t>(end - p) >= s.size() && std::memcmp(p, s.data(), s.size()) == 0;
}

class QuickReader {
public:
    using Ix = ProfileBuilder::Ix;

    QuickReader(std::string_view text, ProfileBuilder& build)
        : m_p(text.data()), m_end(text.data() + text.size()), m_build(build) {}

    bool Run() {
        if (StartsWith(m_p, m_end, "<?xml") && m_end - m_p > 5 && (Class(m_p[5]) & kSpace)) {
            const std::string_view rest(m_p, static_cast<size_t>(m_end - m_p));
            const size_t close = rest.find("?>");
            if (close == std::string_view::npos)
                return false;
            for (size_t i = 0; i < close; ++i) {
                const unsigned char c = static_cast<unsigned char>(rest[i]);
                if (c >= 0x80 || (Class(rest[i]) & kControl))
                    return false;
            }
            m_p += close + 2;
        }
        bool rooted = false;
        for (;;) {
            SkipSpace();
            if (m_p == m_end)
                return rooted;
            if (*m_p != '<')
                return false; // text outside the elements
            if (StartsWith(m_p, m_end, "<!--")) {
                if (!Comment(ProfileBuilder::kTop))
                    return false;
            } else if (rooted || m_end - m_p < 2 || !(Class(m_p[1]) & kName) || !Root()) {
                return false;
            } else {
                rooted = true;
            }
        }
    }

private:
    struct Open {
        Ix node;
        const char* name;
        size_t len;
    };
    struct Span {
        const char* p;
        size_t n;
        bool operator<(const Span& o) const { return std::string_view(p, n) < std::string_view(o.p, o.n); }
        bool operator==(const Span& o) const { return n == o.n && std::memcmp(p, o.p, n) == 0; }
    };

    void SkipSpace() {
        while (m_p < m_end && (Class(*m_p) & kSpace))
            ++m_p;
    }

    // The root element and everything in it.
    bool Root() {
        if (!StartTag(ProfileBuilder::kTop))
            return false;
        while (!m_open.empty()) {
            const Ix parent = m_open.back().node;
            const void* lt = std::memchr(m_p, '<', static_cast<size_t>(m_end - m_p));
            if (!lt)
                return false;
            const char* at = static_cast<const char*>(lt);
            if (at > m_p && !Text(parent, m_p, at))
                return false;
            m_p = at;
            if (m_end - m_p < 2)
                return false;
            const char c = m_p[1];
            bool ok;
            if (c == '/')
                ok = EndTag();
            else if (StartsWith(m_p, m_end, "<!--"))
                ok = Comment(parent);
            else if (StartsWith(m_p, m_end, "<![CDATA["))
                ok = CData(parent);
            else
                ok = (Class(c) & kName) && StartTag(parent);
            if (!ok)
                return false;
        }
        return true;
    }

    // At '<' and a name character.
    bool StartTag(Ix parent) {
        const char* name = ++m_p;
        while (m_p < m_end && (Class(*m_p) & kName))
            ++m_p;
        const size_t len = static_cast<size_t>(m_p - name);
        const char* text = Plain(name, m_p);
        if (!text)
            return false;
        const Ix n = m_build.Node(parent, text, XML_NODE_ELEMENT);
        m_names.clear();
        for (;;) {
            if (m_p == m_end)
                return false;
            const char c = *m_p;
            if (Class(c) & kSpace) {
                SkipSpace();
                if (m_p < m_end && (Class(*m_p) & kName) && !Attribute(n))
                    return false;
            } else if (c == '>') {
                ++m_p;
                m_open.push_back(Open{n, name, len});
                return Unique();
            } else if (c == '/' && m_end - m_p >= 2 && m_p[1] == '>') {
                m_p += 2;
                return Unique();
            } else {
                return false;
            }
        }
    }

    // At an attribute's name.
    bool Attribute(Ix owner) {
        const char* name = m_p;
        while (m_p < m_end && (Class(*m_p) & kName))
            ++m_p;
        const char* nameEnd = m_p;
        SkipSpace();
        if (m_p == m_end || *m_p != '=')
            return false;
        ++m_p;
        SkipSpace();
        if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        const void* close = std::memchr(m_p, quote, static_cast<size_t>(m_end - m_p));
        if (!close)
            return false;
        const char* valueEnd = static_cast<const char*>(close);
        const char* an = Plain(name, nameEnd);
        const char* av = an ? Decoded(m_p, valueEnd, kValueStop) : nullptr;
        if (!av)
            return false;
        m_p = valueEnd + 1;
        // After a value: white space, '/' or '>' (a name right after it is refused).
        if (m_p < m_end && !(Class(*m_p) & kSpace) && *m_p != '/' && *m_p != '>')
            return false;
        m_build.Attribute(owner, an, av);
        m_names.push_back(Span{name, static_cast<size_t>(nameEnd - name)});
        return true;
    }

    // No attribute name twice in the element just read.
    bool Unique() {
        if (m_names.size() <= 8) {
            for (size_t i = 0; i < m_names.size(); ++i) {
                for (size_t j = i + 1; j < m_names.size(); ++j) {
                    if (m_names[i] == m_names[j])
                        return false;
                }
            }
            return true;
        }
        std::sort(m_names.begin(), m_names.end());
        return std::adjacent_find(m_names.begin(), m_names.end()) == m_names.end();
    }

    // At "</".
    bool EndTag() {
        const Open& open = m_open.back();
        const char* s = m_p + 2;
        if (static_cast<size_t>(m_end - s) < open.len || std::memcmp(s, open.name, open.len) != 0)
            return false;
        s += open.len;
        if (s < m_end && (Class(*s) & kName))
            return false;
        while (s < m_end && (Class(*s) & kSpace))
            ++s;
        if (s == m_end || *s != '>')
            return false;
        m_p = s + 1;
        m_open.pop_back();
        return true;
    }

    // At "<!--". A comment that opens with '-' or '>' is left to the full reader.
    bool Comment(Ix parent) {
        const char* s = m_p + 4;
        if (s < m_end && (*s == '-' || *s == '>'))
            return false;
        const std::string_view rest(s, static_cast<size_t>(m_end - s));
        const size_t dashes = rest.find("--");
        if (dashes == std::string_view::npos || dashes + 2 >= rest.size() || rest[dashes + 2] != '>')
            return false;
        const char* text = Raw(s, s + dashes);
        if (!text)
            return false;
        m_build.Node(parent, text, XML_NODE_HIDDEN5);
        m_p = s + dashes + 3;
        return true;
    }

    // At "<![CDATA[".
    bool CData(Ix parent) {
        const char* s = m_p + 9;
        const std::string_view rest(s, static_cast<size_t>(m_end - s));
        const size_t close = rest.find("]]>");
        if (close == std::string_view::npos)
            return false;
        const char* text = Raw(s, s + close);
        if (!text)
            return false;
        m_build.Node(parent, text, XML_NODE_TEXT);
        m_p = s + close + 3;
        return true;
    }

    // Text between tags: dropped when it is only white space.
    bool Text(Ix parent, const char* s, const char* e) {
        const char* q = s;
        while (q < e && (Class(*q) & kSpace))
            ++q;
        if (q == e)
            return true;
        const char* text = Decoded(s, e, kTextStop);
        if (!text)
            return false;
        m_build.Node(parent, text, XML_NODE_TEXT);
        return true;
    }

    // A name, copied as it is.
    const char* Plain(const char* s, const char* e) {
        char* out = m_build.Space(static_cast<size_t>(e - s));
        unsigned char high = 0;
        size_t n = 0;
        for (const char* r = s; r < e; ++r) {
            high |= static_cast<unsigned char>(*r);
            out[n++] = *r;
        }
        return Keep(out, n, high & 0x80);
    }

    // A comment or CDATA section: as it is, but without control characters.
    const char* Raw(const char* s, const char* e) {
        char* out = m_build.Space(static_cast<size_t>(e - s));
        unsigned char high = 0;
        size_t n = 0;
        for (const char* r = s; r < e; ++r) {
            if (Class(*r) & kControl)
                return nullptr;
            high |= static_cast<unsigned char>(*r);
            out[n++] = *r;
        }
        return Keep(out, n, high & 0x80);
    }

    // A value (stops: kValueStop) or text (kTextStop) with its references resolved.
    const char* Decoded(const char* s, const char* e, uint8_t stops) {
        char* out = m_build.Space(static_cast<size_t>(e - s));
        char* o = out;
        unsigned char high = 0;
        const char* r = s;
        uint64_t highs = 0;
        while (r < e) {
            // Eight bytes at a time while none of them needs a look.
            while (e - r >= 8) {
                uint64_t x;
                std::memcpy(&x, r, 8);
                if (NeedsLook(x, stops == kValueStop))
                    break;
                highs |= x;
                std::memcpy(o, r, 8);
                r += 8;
                o += 8;
            }
            if (r == e)
                break;
            const char c = *r;
            if (!(Class(c) & stops)) {
                high |= static_cast<unsigned char>(c);
                *o++ = c;
                ++r;
            } else if (c == '&') {
                if (!Reference(r, e, o, high))
                    return nullptr;
            } else if (c == '\t' || c == '\n') { // in a value
                *o++ = ' ';
                ++r;
            } else if (c == '\r') { // in a value; CR LF is one blank
                *o++ = ' ';
                ++r;
                if (r < e && *r == '\n')
                    ++r;
            } else {
                return nullptr; // a control character, or '<' in a value
            }
        }
        return Keep(out, static_cast<size_t>(o - out), (high & 0x80) || (highs & 0x8080808080808080u));
    }

    // Whether one of eight bytes is a control character, '&', or in a value '<'.
    static bool NeedsLook(uint64_t x, bool value) {
        const uint64_t ones = 0x0101010101010101u, tops = 0x8080808080808080u;
        auto zeroByte = [tops, ones](uint64_t y) { return (y - ones) & ~y & tops; };
        uint64_t look = ((x - ones * 0x20) & ~x & tops) | zeroByte(x ^ (ones * '&'));
        if (value)
            look |= zeroByte(x ^ (ones * '<'));
        return look != 0;
    }

    // At '&': one of the five named references or a character reference.
    static bool Reference(const char*& r, const char* e, char*& o, unsigned char& high) {
        static const struct {
            std::string_view name;
            char c;
        } kNamed[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
        for (const auto& n : kNamed) {
            if (StartsWith(r, e, n.name)) {
                *o++ = n.c;
                r += n.name.size();
                return true;
            }
        }
        if (!StartsWith(r, e, "&#"))
            return false;
        const char* d = r + 2;
        const bool hex = d < e && *d == 'x';
        d += hex ? 1 : 0;
        uint32_t value = 0;
        size_t digits = 0;
        for (; d < e && digits <= 7; ++d, ++digits) {
            const char c = *d;
            uint32_t v;
            if (c >= '0' && c <= '9')
                v = static_cast<uint32_t>(c - '0');
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                v = static_cast<uint32_t>((c | 0x20) - 'a' + 10);
            else
                break;
            value = value * (hex ? 16 : 10) + v;
        }
        if (digits == 0 || digits > (hex ? 6u : 7u) || d == e || *d != ';')
            return false;
        if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
        r = d + 1;
        if (value < 0x80) {
            *o++ = static_cast<char>(value);
            return true;
        }
        high |= 0x80;
        if (value < 0x800) {
            *o++ = static_cast<char>(0xC0 | (value >> 6));
        } else if (value < 0x10000) {
            *o++ = static_cast<char>(0xE0 | (value >> 12));
            *o++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        } else {
            *o++ = static_cast<char>(0xF0 | (value >> 18));
            *o++ = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        }
        *o++ = static_cast<char>(0x80 | (value & 0x3F));
        return true;
    }

    // The text written at out, in GBK, kept; null when it does not convert.
    const char* Keep(char* out, size_t n, bool nonAscii) {
        if (nonAscii) {
            if (!Utf8ToGbk(std::string_view(out, n), &m_gbk) || m_gbk.size() > n)
                return nullptr;
            std::memcpy(out, m_gbk.data(), m_gbk.size());
            n = m_gbk.size();
        }
        return m_build.Keep(n);
    }

    const char* m_p;
    const char* m_end;
    ProfileBuilder& m_build;
    std::vector<Open> m_open;
    std::vector<Span> m_names;
    std::string m_gbk;
};

} // namespace

bool ProfileStore::LoadWellFormedQuick(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    ProfileStore fresh(m_rootName.c_str());
    fresh.ReleaseAll();
    ProfileBuilder build(fresh, text.size());
    QuickReader reader(text, build);
    if (!reader.Run())
        return false;
    build.Finish();
    SwapContent(fresh);
    return true;
}

} // namespace hostsim
