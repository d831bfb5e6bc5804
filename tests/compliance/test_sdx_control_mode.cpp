// Which features are under suitability control: the TOTAL_SDX entries of the client profile,
// first match ignoring case, the mode as atoi reads it, the entry count clamped.
#include "compliance/sdx_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sdxtest {
namespace {

class SdxControlMode : public SdxFixture {
protected:
    void SetKey(const std::string& key, const std::string& value) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("Configs/" SDX_CONFIG_SECTION "/" + key, "Val", value.c_str()));
    }
    void SetCount(const std::string& count) { SetKey(SDX_CONFIG_COUNT_KEY, count); }
    void SetEntry(int n, const std::string& value) {
        char key[32];
        snprintf(key, sizeof key, SDX_CONFIG_ENTRY_FORMAT, n);
        SetKey(key, value);
    }
    int Mode(const char* featureId) { return GetSdxControlMode(&Host(), featureId); }
};

TEST_F(SdxControlMode, EntriesAndModes) {
    struct Case {
        const char* name;
        std::vector<std::string> entries; // SDX_FID_01, 02 ...
        const char* featureId;
        int mode;
    };
    const Case cases[] = {
        // The first match wins, letter case ignored on both sides.
        {"first match", {"fund.WT_JJSG;2", "FUND.wt_jjsg;3"}, "fund.WT_JJSG", 2},
        {"first match, other case asked", {"fund.WT_JJSG;2", "FUND.wt_jjsg;3"}, "Fund.Wt_Jjsg", 2},
        {"later entry", {"fund.WT_JJRG;1", "fund.WT_JJSG;3"}, "fund.WT_JJSG", 3},
        {"both checks", {"fund.WT_JJSG;4"}, "fund.WT_JJSG", 4},
        {"no match", {"fund.WT_JJRG;1"}, "fund.WT_JJSG", 0},
        {"prefix is no match", {"fund.WT_JJ;1"}, "fund.WT_JJSG", 0},
        // Field 2 through atoi.
        {"no second field", {"fund.WT_JJSG"}, "fund.WT_JJSG", 0},
        {"empty second field", {"fund.WT_JJSG;"}, "fund.WT_JJSG", 0},
        {"not a number", {"fund.WT_JJSG;abc"}, "fund.WT_JJSG", 0},
        {"leading blanks", {"fund.WT_JJSG; 3"}, "fund.WT_JJSG", 3},
        {"trailing text", {"fund.WT_JJSG;2 x"}, "fund.WT_JJSG", 2},
        {"further fields", {"fund.WT_JJSG;1;9"}, "fund.WT_JJSG", 1},
        {"negative", {"fund.WT_JJSG;-1"}, "fund.WT_JJSG", -1},
        // A blank inside the ID is part of it.
        {"blank after the ID", {"fund.WT_JJSG ;1"}, "fund.WT_JJSG", 0},
        {"empty entry first", {"", "fund.WT_JJSG;1"}, "fund.WT_JJSG", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCount(std::to_string(c.entries.size()));
        for (size_t i = 0; i < c.entries.size(); ++i)
            SetEntry(static_cast<int>(i) + 1, c.entries[i]);
        EXPECT_EQ(c.mode, Mode(c.featureId));
    }
}

TEST_F(SdxControlMode, EntryCount) {
    struct Case {
        const char* count;
        int matchAt; // the entry that names the feature
        int mode;
    };
    const Case cases[] = {
        {"0", 1, 0},       {"-1", 1, 0},  {"150", 150, 7}, {"5000", 999, 7},
        {"5000", 1000, 0}, {"abc", 1, 0}, {"2x", 2, 7},    {"", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("SDX_GN ") + c.count + ", match at " + std::to_string(c.matchAt));
        SetCount(c.count);
        for (int n = 1; n <= c.matchAt; ++n)
            SetEntry(n, n == c.matchAt ? "fund.WT_JJSG;7" : "fund.WT_JJRG;1");
        EXPECT_EQ(c.mode, Mode("fund.WT_JJSG"));
        SetEntry(c.matchAt, "fund.WT_JJRG;1");
    }
}

// An entry's section is the one a lookup by name finds: letter case ignored, the first of two of
// the same name, a node of a hidden kind passed over.
TEST_F(SdxControlMode, EntrySectionsAsALookupByNameFindsThem) {
    SetCount("3");
    hostsim::ProfileStore& p = Profile(hostsim::ProfileKind::kClient);
    XMLNODE* section = p.FindPath("//Configs/" SDX_CONFIG_SECTION);
    ASSERT_NE(section, nullptr);
    XMLNODE* one = p.AddChild(section, "sdx_fid_01", XML_NODE_ELEMENT, XML_ADD_DEFAULT);
    ASSERT_TRUE(p.SetAttribute(one, "Val", "fund.WT_JJRG;1"));
    XMLNODE* hidden = p.AddChild(section, "SDX_FID_02", XML_NODE_HIDDEN5, XML_ADD_DEFAULT | XML_ADD_ALWAYS);
    if (hidden)
        p.SetAttribute(hidden, "Val", "fund.WT_JJSG;9");
    for (const char* value : {"fund.WT_JJSG;4", "fund.WT_JJSG;5"}) {
        XMLNODE* two = p.AddChild(section, "SDX_FID_02", XML_NODE_ELEMENT, XML_ADD_DEFAULT | XML_ADD_ALWAYS);
        ASSERT_TRUE(p.SetAttribute(two, "Val", value));
    }
    EXPECT_EQ(1, Mode("fund.WT_JJRG"));
    EXPECT_EQ(4, Mode("fund.WT_JJSG"));
    EXPECT_EQ(0, Mode("fund.WT_JJZH"));
}

TEST_F(SdxControlMode, MissingConfiguration) {
    // No TOTAL_SDX section at all.
    EXPECT_EQ(0, Mode("fund.WT_JJSG"));
    SetCount("1");
    SetEntry(1, "fund.WT_JJSG;1");
    EXPECT_EQ(1, Mode("fund.WT_JJSG"));
    // Nothing is cached: a changed entry counts at the next call.
    SetEntry(1, "fund.WT_JJSG;3");
    EXPECT_EQ(3, Mode("fund.WT_JJSG"));
    EXPECT_EQ(0, GetSdxControlMode(&Host(), nullptr));
    EXPECT_EQ(0, GetSdxControlMode(nullptr, "fund.WT_JJSG"));
    // No client service.
    Host().SetNoClient(true);
    EXPECT_EQ(0, Mode("fund.WT_JJSG"));
}

// The pure pieces the configuration reader is built from.
TEST_F(SdxControlMode, ParseEntryAndCount) {
    SdxEntry e = ParseSdxEntry("fund.WT_JJSG;2");
    EXPECT_STREQ("fund.WT_JJSG", e.szFeatureId);
    EXPECT_EQ(2, e.nMode);
    e = ParseSdxEntry(nullptr);
    EXPECT_STREQ("", e.szFeatureId);
    EXPECT_EQ(0, e.nMode);
    // The ID keeps 31 bytes: a longer one never matches its full text.
    const std::string longId(40, 'a');
    e = ParseSdxEntry((longId + ";3").c_str());
    EXPECT_EQ(std::string(31, 'a'), e.szFeatureId);
    EXPECT_EQ(3, e.nMode);

    EXPECT_EQ(0, SdxEntriesToRead(-5));
    EXPECT_EQ(0, SdxEntriesToRead(0));
    EXPECT_EQ(150, SdxEntriesToRead(150));
    EXPECT_EQ(999, SdxEntriesToRead(999));
    EXPECT_EQ(999, SdxEntriesToRead(5000));

    // Entries after the match are never read.
    std::vector<int> read;
    const int mode = FindSdxControlMode(
        10,
        [&read](int n) {
            read.push_back(n);
            return n == 3 ? CString("fund.WT_JJSG;2") : CString("other;1");
        },
        "fund.WT_JJSG");
    EXPECT_EQ(2, mode);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), read);
}

} // namespace
} // namespace sdxtest
