// The key table: every key's default in the firm variants, and the rules that
// tie the table to the loader (read order, features, sizes).
#include "frame/config_fixture.h"

#include "orvanta/frame/config/config_features.h"
#include "orvanta/frame/config/config_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

using namespace orvtest;

namespace {

// Defaults other than 0 or "", written out independently of the key table (UTF-8 for texts).
const std::map<std::string, std::string> kDefaults = {
    {"KFSJJYYSG", "1"},
    {"KFSJJYYSH", "1"},
    {"JJZNDTQX", "1"},
    {"JJZH", "1"},
    {"LC_CYLC", "1"},
    {"LC_TCLC", "1"},
    {"LC_LCCD", "1"},
    {"LC_LCQUERY", "1"},
    {"LCKH", "1"},
    {"TZYTNUM", "4"},
    {"TZYT", u8"幸福养老,子女教育,购房,购车"},
    {"JJZHNOJESH", "1"},
    {"JJKHZJLXENABLE", "1"},
    {"JJCDSHOWTODAY", "1"},
    {"QUERYATONCE", "1"},
    {"JJZNDTKKRKZ", "1"},
    {"JJRGGLJJZT", "1"},
    {"JJSGGLJJZT", "0"},
    {"JJCPSelectFirst", "1"},
    {"TIMESTART", "1500"},
    {"TIMEEND", "2000"},
    {"DTKKSX", "28"},
    {"DTKKXX", "1"},
    {"DZHTNEW", "1"},
    {"TSFXTIMESW", "0830"},
    {"TSFXTIMESE", "1530"},
    {"TSFXTIMEZQ", "10"},
    {"TSCOLOR", "1"},
    {"DZHT_Time", "0,0,60,30"},
    {"BankLcRGGLJJZT", "0"},
    {"BankLcSGGLJJZT", "1"},
    {"bBanklcCFXJS", "1"},
    {"BanklcDelayGetResultTime", "2000"},
    // The e-contract screen's browser start page.
    {"DZHTSTARTPAGE", "about:blank"},
    // The service telephone the custody-transfer screen's note names.
    {"ZTGKFDH", "400-600-8888"},
};

// Defaults that differ in the firm variants 16, 32 and 51.
const std::map<std::string, std::map<int, std::string>> kVariantDefaults = {
    {"JJZNDTEX", {{32, "1"}}},    {"LC_LCFHSZ", {{51, "1"}}}, {"JJCPTS", {{16, "1"}}},
    {"QUERYATONCE", {{16, "0"}}}, {"JJCXZH", {{16, "1"}}},    {"LCCXZH", {{16, "1"}}},
    {"JJFEMODY", {{32, "1"}}},    {"DZHTNEW", {{16, "0"}}},
};

std::string Expected(const ConfigKeyDef& def, int variant) {
    auto v = kVariantDefaults.find(def.pszKey);
    if (v != kVariantDefaults.end()) {
        auto w = v->second.find(variant);
        if (w != v->second.end())
            return w->second;
    }
    auto d = kDefaults.find(def.pszKey);
    if (d != kDefaults.end())
        return d->second;
    return def.type == CFGKEY_TEXT ? "" : "0";
}

std::string Actual(const ConfigKeyDef& def) {
    if (def.type == CFGKEY_TEXT)
        return Utf8(CString(static_cast<const char*>(def.pTarget)));
    if (def.type == CFGKEY_BOOL)
        return std::to_string(*static_cast<const BOOL*>(def.pTarget));
    return std::to_string(*static_cast<const LONG*>(def.pTarget));
}

class ConfigKeys : public ConfigFixture {};

} // namespace

// With nothing configured, every kept key holds its default in each firm variant. The variants are
// loaded one after the other, so a key also goes back to its default when a later load lacks it.
TEST_F(ConfigKeys, EveryKeyHoldsItsDefaultWithoutAProfile) {
    int count = 0;
    const ConfigKeyDef* keys = GetConfigKeyTable(&count);
    for (int variant : {0, 16, 32, 51, 0}) {
        SCOPED_TRACE("firm variant " + std::to_string(variant));
        ClientProfile().Clear();
        Variant(variant);
        Load();
        EXPECT_EQ(variant, g_FirmVariant);
        for (int i = 0; i < count; ++i) {
            const ConfigKeyDef& def = keys[i];
            if (!def.pTarget || def.type == CFGKEY_LIST)
                continue;
            EXPECT_EQ(Expected(def, variant), Actual(def)) << def.pszSection << "/" << def.pszKey;
        }
        // What follows from the defaults.
        EXPECT_EQ(0, g_FHFSNUM);
        EXPECT_EQ(u8"红利转投", Utf8(CString(g_FHFS[0])));
        EXPECT_EQ(u8"现金分红", Utf8(CString(g_FHFS[1])));
        ASSERT_EQ(2, g_LCGSDMCount);
        EXPECT_STREQ("000088", g_LCGSDM[0]);
        EXPECT_STREQ("000099", g_LCGSDM[1]);
        ASSERT_EQ(1, g_EXCEPTLCGSDMCount);
        EXPECT_STREQ("000088", g_EXCEPTLCGSDM[0]);
        EXPECT_EQ(0, g_FHFSETSCount);
        EXPECT_FALSE(g_SBCFCSEnabled);
        EXPECT_EQ(15 * 3600 + 30 * 60, g_TSFXNextTime);
        EXPECT_EQ(static_cast<DWORD>(REMINDER_STYLE_COLOR1), m_style);
        EXPECT_FALSE(g_CXMode);
    }
}

// Every key the expectations name exists, so that a misspelt key cannot pass unseen.
TEST_F(ConfigKeys, ExpectationsNameRealKeys) {
    int count = 0;
    const ConfigKeyDef* keys = GetConfigKeyTable(&count);
    std::set<std::string> names;
    for (int i = 0; i < count; ++i)
        names.insert(keys[i].pszKey);
    for (const auto& d : kDefaults)
        EXPECT_TRUE(names.count(d.first)) << d.first;
    for (const auto& d : kVariantDefaults)
        EXPECT_TRUE(names.count(d.first)) << d.first;
}

// The firm-variant rules of the keys whose variants the table test does not visit.
TEST_F(ConfigKeys, FirmVariantRules) {
    struct Case {
        const char* key;
        int variant;
        LONG expected;
    };
    const Case cases[] = {
        {"JYFXJS", 4, 1},
        {"JJFHFSSD", 14, 1},
        {"HANINFO", 4, 1},
        {"RGSGCPTIP", 3, 1},
        {"JJCXZH", 40, 1},
        {"ZGHSONLYSZ", 33, 1},
        {"JJDMCXGL", 18, 1},
        {"DZHTNEW", 36, 0},
        {"DZHTNEW", 70, 0},
        {"DTSHOWRQ", 36, 1},
        {"DTSHOWRQ", 43, 1},
        {"DTFXCHEK", 18, 1},
        {"DTFXCHEK", 48, 1},
        {"DTFXCHEK", 76, 1},
        {"JJKHGLGS", 47, 1},
        {"LANDCheck", 35, 1},
        {"HAVEC", 29, 1},
        {"HAVEC", 77, 1},
        {"JJWTHFX", 4, 1},
        {"JJWTHFX", 39, 1},
        {"DTXGKKR", 38, 1},
        {"DTXGKKR", 42, 1},
        {"LANDCHECKGP", 14, 1},
        {"LANDCHECKJJCP", 7, 1},
        {"BanklcSingleSign", 61, 1},
        {"BanklcSingleSign", 75, 1},
        {"LC", 16, 1},
        {"LC", 17, 0},
        {"HAVEC", 30, 0},
        {"DTFXCHEK", 0, 0},
    };
    int count = 0;
    const ConfigKeyDef* keys = GetConfigKeyTable(&count);
    for (const Case& c : cases) {
        const ConfigKeyDef* def = nullptr;
        for (int i = 0; i < count; ++i) {
            if (strcmp(keys[i].pszKey, c.key) == 0)
                def = &keys[i];
        }
        ASSERT_NE(nullptr, def) << c.key;
        EXPECT_EQ(c.expected, ConfigKeyDefaultInt(*def, c.variant)) << c.key << " in " << c.variant;
    }
    const ConfigKeyDef* title = FindConfigKey("WTCONTROL", "TitleWord");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(CString("温馨提示"), ConfigKeyDefaultText(*title, 29));
    EXPECT_EQ(CString(""), ConfigKeyDefaultText(*title, 28));
}

// Each key once; a hook that uses another setting comes after that setting's key; LC first.
TEST_F(ConfigKeys, TableOrderAndUniqueness) {
    int count = 0;
    const ConfigKeyDef* keys = GetConfigKeyTable(&count);
    ASSERT_GT(count, 0);
    EXPECT_STREQ("LC", keys[0].pszKey);
    std::map<std::string, int> place;
    for (int i = 0; i < count; ++i) {
        std::string name = std::string(keys[i].pszSection) + "/" + keys[i].pszKey;
        EXPECT_TRUE(place.emplace(name, i).second) << name << " twice";
        if (keys[i].type == CFGKEY_TEXT) {
            EXPECT_GT(keys[i].nSize, 1) << name;
        }
    }
    auto before = [&](const char* a, const char* b) {
        ASSERT_TRUE(place.count(a) && place.count(b)) << a << " " << b;
        EXPECT_LT(place[a], place[b]) << a << " before " << b;
    };
    before("WTCONTROL/DTKKSX", "WTCONTROL/DTKKXX");
    before("CLIENTCFG/FHFSNUM", "CLIENTCFG/FHFS");
    before("WTCONTROL/TSFXTIMESE", "WTCONTROL/TSFXTIMEZQ");
    before("WTCONTROL/JJFHFSSD", "FHFSETSNUM/NUM");
    before("WTCONTROL/SBCFCS", "TOTAL/WTGN");
    before("TOTAL/WTGN", "FHFSETSNUM/NUM");
    EXPECT_EQ(count - 2, place["TOTAL/WTGN"]);
}

// The features that the key table names are exactly those the loader sets from keys, and each
// such key is an int key that is kept.
TEST_F(ConfigKeys, FeaturesOfTheKeysAgreeWithTheSwitchList) {
    int count = 0;
    const ConfigKeyDef* keys = GetConfigKeyTable(&count);
    std::set<std::string> fromKeys;
    for (int i = 0; i < count; ++i) {
        for (LPCSTR feature : keys[i].apszFeatures) {
            if (!feature)
                continue;
            EXPECT_TRUE(fromKeys.insert(feature).second) << feature << " named by two keys";
            EXPECT_EQ(CFGKEY_INT, keys[i].type) << keys[i].pszKey;
            EXPECT_NE(nullptr, keys[i].pTarget) << keys[i].pszKey;
        }
    }
    int switchCount = 0;
    const FeatureSwitch* switches = GetKeyFeatureSwitches(&switchCount);
    std::set<std::string> switched;
    for (int i = 0; i < switchCount; ++i) {
        if (switches[i].rule == FSW_KEY || switches[i].rule == FSW_FUND_ASSESSMENT) {
            EXPECT_TRUE(switched.insert(switches[i].pszFeature).second) << switches[i].pszFeature;
            EXPECT_NE(nullptr, FindConfigKeyForFeature(switches[i].pszFeature)) << switches[i].pszFeature;
        }
    }
    EXPECT_EQ(fromKeys, switched);
    ASSERT_NE(nullptr, FindConfigKeyForFeature("fund.JJCP"));
    EXPECT_STREQ("JJCP", FindConfigKeyForFeature("fund.JJCP")->pszKey);
}
