// The profile store's two readers: the quick one that reads a plain well-formed
// file straight into the store, and the full one (pugixml and the checks around
// it) that everything else goes to. Whatever the quick reader takes, the full
// one must take too and give the same store: the same nodes, names, values,
// root name and saved file. Hand-picked forms of every construct, the forms the
// quick reader leaves to the other, and a few thousand generated and damaged
// files.
#include "fixture/xml_tree_dump.h"
#include "hostsim/profile_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using hostsim::ProfileResult;
using hostsim::ProfileStore;

// Everything a caller can see of a store, as one text.
std::string Whole(ProfileStore& store) {
    std::string saved;
    ProfileResult r = store.SaveUtf8(&saved);
    return DumpTree(store) + "root=" + store.GetRootName() + " nodes=" + std::to_string(store.NodeCount()) +
           " attribs=" + std::to_string(store.AttribCount()) + " links=" + store.CheckLinks() + "\nsave " +
           std::to_string(r.code) + ":" + (r.ok() ? saved : r.message);
}

// "" when the readers agree on text, else what differs. *pQuick: whether the quick reader took it.
std::string Compare(const std::string& text, bool* pQuick = nullptr) {
    ProfileStore quick("START");
    quick.SetValue("Old", "k", "v");
    const std::string before = Whole(quick);
    const bool took = quick.LoadWellFormedQuick(text);
    if (pQuick)
        *pQuick = took;
    ProfileStore full("START");
    full.SetValue("Old", "k", "v");
    ProfileResult r = full.LoadUtf8Checked(text);
    if (!took)
        return Whole(quick) == before ? "" : "the quick reader changed the store without taking the text";
    if (!r.ok())
        return "the quick reader took a text the full one refuses: " + r.message;
    const std::string a = Whole(quick), b = Whole(full);
    return a == b ? "" : "quick:\n" + a + "\nfull:\n" + b;
}

std::string Shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

TEST(ProfileReaders, TheQuickReaderTakesThePlainFormsAndReadsThemAsTheFullOne) {
    const char* texts[] = {
        u8"<ROOT/>",
        u8"<ROOT></ROOT >",
        u8"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>\n  <A x=\"1\"/>\n</ROOT>\n",
        u8"<ROOT><10086_JJCPCheckRiskFlag JJCPCheckRiskFlag=\"4\" 9x='1'/><123></123></ROOT>",
        u8"<ROOT><-a/><.b _.c='1'/><_.d></_.d><_x/><a:b c:d=\"e\"/></ROOT>",
        u8"<ROOT><用户 名称=\"张三\">中文</用户></ROOT>",
        u8"<ROOT a='&lt;&gt;&amp;&apos;&quot;' b=\"'\" c='\"' d=\"x > y\"/>",
        u8"<ROOT v=\"&#65;&#x4E2D;&#x4e2d;&#9;&#10;&#13;&#01;&#0065;\"/>",
        u8"<ROOT v=\"a\tb\nc\rd\r\ne\n\rf\"/>",
        u8"<ROOT><t>  two\r\nlines </t><e><![CDATA[ ]]></e><m>x<b/>y</m></ROOT>",
        u8"<ROOT><t>&lt;a&gt; &amp; &#x4E2D; ]]> \"q\" 'a' > x</t></ROOT>",
        u8"<ROOT><c><![CDATA[]]></c><d><![CDATA[<x>&amp;&#0;<!--]]></d></ROOT>",
        u8"<!-- top --><ROOT><!--<1>--><A/><!-- & < > --></ROOT><!--after-->",
        u8"<!--a-b--><ROOT><!--中文--></ROOT>",
        u8"<ROOT  a = \"1\"\n\tb\t=\t'2' />",
        u8"<ROOT><A\n/><B\r\n></B\r\n></ROOT>",
        u8"<Profile a=\"1\"/>",
        u8"<ROOT><a><a><a>deep</a></a></a></ROOT>",
        u8"<ROOT a1=\"1\" a2=\"2\" a3=\"3\" a4=\"4\" a5=\"5\" a6=\"6\" a7=\"7\" a8=\"8\" a9=\"9\" "
        u8"A1=\"10\"/>",
        u8"<ROOT v=\"\"><e></e></ROOT>",
    };
    for (const char* text : texts) {
        bool quick = false;
        EXPECT_EQ(Compare(text, &quick), "") << Shown(text);
        EXPECT_TRUE(quick) << "left to the full reader: " << Shown(text);
    }
}

TEST(ProfileReaders, WhatTheQuickReaderLeavesGoesToTheFullOneWithItsReason) {
    const char* texts[] = {
        "",                        // no element: the full reader gives an empty root
        "<!--only a comment-->",   //
        "<ROOT/><ROOT/>",          // a second root
        "<ROOT a=\"1\" a=\"2\"/>", // an attribute twice
        "<ROOT a1=\"1\" a2=\"2\" a3=\"3\" a4=\"4\" a5=\"5\" a6=\"6\" a7=\"7\" a8=\"8\" a9=\"9\" a1=\"10\"/>",
        "<ROOT><?tgt a b?></ROOT>",             // a processing instruction
        "<?xml-stylesheet href=\"a\"?><ROOT/>", //
        "<!DOCTYPE ROOT><ROOT/>",               // a DOCTYPE
        "<ROOT v=\"&e;\"/>",                    // another reference
        "<ROOT v=\"&#0;\"/>",                   // a reference to no character
        "<ROOT v=\"&#X41;\"/>",                 //
        "<ROOT v=\"&#xD800;\"/>",               //
        "<ROOT v=\"&#99999999;\"/>",            //
        "<ROOT v=\"a & b\"/>",                  //
        "<ROOT v=\"<\"/>",                      // '<' in a value
        "<ROOT v=\"\x01\"/>",                   // a control character
        "<ROOT><!-- a -- b --></ROOT>",         // a comment the full reader refuses
        "<ROOT><!--a---></ROOT>",               //
        "<ROOT><!-->x--></ROOT>",               // a comment it might read otherwise
        "<!---a--><ROOT/>",                     //
        "<ROOT><!--->x--></ROOT>",              //
        "text<ROOT/>",                          // text outside the root
        "<ROOT/>text",                          //
        "<![CDATA[x]]><ROOT/>",                 // CDATA outside the root
        "<ROOT><A></B></ROOT>",                 // mismatched and unclosed elements
        "<ROOT><A></ROOT>",                     //
        "<ROOT><A>",                            //
        "<ROOT a=\"1\"b=\"2\"/>",               // no blank between attributes
        "<ROOT a=1/>",                          //
        "<ROOT a/>",                            //
        "<ROOT/ >",                             //
        "<#a/>",                                // a name of other characters
        "<ROOT v=\"\xC3\x28\"/>",               // invalid UTF-8
        "<ROOT v=\"\xF0\x9F\x98\x80\"/>",       // a character GBK lacks
        "<ROOT><\xE1\xBA\x9E/></ROOT>",         //
        " <?xml version=\"1.0\"?><ROOT/>",      // a declaration not at the start
    };
    for (const char* text : texts) {
        bool quick = true;
        EXPECT_EQ(Compare(text, &quick), "") << Shown(text);
        EXPECT_FALSE(quick) << "taken by the quick reader: " << Shown(text);
        // LoadUtf8 gives the full reader's answer.
        ProfileStore a, b;
        ProfileResult ra = a.LoadUtf8(text), rb = b.LoadUtf8Checked(text);
        EXPECT_EQ(ra.code, rb.code) << Shown(text);
        EXPECT_EQ(ra.message, rb.message) << Shown(text);
        EXPECT_EQ(Whole(a), Whole(b)) << Shown(text);
    }
}

// Files made of random pieces of every kind, then damaged a little.
class ProfileMaker {
public:
    explicit ProfileMaker(unsigned seed) : m_rng(seed) {}

    std::string Make() {
        // Half of the files only of what the quick reader takes, then damaged or not.
        m_clean = Chance(50);
        std::string s;
        if (Chance(10))
            s += "\xEF\xBB\xBF";
        if (Chance(30))
            s +=
                Pick({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "<?xml version='1.0'?>"}, {"<?xml ?>"});
        Misc(&s);
        Element(&s, 0);
        Misc(&s);
        if (!m_clean && Chance(5))
            Element(&s, 0);
        for (int i = Chance(50) ? Int(1, 3) : 0; i > 0; --i)
            Damage(&s);
        return s;
    }

private:
    bool Chance(int percent) { return Int(0, 99) < percent; }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    std::string Pick(std::initializer_list<const char*> items) {
        return *(items.begin() + Int(0, static_cast<int>(items.size()) - 1));
    }
    // One of good (taken by the quick reader), or, in a file that is not kept clean, of either list.
    std::string Pick(std::initializer_list<const char*> good, std::initializer_list<const char*> other) {
        const int n = static_cast<int>(good.size()) + (m_clean ? 0 : static_cast<int>(other.size()));
        const int i = Int(0, n - 1);
        return i < static_cast<int>(good.size()) ? *(good.begin() + i)
                                                 : *(other.begin() + (i - static_cast<int>(good.size())));
    }

    void Misc(std::string* s) {
        for (int i = Int(0, 2); i > 0; --i)
            *s += Pick({"\n", "  ", "\r\n\t", "<!-- c -->", u8"<!--中-->"},
                       {"<!---x-->", "<!-->-->", "<?pi x?>"});
    }

    std::string Name() {
        return Pick({"ROOT", "A", "b", "U1", "10086_F", "-a", ".b", "_.c", "a:b", u8"用户", "x-y.z"},
                    {"\xE1\xBA\x9E", "#a"});
    }

    std::string Value() {
        std::string v;
        for (int i = Int(0, 4); i > 0; --i)
            v += Pick({"x", "user 12", "&lt;", "&gt;", "&amp;", "&apos;", "&quot;", "&#65;", "&#x4E2D;",
                       "&#01;", "\t", "\n", "\r", "\r\n", ">", u8"中文", "]]>", " "},
                      {"&#0;", "&#X41;", "&e;", "&", "<", "'", "\"", "\xF0\x9F\x98\x80", "\x01"});
        return v;
    }

    void Element(std::string* s, int depth) {
        const std::string name = Name();
        *s += "<" + name;
        std::vector<std::string> names;
        for (int i = Int(0, 3); i > 0; --i) {
            std::string an = Chance(80) ? Pick({"a", "Name", "Val", "9x", "_.k", u8"中", "A"}) : Name();
            if (m_clean && std::find(names.begin(), names.end(), an) != names.end())
                continue;
            names.push_back(an);
            const char quote = Chance(70) ? '"' : '\'';
            std::string v = Value();
            *s += Pick({" ", "  ", "\n\t"}) + an + (Chance(90) ? "=" : " = ") + quote + v + quote;
        }
        if (Chance(10))
            *s += " ";
        if (depth > 3 || Chance(30)) {
            *s += "/>";
            return;
        }
        *s += ">";
        for (int i = Int(0, 4); i > 0; --i) {
            switch (Int(0, 5)) {
            case 0:
            case 1:
                Element(s, depth + 1);
                break;
            case 2:
                *s += Value();
                break;
            case 3:
                *s += Pick({"<![CDATA[ ]]>", "<![CDATA[<a>&amp;]]>", "<![CDATA[]]>"}, {"<![CDATA["});
                break;
            case 4:
                *s += Pick({"<!-- c -->", "<!---->", "<!--x-->"}, {"<!-- a -- b -->", "<?t v?>"});
                break;
            default:
                *s += Pick({"\n  ", " ", "\r\n"});
                break;
            }
        }
        *s += "</" + (m_clean || Chance(95) ? name : Name()) + Pick({">", " >", "\n>"});
    }

    void Damage(std::string* s) {
        if (s->empty())
            return;
        const size_t at = static_cast<size_t>(Int(0, static_cast<int>(s->size()) - 1));
        switch (Int(0, 3)) {
        case 0:
            s->erase(at, 1);
            break;
        case 1:
            s->insert(at, Pick({"<", ">", "&", ";", "\"", "'",  "/",    "!",    "-",    "?",   "[",
                                "]", "#", "x", "=", " ",  "\r", "\x01", "\xC3", "\xE4", "\x80"}));
            break;
        case 2:
            s->resize(at);
            break;
        default:
            s->insert(at, s->substr(at, static_cast<size_t>(Int(1, 12))));
            break;
        }
    }

    std::mt19937 m_rng;
    bool m_clean = false;
};

TEST(ProfileReaders, GeneratedAndDamagedFilesReadTheSameWhereTheQuickReaderTakesThem) {
    ProfileMaker maker(20261228);
    int taken = 0, left = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string text = maker.Make();
        bool quick = false;
        const std::string diff = Compare(text, &quick);
        ASSERT_EQ(diff, "") << Shown(text);
        ++(quick ? taken : left);
    }
    // Both kinds are well represented, so that the comparison means something.
    EXPECT_GT(taken, 400);
    EXPECT_GT(left, 400);
}

} // namespace
