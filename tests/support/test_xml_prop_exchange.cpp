// The profile exchange on the module's own tree: typed reads with defaults,
// the defaults document, writes through sections, and section enumeration.
#include "orvanta/support/xml_prop_exchange.h"
#include "fixture/xml_tree_dump.h"
#include "win/debug_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test works on a new document that already holds a ROOT element, since tests reach it
// through GetFirstChild(nullptr) without creating it. An exchange is then built over that
// document, with TRUE for loading and FALSE for storing, and sections are opened from its root
// section. Expectations check both the returned flag and the variable written, and often the
// dumped tree as well.
class PropExchangeTest : public ::testing::Test {
protected:
    // The debug sink is reached through free functions and is not part of the fixture, so it is
    // emptied here. Otherwise a test that looks at the last reported box could pass on a report
    // left by an earlier test.
    void SetUp() override { debugsink::Clear(); }

    // ROOT/Configs/SECTION/KEY with the attribute Val = value (null: no attribute).
    void SetConfig(const char* section, const char* key, const char* value) {
        // The leading "//" starts the path in the root element, so the result lies under ROOT.
        // CreatePath reuses steps that exist, so two keys of one section share the section
        // element.
        XMLNODE* n = doc.CreatePath((std::string("//Configs/") + section + "/" + key).c_str(), 2, 0);
        if (value)
            doc.SetAttribute(n, "Val", value);
    }
    // The section is opened through the exchange, so its direction decides what happens when
    // Configs is absent: loading gives a section without an element, storing creates it.
    CXmlPXSection Configs(CXmlPropExchange& px) {
        return px.GetRootSection().OpenSection("Configs", XML_ADD_DEFAULT);
    }

    // Tests hand its address to exchanges that are locals of the test body, so as a fixture member
    // it outlives them.
    CXmlDocument doc;
};

// ---- typed reads -----------------------------------------------------------------

TEST_F(PropExchangeTest, ReadConfigIntOfMalformedValues) {
    // The result tells whether the attribute was found, not whether its text is a number: "abc"
    // gives TRUE and 0, and only the missing attribute gives FALSE and the default 28. Leading
    // blanks are skipped and conversion stops at the first non-digit, so "\t 7 8" gives 7 and
    // "0x1F" gives 0. Values outside the 32-bit range stick at its ends: "2147483648" gives
    // 2147483647.
    struct Case {
        const char* value; // null: the key element without "Val"
        LONG stored;
        BOOL result;
    } cases[] = {
        {nullptr, 28, FALSE},
        {"abc", 0, TRUE},
        {" 12x", 12, TRUE},
        {"\t 7 8", 7, TRUE},
        {"-3", -3, TRUE},
        {"+5", 5, TRUE},
        {"", 0, TRUE},
        {"2147483647", 2147483647, TRUE},
        {"2147483648", 2147483647, TRUE},
        {"-2147483649", -2147483647 - 1, TRUE},
        {"99999999999999999999", 2147483647, TRUE},
        {"yes", 0, TRUE},
        {"0x1F", 0, TRUE},
    };
    // A new document for each case keeps a "Val" from one case from being seen by the next.
    for (const Case& c : cases) {
        CXmlDocument d;
        // The unrelated attribute means the key element exists and is not empty, so the null case
        // tests a missing "Val" and not a missing element.
        d.SetAttribute(d.CreatePath("//Configs/WTCONTROL/KEY", 2, 0), "Other", "1");
        if (c.value)
            d.SetAttribute(d.FindPath("//Configs/WTCONTROL/KEY"), "Val", c.value);
        CXmlPropExchange px(&d, TRUE);
        CXmlPXSection configs = px.GetRootSection().OpenSection("Configs", XML_ADD_DEFAULT);
        // -99 is neither the default nor an expected result, so a read that leaves the variable
        // alone shows up.
        LONG value = -99;
        EXPECT_EQ(configs.ReadConfigInt("WTCONTROL", "KEY", &value, 28), c.result)
            << (c.value ? c.value : "(none)");
        EXPECT_EQ(value, c.stored) << (c.value ? c.value : "(none)");
    }
}

// Unlike the integer read, nothing is trimmed or converted here: YES and TRUE in any case and
// exactly "1" are true, and other text is false. So "01", "2" and " yes" all store 0.
TEST_F(PropExchangeTest, ReadBoolOfTexts) {
    struct Case {
        const char* value;
        BOOL stored;
    } cases[] = {
        {"YES", 1}, {"yes", 1}, {"Yes", 1}, {"TRUE", 1}, {"true", 1}, {"tRuE", 1}, {"1", 1}, {"", 0},
        {"NO", 0},  {"0", 0},   {"Y", 0},   {"01", 0},   {" yes", 0}, {"yes ", 0}, {"2", 0},
    };
    for (const Case& c : cases) {
        // Setting the same name again replaces the value, so ROOT carries one "Flag" throughout
        // the loop.
        doc.SetAttribute(doc.GetFirstChild(nullptr), "Flag", c.value);
        CXmlPropExchange px(&doc, TRUE);
        CXmlPXSection root = px.GetRootSection();
        BOOL value = 7;
        // The lower-case name finds "Flag", so attribute lookup ignores case. The default is 1 so
        // that falling back to it on unrecognised text would be caught where 0 is expected.
        EXPECT_TRUE(root.ReadBool("flag", &value, 1)) << c.value;
        EXPECT_EQ(value, c.stored) << c.value;
    }
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    BOOL value = 7;
    EXPECT_FALSE(root.ReadBool("Missing", &value, 1));
    EXPECT_EQ(value, 1);
}

// A read stores at most size - 1 bytes and a terminator: size 64 gives 63 characters, 101 just
// fits all 100, and 1 leaves the empty string. A cut value still counts as found.
TEST_F(PropExchangeTest, ReadStringCutsToTheBuffer) {
    std::string hundred(100, 'a');
    // Position i holds the digit i % 10, so a copy that starts at the wrong offset differs from
    // the expected prefix.
    for (int i = 0; i < 100; ++i)
        hundred[i] = static_cast<char>('0' + i % 10);
    doc.SetAttribute(doc.GetFirstChild(nullptr), "Text", hundred.c_str());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    struct Case {
        int size;
        std::string expected;
    } cases[] = {
        {64, hundred.substr(0, 63)}, {101, hundred}, {500, hundred}, {2, hundred.substr(0, 1)}, {1, ""}};
    for (const Case& c : cases) {
        // Eight extra bytes follow the size passed to the read. The first of them must still be
        // 'X' afterwards, which catches a terminator written one byte too far.
        std::vector<char> buffer(static_cast<size_t>(c.size) + 8, 'X');
        EXPECT_TRUE(root.ReadString("Text", buffer.data(), c.size, "dflt")) << c.size;
        EXPECT_EQ(std::string(buffer.data()), c.expected) << c.size;
        EXPECT_EQ(buffer[static_cast<size_t>(c.size)], 'X') << "wrote past the buffer of " << c.size;
    }
    // Size 0 and a null buffer touch nothing, and the result still tells.
    char untouched[4] = {'X', 'X', 'X', 0};
    EXPECT_TRUE(root.ReadString("Text", untouched, 0, nullptr));
    EXPECT_STREQ(untouched, "XXX");
    EXPECT_TRUE(root.ReadString("Text", nullptr, 64, nullptr));
    // Missing: the caller's default, or "" for null.
    char buffer[8];
    // The default obeys the buffer size too: "default!" needs nine bytes with its terminator, so
    // eight bytes hold "default".
    EXPECT_FALSE(root.ReadString("Missing", buffer, sizeof buffer, "default!"));
    EXPECT_STREQ(buffer, "default");
    EXPECT_FALSE(root.ReadString("Missing", buffer, sizeof buffer, nullptr));
    EXPECT_STREQ(buffer, "");
}

TEST_F(PropExchangeTest, ReadIntAndBoolConvertAtMost259Bytes) {
    // 259 blanks and then a digit: the digit is beyond what is converted.
    std::string padded = std::string(259, ' ') + "5";
    doc.SetAttribute(doc.GetFirstChild(nullptr), "N", padded.c_str());
    // One blank fewer makes the digit byte 259, the last one converted, so this read gives 5.
    // Together the two attributes fix the limit from both sides.
    doc.SetAttribute(doc.GetFirstChild(nullptr), "M", (std::string(258, ' ') + "5").c_str());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    LONG n = -1;
    EXPECT_TRUE(root.ReadInt("N", &n, 9));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(root.ReadInt("M", &n, 9));
    EXPECT_EQ(n, 5);
}

// The attribute name is "F" followed by the low 16 bits of the number in decimal, so numbers that
// differ by a multiple of 65536 read the same field.
TEST_F(PropExchangeTest, FieldReadsUseTheLow16BitsOfTheNumber) {
    XMLNODE* uid = doc.AddChild(doc.GetFirstChild(nullptr), "UID", 2, 0);
    doc.SetAttribute(uid, "F125", "42");
    doc.SetAttribute(uid, "F450", "\xD5\xC5\xC8\xFD"); // GBK text, copied as it is
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection section = px.GetRootSection().OpenSection("UID", XML_ADD_DEFAULT);
    // 125 + 65536 is 65661 and 125 - 196608 is -196483; both have 125 in their low 16 bits. -1
    // becomes 65535, and no F65535 exists, so the default 7 is stored.
    struct Case {
        int number;
        BOOL found;
    } cases[] = {{125, TRUE}, {125 + 65536, TRUE}, {125 - 65536 * 3, TRUE}, {126, FALSE}, {-1, FALSE}};
    for (const Case& c : cases) {
        LONG value = -1;
        EXPECT_EQ(section.ReadIntF(c.number, &value, 7), c.found) << c.number;
        EXPECT_EQ(value, c.found ? 42 : 7) << c.number;
    }
    char text[16];
    EXPECT_TRUE(section.ReadStringF(450, text, sizeof text, ""));
    EXPECT_STREQ(text, "\xD5\xC5\xC8\xFD");
}

TEST_F(PropExchangeTest, ReadConfigBoolAndString) {
    SetConfig("WTFUNC", "JJCP", "yes");
    SetConfig("LINKS", "URL", "http://x/?u=@@@@@@@@");
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection configs = Configs(px);
    BOOL on = 0;
    // Section and key were stored in upper case and are asked for in lower case, so both lookups
    // ignore case.
    EXPECT_TRUE(configs.ReadConfigBool("wtfunc", "jjcp", &on, 0));
    EXPECT_EQ(on, 1);
    // The variable still holds 1 from the read above, so the 0 checked next must come from the
    // default.
    EXPECT_FALSE(configs.ReadConfigBool("WTFUNC", "MISSING", &on, 0));
    EXPECT_EQ(on, 0);
    char url[64];
    EXPECT_TRUE(configs.ReadConfigString("LINKS", "URL", url, sizeof url, ""));
    EXPECT_STREQ(url, "http://x/?u=@@@@@@@@");
    // A missing section acts like a missing key: the result is FALSE and the default replaces the
    // earlier text.
    EXPECT_FALSE(configs.ReadConfigString("NOSECTION", "URL", url, sizeof url, "d"));
    EXPECT_STREQ(url, "d");
    EXPECT_EQ(DumpTree(doc), "2:ROOT\n.2:Configs\n..2:WTFUNC\n...2:JJCP [Val=yes]\n..2:LINKS\n...2:URL "
                             "[Val=http://x/?u=@@@@@@@@]\n")
        << "reads create nothing";
}

// ---- the defaults document --------------------------------------------------------

TEST_F(PropExchangeTest, DefaultsDocumentSuppliesMissingValues) {
    // The document wins over the defaults, and the defaults win over the caller's value. showrmb
    // is 1 here against 0 there and reads 1; showmy exists only in the defaults and reads 1 with
    // TRUE; showgb is in neither and gives FALSE with 9.
    CXmlDocument sys;
    sys.SetAttribute(sys.CreatePath("//SysSet/BZSHOWSET", 2, 0), "showrmb", "1");
    CXmlDocument config;
    XMLNODE* defaults = config.CreatePath("//DefaultProfileOfUser/SysSet/BZSHOWSET", 2, 0);
    config.SetAttribute(defaults, "showrmb", "0");
    config.SetAttribute(defaults, "showmy", "1");
    config.SetAttribute(config.CreatePath("//DefaultProfileOfUser/SysSet/OTHER", 2, 0), "DRCJNOCD", "1");

    CXmlPropExchange px(&sys, TRUE);
    // The name of the defaults element is also matched without regard to case.
    EXPECT_TRUE(px.SetDefaults(&config, "defaultprofileofuser"));
    // Opening a section moves down in the document and in the defaults together, so later reads
    // look at the same path in both.
    CXmlPXSection set = px.GetRootSection().OpenSection("SysSet", XML_ADD_DEFAULT);
    CXmlPXSection show = set.OpenSection("BZSHOWSET", XML_ADD_DEFAULT);
    struct Case {
        const char* key;
        BOOL result;
        LONG value;
    } cases[] = {{"showrmb", TRUE, 1}, {"showmy", TRUE, 1}, {"showgb", FALSE, 9}};
    for (const Case& c : cases) {
        LONG value = -1;
        EXPECT_EQ(show.ReadInt(c.key, &value, 9), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    // A section missing in the document still reads from the defaults.
    CXmlPXSection other = set.OpenSection("OTHER", XML_ADD_DEFAULT);
    // IsValid speaks for the document's element only. A section may be invalid and still deliver
    // values from the defaults, as the read below does.
    EXPECT_FALSE(other.IsValid());
    LONG value = -1;
    EXPECT_TRUE(other.ReadInt("DRCJNOCD", &value, 0));
    EXPECT_EQ(value, 1);
    // Without a defaults element the caller's default applies.
    CXmlPropExchange plain(&sys, TRUE);
    // A name that is not in the defaults document is no error: the call gives TRUE and reads
    // simply find no second source.
    EXPECT_TRUE(plain.SetDefaults(&config, "NoSuchSection"));
    CXmlPXSection plainShow = plain.GetRootSection().OpenSection("SysSet", 2).OpenSection("BZSHOWSET", 2);
    EXPECT_FALSE(plainShow.ReadInt("showmy", &value, 9));
    EXPECT_EQ(value, 9);
    CXmlDocument empty;
    // Removing all nodes takes the root element too, so there is nowhere to look for the defaults
    // element. SetDefaults still gives TRUE.
    empty.RemoveNode(XML_ALL_NODES);
    EXPECT_TRUE(plain.SetDefaults(&empty, "DefaultProfileOfUser"));
    EXPECT_EQ(plain.GetRootSection().GetDefaultsNode(), nullptr);
}

// ---- storing ----------------------------------------------------------------------

TEST_F(PropExchangeTest, StoringWritesTheVariablesAndCreatesThePath) {
    {
        // In storing direction the variables are the source, and the defaults passed along (5, 0,
        // 1 and "zzz") are not written.
        CXmlPropExchange px(&doc, FALSE);
        EXPECT_TRUE(px.IsStoring());
        CXmlPXSection s = px.GetRootSection().OpenSection("10086_JJCPCheckRiskFlag", XML_ADD_DEFAULT);
        ASSERT_TRUE(s.IsValid());
        LONG n = -3;
        // A flag is stored as YES for a non-zero value and NO for zero, so 5 is written as YES and
        // reads back as 1.
        BOOL yes = 5, no = 0;
        char text[8] = "abc";
        EXPECT_TRUE(PX_Int(s, "JJCPCheckRiskFlag", &n, 5));
        EXPECT_TRUE(PX_Bool(s, "HaveJJCP", &yes, 0));
        EXPECT_TRUE(PX_Bool(s, "Off", &no, 1));
        EXPECT_TRUE(PX_String(s, "KHTYPE", text, sizeof text, "zzz"));
        // While storing, each OpenSection creates the element it misses, so this chain builds both
        // levels before the write.
        CXmlPXSection deep = s.OpenSection("a", 2).OpenSection("b", 2);
        EXPECT_TRUE(deep.WriteInt("n", 2147483647));
    }
    EXPECT_EQ(DumpTree(doc),
              "2:ROOT\n.2:10086_JJCPCheckRiskFlag [JJCPCheckRiskFlag=-3] [HaveJJCP=YES] [Off=NO] "
              "[KHTYPE=abc]\n..2:a\n...2:b [n=2147483647]\n");
    // Loading reads back what was stored.
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection s = px.GetRootSection().OpenSection("10086_jjcpcheckriskflag", 2);
    LONG n = 0;
    BOOL b = 0;
    char text[8];
    EXPECT_TRUE(PX_Int(s, "JJCPCheckRiskFlag", &n, 5));
    EXPECT_TRUE(PX_Bool(s, "HaveJJCP", &b, 0));
    EXPECT_TRUE(PX_String(s, "KHTYPE", text, sizeof text, ""));
    EXPECT_EQ(n, -3);
    EXPECT_EQ(b, 1);
    EXPECT_STREQ(text, "abc");
}

TEST_F(PropExchangeTest, StoringAStringBufferStopsAtItsSize) {
    CXmlPropExchange px(&doc, FALSE);
    CXmlPXSection root = px.GetRootSection();
    // The four bytes have no terminator, so the size passed must bound the read: exactly "abcd" is
    // stored. With size 0, or a null variable as below, the call gives FALSE.
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_TRUE(PX_String(root, "k", unterminated, sizeof unterminated, ""));
    EXPECT_STREQ(doc.GetAttribute(doc.GetFirstChild(nullptr), "k"), "abcd");
    EXPECT_FALSE(PX_String(root, "k", unterminated, 0, ""));
    EXPECT_FALSE(PX_Int(root, "k", nullptr, 0));
}

TEST_F(PropExchangeTest, LoadingCreatesNothingAndMissingSectionsGiveDefaults) {
    CXmlPropExchange px(&doc, TRUE);
    // Opening from a section that has no element is allowed and gives another such section, so
    // callers may chain without checking each level.
    CXmlPXSection missing = px.GetRootSection().OpenSection("Missing", 2).OpenSection("Deeper", 2);
    EXPECT_FALSE(missing.IsValid());
    LONG n = 0;
    EXPECT_FALSE(PX_Int(missing, "k", &n, 11));
    EXPECT_EQ(n, 11);
    // Loading did not create the element, so a direct write has no place to go and fails.
    EXPECT_FALSE(missing.WriteInt("k", 1));
    EXPECT_FALSE(px.GetRootSection().OpenSection(nullptr, 2).IsValid());
    EXPECT_FALSE(px.GetRootSection().OpenSection("", 2).IsValid());
    EXPECT_EQ(DumpTree(doc), "2:ROOT\n");
}

TEST_F(PropExchangeTest, ADocumentWithoutRootGivesSectionsWithoutElement) {
    // Even when storing, sections are not created without a root element: the write gives FALSE
    // and the dump stays empty.
    doc.RemoveNode(XML_ALL_NODES);
    CXmlPropExchange px(&doc, FALSE);
    CXmlPXSection s = px.GetRootSection().OpenSection("x", 2);
    EXPECT_FALSE(s.IsValid());
    LONG n = 4;
    EXPECT_FALSE(PX_Int(s, "k", &n, 0));
    EXPECT_EQ(DumpTree(doc), "");
}

TEST_F(PropExchangeTest, ASectionWithoutExchangeIsReported) {
    // A section made by its default constructor belongs to no exchange. PX_Int then leaves the
    // variable at 3, while ReadInt still stores the default 1; both give FALSE.
    CXmlPXSection lost;
    LONG n = 3;
    EXPECT_FALSE(PX_Int(lost, "k", &n, 1));
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(lost.ReadInt("k", &n, 1));
    EXPECT_EQ(n, 1);
    ASSERT_FALSE(debugsink::VerifyBoxes().IsEmpty());
    EXPECT_EQ(debugsink::VerifyBoxes().Last().text, "FILE: LINE:0 EXCEPTION: m_pPX!=NULL");
}

// ---- enumeration ------------------------------------------------------------------

std::vector<std::string> Enumerate(CXmlPXSection parent, const char* name, const char* key = "F123") {
    std::vector<std::string> out;
    CXmlPXSectionEnum e = parent.OpenSectionEnum(name, -1);
    // A position is the loop state: Next gives the section at it and moves it on, and it becomes
    // null after the last match. "?" would mark a matching element that lacks the key.
    XMLNODE* pos = e.First();
    while (pos) {
        CXmlPXSection s = e.Next(&pos);
        char text[32];
        s.ReadString(key, text, sizeof text, "?");
        out.push_back(text);
    }
    return out;
}

TEST_F(PropExchangeTest, EnumerationYieldsTheMatchingChildrenInOrder) {
    XMLNODE* values = doc.CreatePath("//Gddms/Values", 2, 0);
    const char* names[] = {"Value", "Other", "value", "VALUE", "Values", "Val"};
    // XML_ADD_ALWAYS is needed because adding otherwise returns an existing child whose name
    // matches without regard to case. Each F123 holds the index in names, so a result of "2" means
    // the child "value".
    for (int i = 0; i < 6; ++i)
        doc.SetAttribute(doc.AddChild(values, names[i], 2, XML_ADD_ALWAYS), "F123",
                         std::to_string(i).c_str());
    // Both hidden types carry a matching name, yet neither "h5" nor "h6" appears in a result
    // below, not even for "*" or a null name.
    doc.SetAttribute(doc.AddChild(values, "Value", XML_NODE_HIDDEN5, XML_ADD_ALWAYS), "F123", "h5");
    doc.SetAttribute(doc.AddChild(values, "Value", XML_NODE_HIDDEN6, XML_ADD_ALWAYS), "F123", "h6");

    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection sec = px.GetRootSection().OpenSection("Gddms", 2).OpenSection("Values", 2);
    // "Value" without wildcards picks indexes 0, 2 and 3 because case is ignored. "Val*" picks 0,
    // 4 and 5: "value" and "VALUE" fail on case, while "Val" fits because the star may match
    // nothing.
    struct Case {
        const char* name;
        std::vector<std::string> expected;
    } cases[] = {
        {"Value", {"0", "2", "3"}}, // equality ignoring case
        {"value", {"0", "2", "3"}},
        {"Val*", {"0", "4", "5"}}, // a pattern respects case
        {"V?lue", {"0"}},
        {"*", {"0", "1", "2", "3", "4", "5"}},
        {"Nothing", {}},
        {nullptr, {"0", "1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enumerate(sec, c.name), c.expected) << (c.name ? c.name : "(null)");
    // Over a missing element there is no position.
    CXmlPXSection missing = px.GetRootSection().OpenSection("Nope", 2);
    CXmlPXSectionEnum none = missing.OpenSectionEnum("Value", -1);
    EXPECT_EQ(none.First(), nullptr);
    // Next accepts a null position and answers with a section without an element.
    XMLNODE* pos = nullptr;
    EXPECT_FALSE(none.Next(&pos).IsValid());
}

TEST_F(PropExchangeTest, EnumerationKeepsLongNamesWhole) {
    // The two names share their first 300 bytes. If a comparison used a shortened copy, both
    // children would match and the result would have two entries.
    std::string longName(300, 'n');
    std::string longer = longName + "x";
    XMLNODE* root = doc.GetFirstChild(nullptr);
    doc.SetAttribute(doc.AddChild(root, longName.c_str(), 2, 0), "F123", "long");
    doc.SetAttribute(doc.AddChild(root, longer.c_str(), 2, 0), "F123", "longer");
    CXmlPropExchange px(&doc, TRUE);
    EXPECT_EQ(Enumerate(px.GetRootSection(), longName.c_str()), std::vector<std::string>{"long"});
}

TEST_F(PropExchangeTest, APatternEnumerationWhileStoringIsReportedAndYieldsNothing) {
    // This child would match the pattern, so the empty result below comes from the direction and
    // not from a lack of matches.
    doc.AddChild(doc.GetFirstChild(nullptr), "Value", 2, 0);
    CXmlPropExchange px(&doc, FALSE);
    EXPECT_TRUE(Enumerate(px.GetRootSection(), "Val*").empty());
    ASSERT_FALSE(debugsink::VerifyBoxes().IsEmpty());
    EXPECT_EQ(debugsink::VerifyBoxes().Last().text,
              "FILE: LINE:0 EXCEPTION: m_pPX->IsLoading()||!m_bLikeCompare");
    // An equality enumeration works in both directions.
    EXPECT_EQ(Enumerate(px.GetRootSection(), "value").size(), 1u);
}

} // namespace
