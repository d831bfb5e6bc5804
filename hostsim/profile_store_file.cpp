// ProfileStore: loading from and saving to UTF-8 XML files with pugixml.
//
// Element and attribute names that start with a digit (user IDs), '-' or '.'
// are not XML names, and pugixml refuses them. Before parsing, the loader puts
// the marker "_." in front of every such name, and of every name that already
// starts with the marker; after parsing it takes one marker off every name that
// has one. So any name comes back exactly as the file spells it, and the saver
// writes names as they are.
//
// Mapping between file and store: elements are nodes of type 2 with their
// attributes; text and CDATA are text nodes (type 3); comments are nodes of type
// 5 and processing instructions nodes of type 6 (target, a blank, the rest).
// The XML declaration and a document type declaration are not kept. Text is
// taken as it stands (line ends included); a text of only white space is saved
// as CDATA, so that it loads back.
#include "hostsim/profile_store.h"

#include "hostsim/profile_builder.h"
#include "hostsim/utf8_gbk.h"

#include "win/replace_file.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace hostsim {
namespace {

const char kMarker[] = "_.";
const size_t kMarkerLen = 2;
const size_t kMaxIndentedDepth = 64;

bool IsNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// ---- the name escaping before the parse ------------------------------------------

class NameEscaper {
public:
    explicit NameEscaper(std::string_view in) : m_in(in) { m_out.reserve(in.size() + 64); }

    std::string Run() {
        while (m_i < m_in.size()) {
            if (m_in[m_i] != '<') {
                if (m_depth == 0 && !IsSpace(m_in[m_i]) && m_textOutside == std::string_view::npos)
                    m_textOutside = m_i;
                m_out += m_in[m_i++];
            } else if (At("<!--")) {
                CopyThrough("-->");
            } else if (At("<![CDATA[")) {
                CopyThrough("]]>");
            } else if (At("<?")) {
                CopyThrough("?>");
            } else if (At("<!")) {
                CopyDeclaration();
            } else {
                CopyTag();
            }
        }
        return std::move(m_out);
    }

    // The offset of the first text outside every element, or npos.
    size_t TextOutside() const { return m_textOutside; }

    // The offset in the original text of an offset in the escaped one.
    size_t OriginalOffset(size_t escaped) const {
        size_t before = 0;
        for (size_t at : m_insertedAt) {
            if (at < escaped)
                ++before;
        }
        size_t shift = before * kMarkerLen;
        return escaped > shift ? escaped - shift : 0;
    }

private:
    bool At(const char* s) const { return m_in.substr(m_i, strlen(s)) == s; }

    void CopyThrough(const char* end) {
        size_t stop = m_in.find(end, m_i + 2);
        stop = stop == std::string_view::npos ? m_in.size() : stop + strlen(end);
        m_out.append(m_in.substr(m_i, stop - m_i));
        m_i = stop;
    }

    void CopyDeclaration() {
        // <!DOCTYPE ...> with an optional internal subset in brackets and quoted texts.
        int depth = 0;
        char quote = 0;
        while (m_i < m_in.size()) {
            char c = m_in[m_i];
            m_out += c;
            ++m_i;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                depth = depth > 0 ? depth - 1 : 0;
            } else if (c == '>' && depth == 0) {
                return;
            }
        }
    }

    void CopyName() {
        size_t end = m_i;
        while (end < m_in.size() && !IsSpace(m_in[end]) && m_in[end] != '/' && m_in[end] != '>' &&
               m_in[end] != '=' && m_in[end] != '"' && m_in[end] != '\'' && m_in[end] != '<')
            ++end;
        std::string_view name = m_in.substr(m_i, end - m_i);
        if (!name.empty() &&
            (!IsNameStart(static_cast<unsigned char>(name[0])) || name.substr(0, kMarkerLen) == kMarker)) {
            m_insertedAt.push_back(m_out.size());
            m_out += kMarker;
        }
        m_out.append(name);
        m_i = end;
    }

    void CopyTag() {
        m_out += '<';
        ++m_i;
        bool closing = false;
        if (m_i < m_in.size() && m_in[m_i] == '/') {
            m_out += '/';
            ++m_i;
            closing = true;
        }
        CopyName();
        while (m_i < m_in.size() && m_in[m_i] != '>' && m_in[m_i] != '<') {
            char c = m_in[m_i];
            if (c == '"' || c == '\'') {
                size_t close = m_in.find(c, m_i + 1);
                close = close == std::string_view::npos ? m_in.size() : close + 1;
                m_out.append(m_in.substr(m_i, close - m_i));
                m_i = close;
            } else if (IsSpace(c)) {
                m_out += c;
                ++m_i;
                if (m_i < m_in.size() && !IsSpace(m_in[m_i]) && m_in[m_i] != '/' && m_in[m_i] != '>' &&
                    m_in[m_i] != '=' && m_in[m_i] != '"' && m_in[m_i] != '\'')
                    CopyName();
            } else {
                m_out += c;
                ++m_i;
            }
        }
        bool selfClosing = !m_out.empty() && m_out.back() == '/';
        if (m_i < m_in.size() && m_in[m_i] == '>') {
            m_out += '>';
            ++m_i;
        }
        if (closing)
            m_depth = m_depth > 0 ? m_depth - 1 : 0;
        else if (!selfClosing)
            ++m_depth;
    }

    std::string_view m_in;
    size_t m_i = 0;
    std::string m_out;
    std::vector<size_t> m_insertedAt;
    size_t m_depth = 0;
    size_t m_textOutside = std::string_view::npos;
};

std::string_view UnescapedView(const char* name) {
    std::string_view n(name);
    if (n.substr(0, kMarkerLen) == kMarker)
        n.remove_prefix(kMarkerLen);
    return n;
}

std::string Unescape(const char* name) {
    return std::string(UnescapedView(name));
}

std::string LineColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool WhiteSpaceOnly(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return IsSpace(c); });
}

bool ValidSavedName(std::string_view utf8) {
    return !utf8.empty() && std::all_of(utf8.begin(), utf8.end(),
                                        [](char c) { return IsNameChar(static_cast<unsigned char>(c)); });
}

// True for a code point a character reference may stand for. The store writes
// the other control characters of a value as references (&#01;) and reads them
// back; NUL would cut the value short, and surrogates or numbers beyond
// Unicode are no character at all.
bool IsReferableChar(unsigned long c) {
    return c != 0 && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// What the parser lets through although the text is not a well-formed
// profile: a DOCTYPE (whose entities could stand for any text), and character
// references to no character (&#0; would cut a value short). Comments,
// CDATA sections and processing instructions are read over. "" when none.
std::string RefusedMarkup(std::string_view text) {
    size_t i = 0;
    auto skipTo = [&](std::string_view end) {
        size_t e = text.find(end, i);
        i = e == std::string_view::npos ? text.size() : e + end.size();
    };
    while (i < text.size()) {
        // Only markup starts ('<') and references ('&') can be refused: jump to the next one.
        while (i < text.size() && text[i] != '<' && text[i] != '&')
            ++i;
        if (i == text.size())
            break;
        if (text.compare(i, 4, "<!--") == 0) {
            skipTo("-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            skipTo("]]>");
        } else if (text.compare(i, 2, "<?") == 0) {
            skipTo("?>");
        } else if (text.compare(i, 9, "<!DOCTYPE") == 0) {
            return "a DOCTYPE declaration at " + LineColumn(text, i) +
                   " (a profile takes none, nor its entities)";
        } else if (text.compare(i, 2, "&#") == 0) {
            size_t j = i + 2;
            const bool hex = j < text.size() && text[j] == 'x';
            j += hex ? 1 : 0;
            unsigned long value = 0;
            size_t digits = 0;
            for (; j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j])); ++j, ++digits) {
                const char c = text[j];
                if (!hex && !std::isdigit(static_cast<unsigned char>(c)))
                    break;
                const unsigned long d = std::isdigit(static_cast<unsigned char>(c))
                                            ? static_cast<unsigned long>(c - '0')
                                            : static_cast<unsigned long>((c | 0x20) - 'a' + 10);
                value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + d;
            }
            if (digits > 0 && j < text.size() && text[j] == ';' && !IsReferableChar(value))
                return "the character reference " + std::string(text.substr(i, j + 1 - i)) + " at " +
                       LineColumn(text, i) + " is no character";
            i = j;
        } else {
            ++i;
        }
    }
    return std::string();
}

// The parser keeps a second root element and an attribute given twice; a
// well-formed document has neither. "" when the tree is sound.
std::string RefusedTree(const pugi::xml_document& doc) {
    int roots = 0;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_element && ++roots == 2)
            return std::string("a second root element <") + Unescape(n.name()) + "> (a profile has one)";
    }
    for (pugi::xml_node n = doc.first_child(); n;) {
        if (n.type() == pugi::node_element) {
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                    if (std::strcmp(a.name(), b.name()) == 0)
                        return std::string("the attribute \"") + Unescape(a.name()) + "\" twice in <" +
                               Unescape(n.name()) + ">";
                }
            }
        }
        // Next in document order, without recursion.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling())
            n = n.parent();
        if (n)
            n = n.next_sibling();
    }
    return std::string();
}

bool ValidPiTarget(std::string_view utf8) {
    if (utf8.empty() || !IsNameStart(static_cast<unsigned char>(utf8[0])) || !ValidSavedName(utf8))
        return false;
    return !(utf8.size() == 3 && (utf8[0] | 0x20) == 'x' && (utf8[1] | 0x20) == 'm' &&
             (utf8[2] | 0x20) == 'l');
}

} // namespace

// ---- loading --------------------------------------------------------------------

ProfileResult ProfileStore::LoadFile(const std::string& path) {
    // A folder opens as a stream that reads nothing: it would pass for an empty profile.
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return ProfileResult::Fail(
            ProfileResult::kIoError,
            path + (S_ISDIR(st.st_mode) ? ": a folder, not a file" : ": not a regular file"));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT)
            return ProfileResult::Fail(ProfileResult::kFileMissing, path + ": no such file");
        return ProfileResult::Fail(ProfileResult::kIoError, path + ": " + strerror(errno));
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return ProfileResult::Fail(ProfileResult::kIoError, path + ": read error");
    ProfileResult r = LoadUtf8(buffer.str());
    if (!r.ok())
        r.message = path + ": " + r.message;
    return r;
}

ProfileResult ProfileStore::LoadUtf8(std::string_view text) {
    if (LoadWellFormedQuick(text))
        return ProfileResult::Ok();
    return LoadUtf8Checked(text);
}

ProfileResult ProfileStore::LoadUtf8Checked(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    size_t bad = 0;
    if (!IsValidUtf8(text, &bad))
        return ProfileResult::Fail(ProfileResult::kBadUtf8, "not valid UTF-8 at " + LineColumn(text, bad));

    NameEscaper escaper(text);
    std::string escaped = escaper.Run();
    pugi::xml_document doc;
    unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_comments | pugi::parse_pi;
    pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(escaped.data(), escaped.size(), options, pugi::encoding_utf8);
    // Text outside every element would be dropped by the parser: refuse it.
    if (escaper.TextOutside() != std::string_view::npos)
        return ProfileResult::Fail(ProfileResult::kParseError,
                                   "text outside the elements at " + LineColumn(text, escaper.TextOutside()));
    // A file without any element (empty, or only comments) gives an empty root.
    if (!parsed && parsed.status != pugi::status_no_document_element) {
        size_t at = escaper.OriginalOffset(static_cast<size_t>(parsed.offset));
        return ProfileResult::Fail(ProfileResult::kParseError,
                                   std::string(parsed.description()) + " at " + LineColumn(text, at));
    }
    // What the parser takes although it is not well-formed XML.
    std::string refused = RefusedMarkup(text);
    if (refused.empty() && parsed)
        refused = RefusedTree(doc);
    if (!refused.empty())
        return ProfileResult::Fail(ProfileResult::kParseError, refused);

    // Build the new tree aside; the store changes only when all of it converted.
    ProfileStore fresh(m_rootName.c_str());
    fresh.ReleaseAll();
    ProfileBuilder build(fresh, text.size());
    std::string failure;
    std::string converted;
    // The text in GBK, in the new store's block; null (and failure set) when GBK lacks a character.
    auto gbk = [&failure, &converted, &build](std::string_view utf8, const char* what) -> const char* {
        // ASCII stays as it is: straight into the block, without a copy between.
        if (std::all_of(utf8.begin(), utf8.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return build.Text(utf8);
        size_t badAt = 0;
        if (Utf8ToGbk(utf8, &converted, &badAt))
            return build.Text(converted);
        size_t end = badAt + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        failure = std::string(what) + " \"" + std::string(utf8) + "\" holds a character that GBK lacks: \"" +
                  std::string(utf8.substr(badAt, end - badAt)) + "\"";
        return nullptr;
    };

    pugi::xml_node cur = doc.first_child();
    Ix parent = kNone;
    while (cur) {
        Ix made = kNone;
        switch (cur.type()) {
        case pugi::node_element: {
            // Converted straight into the records: on a failure the new tree is dropped.
            const char* name = gbk(UnescapedView(cur.name()), "the element name");
            if (!name)
                return ProfileResult::Fail(ProfileResult::kNotInGbk, failure);
            made = build.Node(parent, name, XML_NODE_ELEMENT);
            for (pugi::xml_attribute a : cur.attributes()) {
                const char* an = gbk(UnescapedView(a.name()), "the attribute name");
                const char* av = an ? gbk(a.value(), "the value") : nullptr;
                if (!av)
                    return ProfileResult::Fail(ProfileResult::kNotInGbk, failure);
                build.Attribute(made, an, av);
            }
            break;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata: {
            // Converted (and so checked) even where it is dropped: text at the top level.
            const char* t = gbk(cur.value(), "the text");
            if (!t)
                return ProfileResult::Fail(ProfileResult::kNotInGbk, failure);
            if (parent)
                build.Node(parent, t, XML_NODE_TEXT);
            break;
        }
        case pugi::node_comment: {
            if (strstr(cur.value(), "--") || (*cur.value() && cur.value()[strlen(cur.value()) - 1] == '-'))
                return ProfileResult::Fail(ProfileResult::kParseError,
                                           std::string("a comment holds \"--\": <!--") + cur.value() + "-->");
            const char* t = gbk(cur.value(), "the comment");
            if (!t)
                return ProfileResult::Fail(ProfileResult::kNotInGbk, failure);
            build.Node(parent, t, XML_NODE_HIDDEN5);
            break;
        }
        case pugi::node_pi: {
            std::string target = cur.name();
            std::string value = cur.value();
            std::string whole = value.empty() ? target : target + " " + value;
            const char* t = gbk(whole, "the processing instruction");
            if (!t)
                return ProfileResult::Fail(ProfileResult::kNotInGbk, failure);
            build.Node(parent, t, XML_NODE_HIDDEN6);
            break;
        }
        default:
            break; // declaration, document type
        }
        // Next in document order, without recursion.
        if (made && cur.first_child()) {
            parent = made;
            cur = cur.first_child();
            continue;
        }
        while (cur && !cur.next_sibling()) {
            cur = cur.parent();
            if (cur == doc) {
                cur = pugi::xml_node();
                break;
            }
            parent = parent ? fresh.Nd(parent).parent : kNone;
        }
        if (cur)
            cur = cur.next_sibling();
    }
    // pugixml's document goes before the new store takes the place of the old one.
    doc.reset();
    std::string().swap(escaped);
    build.Finish();
    SwapContent(fresh);
    return ProfileResult::Ok();
}

// ---- saving ---------------------------------------------------------------------

ProfileResult ProfileStore::SaveUtf8(std::string* pText) const {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";

    auto where = [this](Ix n) { return GbkForDisplay(PathOf(n)); };
    auto utf8 = [](std::string_view gbk, std::string* out) { return GbkToUtf8(gbk, out); };

    Ix cur = m_first;
    pugi::xml_node parent = doc;
    size_t depth = 0, maxDepth = 0;
    int topElements = 0;
    while (cur) {
        std::string name;
        if (!utf8(Nd(cur).name, &name))
            return ProfileResult::Fail(ProfileResult::kBadGbk, where(cur) + ": the name is not GBK");
        bool leafKind = Nd(cur).type == XML_NODE_TEXT || Nd(cur).type == XML_NODE_HIDDEN5 ||
                        Nd(cur).type == XML_NODE_HIDDEN6;
        if (leafKind && (Nd(cur).first || Nd(cur).firstAttr))
            return ProfileResult::Fail(
                ProfileResult::kNotWritable,
                where(cur) + ": a text, comment or instruction node with children or attributes");
        // A well-formed file has one root element, and the load refuses a second.
        if (!Nd(cur).parent && !leafKind && ++topElements == 2)
            return ProfileResult::Fail(ProfileResult::kNotWritable,
                                       where(cur) + ": a second top-level element (a file holds one root)");
        pugi::xml_node made;
        if (Nd(cur).type == XML_NODE_TEXT) {
            if (!Nd(cur).parent)
                return ProfileResult::Fail(ProfileResult::kNotWritable,
                                           where(cur) + ": text at the top level");
            if (WhiteSpaceOnly(name))
                parent.append_child(pugi::node_cdata).set_value(name.c_str());
            else
                parent.append_child(pugi::node_pcdata).set_value(name.c_str());
        } else if (Nd(cur).type == XML_NODE_HIDDEN5) {
            if (name.find("--") != std::string::npos || (!name.empty() && name.back() == '-'))
                return ProfileResult::Fail(ProfileResult::kNotWritable,
                                           where(cur) + ": a comment holding \"--\"");
            parent.append_child(pugi::node_comment).set_value(name.c_str());
        } else if (Nd(cur).type == XML_NODE_HIDDEN6) {
            size_t blank = name.find(' ');
            std::string target = name.substr(0, blank);
            std::string rest = blank == std::string::npos ? "" : name.substr(blank + 1);
            if (!ValidPiTarget(target) || rest.find("?>") != std::string::npos)
                return ProfileResult::Fail(ProfileResult::kNotWritable,
                                           where(cur) + ": not a valid processing instruction");
            pugi::xml_node pi = parent.append_child(pugi::node_pi);
            pi.set_name(target.c_str());
            pi.set_value(rest.c_str());
        } else {
            if (!ValidSavedName(name))
                return ProfileResult::Fail(ProfileResult::kNotWritable,
                                           where(cur) + ": not a valid element name");
            made = parent.append_child(name.c_str());
            for (Ix ai = Nd(cur).firstAttr; ai; ai = At(ai).next) {
                const Attr* a = &At(ai);
                std::string an, av;
                if (!a->name || !utf8(a->name, &an) || !ValidSavedName(an))
                    return ProfileResult::Fail(ProfileResult::kNotWritable,
                                               where(cur) + ": an attribute without a valid name");
                if (!utf8(a->value, &av))
                    return ProfileResult::Fail(ProfileResult::kBadGbk,
                                               where(cur) + ": the value of " + an + " is not GBK");
                // A file cannot hold one name twice in an element (a rename can make it so).
                if (made.attribute(an.c_str()))
                    return ProfileResult::Fail(ProfileResult::kNotWritable,
                                               where(cur) + ": two attributes named " + an);
                made.append_attribute(an.c_str()) = av.c_str();
            }
        }
        if (made && Nd(cur).first) {
            parent = made;
            cur = Nd(cur).first;
            maxDepth = std::max(maxDepth, ++depth);
            continue;
        }
        while (cur && !Nd(cur).next) {
            cur = Nd(cur).parent;
            parent = parent.parent();
            --depth;
        }
        if (cur)
            cur = Nd(cur).next;
    }
    // Indented for people to read; a very deep tree is written without
    // indentation, which would otherwise grow with the square of its depth.
    std::ostringstream out;
    unsigned format = maxDepth <= kMaxIndentedDepth ? pugi::format_indent : pugi::format_raw;
    doc.save(out, "  ", format, pugi::encoding_utf8);
    *pText = out.str();
    return ProfileResult::Ok();
}

ProfileResult ProfileStore::SaveFile(const std::string& path) const {
    std::string text;
    ProfileResult r = SaveUtf8(&text);
    if (!r.ok()) {
        r.message = path + ": " + r.message;
        return r;
    }
    // A temporary file of its own (created exclusively, flushed to the disk) renamed over the old one.
    std::string why;
    if (!fileio::ReplaceFileContent(path, text, &why))
        return ProfileResult::Fail(ProfileResult::kIoError, why);
    return ProfileResult::Ok();
}

} // namespace hostsim
