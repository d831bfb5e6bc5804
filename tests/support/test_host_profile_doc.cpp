// CHostProfileDoc over the simulated host's stores: the per-user write and read
// sequence, values that survive a save and a load, defaults from the host
// configuration profile, the configuration layout of the client profile, and
// typed reads of malformed values.
#include "fixture/xml_tree_dump.h"
#include "hostsim/profile_store.h"
#include "hostsim/profile_stores.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/xml_prop_exchange.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using hostsim::ProfileStore;

// Writes the per-user flags of one user as the screens do: a document and a
// storing exchange for one sequence, dropped at the end.
void WriteUserFlags(IXMLProfile* profile, const char* userId, LONG state, const char* type) {
    // The exchange works on this document, so it is declared second and destroyed first.
    CHostProfileDoc doc(profile);
    CXmlPropExchange px(&doc, FALSE);
    CXmlPXSection root = px.GetRootSection();
    std::string element = std::string(userId) + "_JJCPCheckRiskFlag";
    CXmlPXSection flags = root.OpenSection(element.c_str(), XML_ADD_DEFAULT);
    LONG have = 1;
    // PX_String takes a writable buffer because the same call also loads. The copy holds at most
    // 31 bytes and the terminator.
    char text[32];
    snprintf(text, sizeof text, "%s", type);
    PX_Int(flags, "HaveJJCPCheckRiskFlag", &have, 0);
    PX_Int(flags, "JJCPCheckRiskFlag", &state, -1);
    // A value equal to its default is written all the same: the empty type of user 20001 shows up
    // in the tree as [KHTYPE=].
    PX_String(flags, "KHTYPE", text, sizeof text, "");
}

// The -7 is neither a stored value nor a default in these tests, so a number that a read failed to
// fill in would stand out.
struct UserFlags {
    BOOL foundState = FALSE;
    LONG have = -7;
    LONG state = -7;
    std::string type;
};

// Mirrors WriteUserFlags with a loading exchange: the same element name and keys, but each PX_
// call now fills its variable from the store or from the default.
UserFlags ReadUserFlags(IXMLProfile* profile, const char* userId) {
    CHostProfileDoc doc(profile);
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    std::string element = std::string(userId) + "_JJCPCheckRiskFlag";
    // The add flag is the same as in writing, yet a loading exchange must not create the element.
    // The final tree comparison in the save and load test relies on this.
    CXmlPXSection flags = root.OpenSection(element.c_str(), XML_ADD_DEFAULT);
    UserFlags out;
    char text[32];
    PX_Int(flags, "HaveJJCPCheckRiskFlag", &out.have, 0);
    // The result tells a stored state from the default, which the value alone could not do if -1
    // had been stored.
    out.foundState = PX_Int(flags, "JJCPCheckRiskFlag", &out.state, -1);
    // The default differs from the empty text, so a stored empty type can be told from a missing
    // one.
    PX_String(flags, "KHTYPE", text, sizeof text, "none");
    out.type = text;
    return out;
}

TEST(HostProfileDoc, ConstructingAndDroppingLeavesTheStoreUnchanged) {
    ProfileStore store;
    store.SetValue("A", "k", "v");
    std::string before = DumpTree(store);
    {
        // The inner scope ends the document and the exchange before the store is compared again,
        // so their destruction is covered too.
        CHostProfileDoc doc(&store);
        EXPECT_EQ(doc.GetHostProfile(), &store);
        EXPECT_EQ(DumpTree(doc), before) << "the document shows the host's tree";
        CXmlPropExchange px(&doc, TRUE);
        LONG n = 0;
        // B is not in the tree, so a load that added missing sections would change the dump.
        px.GetRootSection().OpenSection("B", 2).ReadInt("k", &n, 0);
    }
    EXPECT_EQ(DumpTree(store), before);
    // The SetValue call of the setup is not in this log, so an entry here would come from the
    // document.
    EXPECT_TRUE(store.Writes().empty());
}

TEST(HostProfileDoc, WithoutAStoreNothingIsFoundOrChanged) {
    CHostProfileDoc doc(nullptr);
    EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(doc.AddChild(nullptr, "ROOT", 2, 2), nullptr);
    EXPECT_EQ(doc.CreatePath("//a", 2, 0), nullptr);
    EXPECT_FALSE(doc.SetAttribute(nullptr, "k", "v"));
    EXPECT_EQ(doc.GetNodeType(nullptr), XML_NODE_INVALID);
    // Sections can still be opened one below the other without a root behind them; the store
    // attempt at the end just reports FALSE.
    CXmlPropExchange px(&doc, FALSE);
    LONG n = 3;
    CXmlPXSection s = px.GetRootSection().OpenSection("x", 2);
    EXPECT_FALSE(PX_Int(s, "k", &n, 0));
}

TEST(HostProfileDoc, PerUserFlagsAreInTheStoreAtOnceAndSurviveSaveAndLoad) {
    char dirPattern[] = "/tmp/orv-hostdoc-XXXXXX";
    // mkdtemp replaces the X characters in the array itself, so the path is copied only after this
    // call.
    ASSERT_NE(mkdtemp(dirPattern), nullptr);
    std::string dir = dirPattern;

    hostsim::ProfileStores stores;
    WriteUserFlags(&stores.user(), "10086", 4, "个人");
    WriteUserFlags(&stores.user(), "20001", -2, "");
    WriteUserFlags(&stores.user(), "10086", 5, "个人"); // the same element again
    // In the store at once, with no save.
    EXPECT_STREQ(stores.user().GetValue("10086_JJCPCheckRiskFlag", "JJCPCheckRiskFlag"), "5");
    // Writing 10086 a second time changed its element in place: there is one entry, with state 5
    // instead of 4.
    EXPECT_EQ(
        DumpTree(stores.user()),
        "2:ROOT\n.2:10086_JJCPCheckRiskFlag [HaveJJCPCheckRiskFlag=1] [JJCPCheckRiskFlag=5] [KHTYPE=个人]\n"
        ".2:20001_JJCPCheckRiskFlag [HaveJJCPCheckRiskFlag=1] [JJCPCheckRiskFlag=-2] [KHTYPE=]\n");

    ASSERT_TRUE(stores.SaveDir(dir).ok());
    // A fresh set of stores, so the values read below can only come from the saved files.
    hostsim::ProfileStores reloaded;
    ASSERT_TRUE(reloaded.LoadDir(dir).ok());
    UserFlags a = ReadUserFlags(&reloaded.user(), "10086");
    EXPECT_TRUE(a.foundState);
    EXPECT_EQ(a.have, 1);
    EXPECT_EQ(a.state, 5);
    EXPECT_EQ(a.type, "个人");
    UserFlags b = ReadUserFlags(&reloaded.user(), "20001");
    EXPECT_EQ(b.state, -2);
    EXPECT_EQ(b.type, "");
    // A user without a record gets the defaults.
    UserFlags none = ReadUserFlags(&reloaded.user(), "30003");
    EXPECT_FALSE(none.foundState);
    EXPECT_EQ(none.have, 0);
    EXPECT_EQ(none.state, -1);
    EXPECT_EQ(none.type, "none");
    EXPECT_EQ(DumpTree(reloaded.user()), DumpTree(stores.user())) << "reading created nothing";
    std::filesystem::remove_all(dir);
}

TEST(HostProfileDoc, SystemProfileWithDefaultsFromTheHostConfiguration) {
    hostsim::ProfileStores stores;
    ASSERT_TRUE(stores.sys().LoadUtf8(u8"<ROOT><SysSet><BZSHOWSET showrmb=\"1\"/></SysSet></ROOT>").ok());
    ASSERT_TRUE(stores.config()
                    .LoadUtf8(u8"<ROOT><Common><CXMode CXMode=\"1\"/></Common><DefaultProfileOfUser><SysSet>"
                              u8"<BZSHOWSET showrmb=\"0\" showmy=\"1\"/><OTHER DRCJNOCD=\"0\"/></SysSet>"
                              u8"</DefaultProfileOfUser></ROOT>")
                    .ok());
    CHostProfileDoc sys(&stores.sys());
    CHostProfileDoc config(&stores.config());
    CXmlPropExchange px(&sys, TRUE);
    // From here a key missing at SysSet/BZSHOWSET is looked up in the configuration document, at
    // the same path below DefaultProfileOfUser.
    px.SetDefaults(&config, "DefaultProfileOfUser");
    CXmlPXSection set = px.GetRootSection().OpenSection("SysSet", 2);
    CXmlPXSection show = set.OpenSection("BZSHOWSET", 2);
    // showrmb is 1 in the system profile and 0 in the defaults, so reading 1 shows which one wins.
    // showmy and showgb both end as 1, and only the result tells a value found in the defaults
    // from the caller's own.
    struct Case {
        CXmlPXSection* section;
        const char* key;
        BOOL result;
        LONG value;
    } cases[] = {
        {&show, "showrmb", TRUE, 1}, // the system profile's own value
        {&show, "showmy", TRUE, 1},  // from the defaults
        {&show, "showgb", FALSE, 1}, // nowhere: the caller's default
    };
    for (const Case& c : cases) {
        LONG v = -1;
        EXPECT_EQ(PX_Int(*c.section, c.key, &v, 1), c.result) << c.key;
        EXPECT_EQ(v, c.value) << c.key;
    }
    // The system profile has no OTHER element at all, yet its section still reaches the defaults:
    // the 0 found there replaces the caller's 1.
    CXmlPXSection other = set.OpenSection("OTHER", 2);
    LONG drcj = 1;
    EXPECT_TRUE(PX_Int(other, "DRCJNOCD", &drcj, 1));
    EXPECT_EQ(drcj, 0);
    // The host configuration's own layout.
    CXmlPropExchange cfg(&config, TRUE);
    LONG cxMode = 0;
    EXPECT_TRUE(
        cfg.GetRootSection().OpenSection("Common", 2).OpenSection("CXMode", 2).ReadInt("CXMode", &cxMode, 0));
    EXPECT_EQ(cxMode, 1);
}

TEST(HostProfileDoc, ClientProfileConfigurationAndShareholderCodes) {
    ProfileStore client;
    ASSERT_TRUE(
        client
            .LoadUtf8(u8"<ROOT><LoginInfo QSID=\"16\"/><UID F450=\"abc\"/><Summary UID=\"10086\"/>"
                      u8"<Configs><WTFUNC><JJCP Val=\"1\"/></WTFUNC><WTCONTROL><BAD Val=\"abc\"/>"
                      u8"<PART Val=\" 12x\"/><BIG Val=\"2147483648\"/><WORD Val=\"yes\"/><NOVAL/>"
                      u8"</WTCONTROL><TOTAL_SDX><SDX_GN Val=\"2\"/></TOTAL_SDX></Configs>"
                      u8"<Gddms><Values><Value F123=\"A001\" F125=\"1\"/><Value F123=\"0002\" F125=\"2\"/>"
                      u8"<Other F123=\"x\"/><Value F123=\"B003\" F125=\"bad\"/></Values></Gddms></ROOT>")
            .ok());
    CHostProfileDoc doc(&client);
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    LONG qsid = 0;
    EXPECT_TRUE(root.OpenSection("LoginInfo", 2).ReadInt("QSID", &qsid, 0));
    EXPECT_EQ(qsid, 16);
    CXmlPXSection configs = root.OpenSection("Configs", 2);

    // Typed reads of malformed values.
    struct Case {
        const char* key;
        BOOL result;
        LONG intValue;
        BOOL boolValue;
    } cases[] = {
        {"BAD", TRUE, 0, 0},  {"PART", TRUE, 12, 0},   {"BIG", TRUE, 2147483647, 0},
        {"WORD", TRUE, 0, 1}, {"NOVAL", FALSE, 28, 1}, {"ABSENT", FALSE, 28, 1},
    };
    for (const Case& c : cases) {
        LONG n = -1;
        BOOL b = -1;
        // Reads the Val attribute of the key's element below WTCONTROL. Text that is no clean
        // number still counts as found: "abc" gives 0, " 12x" gives 12, and 2147483648 stops at
        // 2147483647. An element without Val is treated like an absent one: FALSE and the default
        // 28.
        EXPECT_EQ(configs.ReadConfigInt("WTCONTROL", c.key, &n, 28), c.result) << c.key;
        EXPECT_EQ(n, c.intValue) << c.key;
        // The Boolean read has its own rule for text: "yes" is 1, while " 12x" is 0 although its
        // number is 12.
        EXPECT_EQ(configs.ReadConfigBool("WTCONTROL", c.key, &b, 1), c.result) << c.key;
        EXPECT_EQ(b, c.boolValue) << c.key;
    }
    LONG sdx = 0;
    EXPECT_TRUE(configs.ReadConfigInt("TOTAL_SDX", "SDX_GN", &sdx, 0));
    EXPECT_EQ(sdx, 2);
    char f450[8];
    // The F reads take the attribute's number and look for the name F450.
    EXPECT_TRUE(root.OpenSection("UID", 2).ReadStringF(450, f450, sizeof f450, ""));
    EXPECT_STREQ(f450, "abc");

    // Shareholder codes: the Value children in document order.
    std::vector<std::string> codes;
    std::vector<LONG> markets;
    // Only children named Value are listed, so the Other element between them is skipped.
    CXmlPXSectionEnum values =
        root.OpenSection("Gddms", 2).OpenSection("Values", 2).OpenSectionEnum("Value", -1);
    XMLNODE* pos = values.First();
    while (pos) {
        // Next returns the section at pos and moves pos on; pos becomes null after the last one,
        // which ends the loop.
        CXmlPXSection v = values.Next(&pos);
        char code[16];
        LONG market = -1;
        v.ReadStringF(123, code, sizeof code, "");
        // The third market is "bad", which is present and so reads as 0, not as the default -1.
        v.ReadIntF(125, &market, -1);
        codes.push_back(code);
        markets.push_back(market);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"A001", "0002", "B003"}));
    EXPECT_EQ(markets, (std::vector<LONG>{1, 2, 0}));
    EXPECT_TRUE(client.Writes().empty()) << "the client profile is only read";
}

} // namespace
