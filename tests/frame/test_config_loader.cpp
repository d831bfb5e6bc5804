// The configuration loader over small profiles of the simulated host: the
// feature states it sets and in which order, the values it derives from the
// keys, its requests, and where it stops.
#include "frame/config_fixture.h"

#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace orvtest;

namespace {

// The query features switched off before anything is read.
std::vector<State> QueryFeaturesOff() {
    // The order is part of the expectation, since EXPECT_STATES compares whole sequences. The
    // length matters too: these 29 states plus the two group states put the first function list
    // state at index 31, which the function list tests use as a fixed offset. An entry added here
    // means changing those offsets.
    std::vector<State> v;
    for (const char* id : {"fund.WT_JJFHSZ",
                           "fund.CX_DRWTCX",
                           "fund.CX_LSWTCX",
                           "fund.CX_DRCJCX",
                           "fund.CX_LSCJCX",
                           "fund.CX_JJDMCX",
                           "fund.CX_JJGSCX",
                           "fund.CX_JJZHCX",
                           "fund.CX_JJXSRCX",
                           "fund.CX_JJJGDCX",
                           "fund.CX_JJDZDCX",
                           "fund.CX_WTCX",
                           "fund.CX_CJCX",
                           "fund.CX_FJYDRWT",
                           "fund.CX_FJYWTCX",
                           "CX_FXXXCX",
                           "CX_TZFXXXCX",
                           "fund.CX_FXXXCX",
                           "CX_DZHTLS",
                           "CX_DZHTZT",
                           "fund.CX_FXPPJJDMCX",
                           "fund.CX_JJFHMXCX",
                           "financ.LCFECX",
                           "financ.LCDRWT",
                           "financ.LCLSWT",
                           "financ.LCCJCX",
                           "financ.LCDMCX",
                           "financ.LCZHCX",
                           "CYBCP"})
        v.emplace_back(id, 0);
    return v;
}

// The states from the keys, with every key at its variant-independent default; `changes` replaces
// the state of a feature (the first occurrence).
std::vector<State> KeyStates(const std::map<std::string, int>& changes = {}) {
    // The 36 entries stand in the order in which the loader sets them.
    // EveryListedFunctionNumberHasItsFeatures cuts the tail off with `all.end() - 36`, so a new
    // key feature changes that number as well. CYBCP is also in QueryFeaturesOff, so a full load
    // sets it twice.
    std::vector<State> v = {
        {"fund.JJCPEX", 1},
        {"fund.JJCP", 0},
        {"DZHF", 0},
        {"CP_TZFXCP", 0},
        {"FXXXCP", 0},
        {"fund.JGBJJCP", 0},
        {"fund.JJKH", 0},
        {"fund.JJXGZL", 0},
        {"fund.XGJJZL", 0},
        {"fund.WT_YYSG", 1},
        {"fund.WT_YYSH", 1},
        {"fund.WT_YYRG", 0},
        {"fund.CX_JJZNDT", 0},
        {"fund.CX_JJZNDTSH", 0},
        {"fund.WT_JJZNDTEX", 0},
        {"fund.WT_JJZNDTZX", 0},
        {"fund.WT_JJZH", 1},
        {"financ.LCRG", 0},
        {"financ.CYLC", 1},
        {"financ.TCLC", 1},
        {"financ.LCCD", 1},
        {"financ.LCFHSZ", 0},
        {"financ.OnLCCX", 1},
        {"financ.LCKH", 1},
        {"financ.FXCSNLCP", 0},
        {"financ.FXCPCXDY", 0},
        {"financ.LCZH", 0},
        {"CYBCP", 0},
        {"CX_CYBFXXXCX", 0},
        {"DZHT", 0},
        {"DZHTEX", 0},
        {"QZDZHT", 0},
        {"DZHTJY", 0},
        {"CPFXTS", 0},
        {"ZZJHZTWH", 0},
        {"TCKHXZ", 1},
    };
    for (const auto& c : changes) {
        bool found = false;
        for (State& s : v) {
            // Stopping at the first match keeps a later entry of the same name at its default.
            if (s.first == c.first && !found) {
                s.second = c.second;
                found = true;
            }
        }
        // A misspelt feature name in `changes` would otherwise leave the defaults as they are, and
        // the test would compare against an expectation nobody meant. The check is non-fatal, so
        // the comparison still runs and prints both sequences.
        EXPECT_TRUE(found) << c.first;
    }
    return v;
}

// Joins the phases of a load in the order given: query features off, groups, function list, keys,
// order features off. Nothing is merged or sorted, so a feature set in two phases appears twice,
// just as the host records it.
std::vector<State> Concat(std::initializer_list<std::vector<State>> parts) {
    std::vector<State> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Prints one state per line, so that two long sequences can be compared by eye when a test fails.
std::string Describe(const std::vector<State>& states) {
    std::string out;
    for (const State& s : states)
        out += "  " + s.first + " " + std::to_string(s.second) + "\n";
    return out;
}

// The arguments appear twice in the expansion, once in the comparison and once in the failure
// text, so they must give the same value each time and have no side effects. A braced list with
// commas cannot be passed directly, because the preprocessor would split it; build a variable
// first.
#define EXPECT_STATES(expected, actual)                                                                      \
    EXPECT_EQ(expected, actual) << "expected:\n" << Describe(expected) << "actual:\n" << Describe(actual)

// Adds nothing to ConfigFixture; it only gives these tests their suite name.
class ConfigLoader : public ConfigFixture {};

} // namespace

// ---- The whole sequence of feature states ---------------------------------------------------------

// An empty client profile: the query features stay off, the fund group follows the host, the
// wealth group is on only in firm variant 16, and the key features take their defaults.
TEST_F(ConfigLoader, FeatureSequenceOfAnEmptyProfileByFirmVariant) {
    struct Case {
        int variant;
        int financ;
        std::map<std::string, int> changes;
    };
    // Variant 0 is the plain baseline. Variant 16 differs only in the wealth group, 32 switches on
    // two ZNDT features by default, and 51 switches on financ.LCFHSZ. All the other key states
    // have to stay equal across the four.
    const Case cases[] = {
        {0, 0, {}},
        {16, 1, {}},
        {32, 0, {{"fund.WT_JJZNDTEX", 1}, {"fund.WT_JJZNDTZX", 1}}},
        {51, 0, {{"financ.LCFHSZ", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("firm variant " + std::to_string(c.variant));
        // The record of states grows from load to load, so it is emptied before each case. The
        // profile is cleared before Variant is called because the firm variant is itself read from
        // the profile.
        Records().states.clear();
        ClientProfile().Clear();
        Variant(c.variant);
        Load();
        std::vector<State> expected = Concat(
            {QueryFeaturesOff(), {{"group.fund", 0}, {"group.financ", c.financ}}, KeyStates(c.changes)});
        EXPECT_STATES(expected, States());
    }
    // The states are cleared at the start of each pass, so what is left here comes from the last
    // case, variant 51.
    for (const hostsim::FeatureState& s : Records().states)
        EXPECT_EQ(0, s.reserved) << s.id;
}

// A configured installation: the host's own answers, the server's function list, the keys, the
// firm variant's second ZNDT rule, the query-only client mode and the login data rule all show in
// one sequence, in the order of the load.
TEST_F(ConfigLoader, FeatureSequenceOfAConfiguredProfile) {
    // JJCP is 0 here while buse is 1, so fund.JJCP is expected on through buse alone. XGJJZL 3
    // shows up as the value 3 in both fund.JJXGZL and fund.XGJJZL, not reduced to 1. The three
    // WTGN entries give fund.CX_WTCX, CX_DZHTLS and financ.LCZHCX, in list order.
    ClientXml(u8R"(<ROOT>
      <LoginInfo QSID="36"/>
      <Configs>
        <WTFUNC><LC Val="1"/><JJCP Val="0"/><KFSJJKH Val="1"/><JJZNDT Val="0"/><CYBCP Val="1"/>
                <XGJJZL Val="3"/><LC_DZHY Val="1"/></WTFUNC>
        <JJCPLINK><buse Val="1"/></JJCPLINK>
        <WTCONTROL><JJZNDTWSNP Val="1"/></WTCONTROL>
        <TOTAL><WTGN Val="3"/><WTGN_01 Val="2108,委托查询"/><WTGN_02 Val="158"/><WTGN_03 Val="2210,x,y"/></TOTAL>
      </Configs>
    </ROOT>)");
    Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "YES");
    // The group state carries the host's number unchanged: 7 here becomes {"group.fund", 7} in the
    // expected sequence.
    Host().CurrentClient()->SetOp8(411, 7);
    Load();
    // The features that CXMode switches off, in the order of the load. They come after all key
    // states, so a feature such as fund.WT_JJZH is recorded first as 1 and then as 0.
    std::vector<State> orders;
    for (const char* id : {"fund.WT_JJRG", "fund.WT_JJSG", "fund.WT_JJSH", "fund.WT_YYRG", "fund.WT_YYSG",
                           "fund.WT_YYSH", "fund.WT_WTCD", "fund.WT_JJZH", "fund.WT_JJFHSZ", "fund.CX_JJZNDT",
                           "fund.CX_JJZNDTSH", "fund.WT_JJZNDTEX"})
        orders.emplace_back(id, 0);
    std::vector<State> keyStates = KeyStates({{"fund.JJCP", 1},
                                              {"fund.JJKH", 1},
                                              {"fund.JJXGZL", 3},
                                              {"fund.XGJJZL", 3},
                                              {"CYBCP", 1},
                                              {"DZHT", 1}});
    // Firm variant 36 with JJZNDT 0: the ZNDT query once more, with JJZNDTWSNP.
    for (size_t i = 0; i < keyStates.size(); ++i) {
        if (keyStates[i].first == "fund.CX_JJZNDT") {
            keyStates.insert(keyStates.begin() + static_cast<long>(i) + 1, State{"fund.CX_JJZNDT", 1});
            // The loop must end here: the inserted entry has the same name and stands at the next
            // index, so going on would match it and insert again without end.
            break;
        }
    }
    std::vector<State> expected = Concat({QueryFeaturesOff(),
                                          {{"group.fund", 7},
                                           {"group.financ", 1},
                                           {"fund.CX_WTCX", 1},
                                           {"CX_DZHTLS", 1},
                                           {"financ.LCZHCX", 1}},
                                          keyStates,
                                          orders});
    EXPECT_STATES(expected, States());
    EXPECT_TRUE(g_CXMode);
}

// The wealth group is the host's when it says so: Op8 (500) or Op8 (281) at least 1 switches it off
// even where LC is 1.
TEST_F(ConfigLoader, HostTakesTheWealthGroup) {
    // Both answers go back to 0 before one of them is set to 1, so each pass shows that this
    // single answer is enough. LC stays 1 throughout.
    for (int op : {500, 281}) {
        SCOPED_TRACE(op);
        Records().states.clear();
        Key("WTFUNC", "LC", "1");
        Host().CurrentClient()->SetOp8(500, 0);
        Host().CurrentClient()->SetOp8(281, 0);
        Host().CurrentClient()->SetOp8(op, 1);
        Load();
        EXPECT_EQ(0, StateOf("group.financ"));
    }
    // The counter-check: with both answers at 0 and the same LC key still in the profile, the
    // group comes on. The zeros above are therefore due to the host's answers and not to the key.
    Records().states.clear();
    Host().CurrentClient()->SetOp8(500, 0);
    Host().CurrentClient()->SetOp8(281, 0);
    Load();
    EXPECT_EQ(1, StateOf("group.financ"));
}

// ---- The server's function list ---------------------------------------------------------------------

TEST_F(ConfigLoader, FunctionListSwitchesOnTheListedFunctionsOnly) {
    Key("TOTAL", "WTGN", "2");
    // Only the number before the first comma counts; the name and whatever follows it are ignored.
    // Number 2144 stands for three features, while 4321 is in no table and adds no state.
    Key("TOTAL", "WTGN_01", "2144,风险信息查询,1");
    Key("TOTAL", "WTGN_02", "4321,unknown");
    Key("TOTAL", "WTGN_03", "2108"); // beyond the count: never read
    Load();
    std::vector<State> all = States();
    // Index 31 follows the 29 query features and the two groups, and the three states up to index
    // 34 belong to 2144. That fund.JJCPEX, the first key state, stands at index 34 proves that
    // neither 4321 nor the third entry added anything.
    std::vector<State> afterQueryOff(all.begin() + 31, all.begin() + 34);
    std::vector<State> expected = {{"CX_FXXXCX", 1}, {"fund.CX_FXXXCX", 1}, {"CX_TZFXXXCX", 1}};
    EXPECT_STATES(expected, afterQueryOff);
    EXPECT_EQ("fund.JJCPEX", all[34].first);
    EXPECT_EQ(0, StateOf("fund.CX_WTCX"));
}

TEST_F(ConfigLoader, EveryListedFunctionNumberHasItsFeatures) {
    // The std::map keeps the numbers in ascending order, and the same iteration writes the keys
    // and builds the expectation, so both orders agree wherever a row is added. The 26 numbers
    // cover 28 features, which is the whole of QueryFeaturesOff except CYBCP.
    const std::map<int, std::vector<std::string>> table = {
        {158, {"CX_DZHTLS"}},         {160, {"CX_DZHTZT"}},
        {2108, {"fund.CX_WTCX"}},     {2112, {"fund.CX_CJCX"}},
        {2114, {"fund.WT_JJFHSZ"}},   {2116, {"fund.CX_JJDMCX"}},
        {2124, {"fund.CX_JJGSCX"}},   {2126, {"fund.CX_JJZHCX"}},
        {2128, {"fund.CX_LSWTCX"}},   {2136, {"fund.CX_DRWTCX"}},
        {2150, {"fund.CX_DRCJCX"}},   {2152, {"fund.CX_LSCJCX"}},
        {2158, {"fund.CX_JJFHMXCX"}}, {2162, {"fund.CX_FJYWTCX"}},
        {2164, {"fund.CX_FJYDRWT"}},  {2166, {"fund.CX_FXPPJJDMCX"}},
        {2180, {"fund.CX_JJXSRCX"}},  {2182, {"fund.CX_JJDZDCX"}},
        {2184, {"fund.CX_JJJGDCX"}},  {2200, {"financ.LCFECX"}},
        {2202, {"financ.LCLSWT"}},    {2204, {"financ.LCCJCX"}},
        {2206, {"financ.LCDRWT"}},    {2208, {"financ.LCDMCX"}},
        {2210, {"financ.LCZHCX"}},    {2144, {"CX_FXXXCX", "fund.CX_FXXXCX", "CX_TZFXXXCX"}},
    };
    Key("TOTAL", "WTGN", std::to_string(table.size()));
    int n = 1;
    for (const auto& entry : table) {
        char key[32];
        // Entry keys are numbered from 1 with at least two digits: WTGN_01, WTGN_02 and so on up
        // to WTGN_26 here.
        snprintf(key, sizeof(key), "WTGN_%02d", n++);
        // Blanks before the number are part of the standard conversion.
        std::string value = " ";
        value += std::to_string(entry.first);
        value += ",name";
        Key("TOTAL", key, value);
    }
    Load();
    std::vector<State> all = States();
    // What lies between the 31 leading states and the 36 key states comes from the function list.
    // With the default profile no order switch-off follows the keys, so the key states are the end
    // of the sequence.
    std::vector<State> on(all.begin() + 31, all.end() - 36);
    std::vector<State> expected;
    for (const auto& entry : table)
        for (const std::string& id : entry.second)
            expected.emplace_back(id, 1);
    EXPECT_STATES(expected, on);
}

// A broken count cannot make the loader walk millions of keys: it reads at most WTGN_MAX entries;
// a negative count reads none.
TEST_F(ConfigLoader, FunctionListCountIsBounded) {
    // Entry 999 is still read and entry 1000 is not, which pins the limit from both sides. The
    // absent entries from WTGN_01 to WTGN_998 neither stop the walk nor set a state.
    Key("TOTAL", "WTGN", "2000000000");
    Key("TOTAL", "WTGN_999", "2144");
    Key("TOTAL", "WTGN_1000", "158");
    Load();
    EXPECT_EQ(1, StateOf("CX_TZFXXXCX"));
    EXPECT_EQ(0, StateOf("CX_DZHTLS"));

    // WTGN_999 is still in the profile from the first half, so both checks below would fail if a
    // negative count were taken as a large one.
    Records().states.clear();
    Key("TOTAL", "WTGN", "-5");
    Key("TOTAL", "WTGN_01", "158");
    Load();
    EXPECT_EQ(0, StateOf("CX_DZHTLS"));
    EXPECT_EQ(0, StateOf("CX_TZFXXXCX"));
}

// ---- Values derived from the keys ------------------------------------------------------------------

TEST_F(ConfigLoader, LowestDebitDayLiesWithinOneAndTheUpperBound) {
    struct Case {
        const char* upper;
        const char* lower;
        LONG expected;
    };
    // The lower value is first raised to at least 1 and then cut to the upper one. For 20 and -4
    // that gives max(1, -4) = 1, then min(20, 1) = 1. For 0 and 5 it gives 5, then 0; in the
    // reverse order the result would be 1. Without DTKKSX the upper bound is 28, so 31 becomes 28.
    const Case cases[] = {
        {"20", "25", 20},
        {"20", "0", 1},
        {"20", "-4", 1},
        {"20", "20", 20},
        {"20", "19", 19},
        {nullptr, "27", 27},
        {nullptr, "31", 28},
        // An upper bound below 1 wins over the lower bound of 1, as configured.
        {"0", "5", 0},
    };
    for (const Case& c : cases) {
        // Without this, the DTKKSX of an earlier case would still be there for the cases that rely
        // on the default upper bound.
        ClientProfile().Clear();
        if (c.upper)
            Key("WTCONTROL", "DTKKSX", c.upper);
        Key("WTCONTROL", "DTKKXX", c.lower);
        Load();
        EXPECT_EQ(c.expected, g_DTKKXX) << (c.upper ? c.upper : "-") << " " << c.lower;
    }
}

// The four characters \r\n become a line break in the five prompt texts, and only there; a
// backslash that is the second byte of a Chinese character is not one.
TEST_F(ConfigLoader, EscapedLineBreaksBecomeLineBreaks) {
    // The doubled backslashes put the four characters backslash, r, backslash, n into the profile.
    // The text has one such group in the middle and one at the end, so replacing only the first
    // would be noticed. MRQVTipInfo gets the same text and has to keep it unchanged.
    const std::string text = "第一句\\r\\n第二句\\r\\n";
    for (const char* key : {"JJCPTipInfo", "GPCPTipInfo", "DSQTSTIPE", "JJWTFXTS", "DXTS", "MRQVTipInfo"})
        Key("WTCONTROL", key, text);
    Load();
    const std::string converted = "第一句\r\n第二句\r\n";
    EXPECT_EQ(converted, g_JJCPTipInfo);
    EXPECT_EQ(converted, g_GPCPTipInfo);
    EXPECT_EQ(converted, g_DSQTSTIPE);
    EXPECT_EQ(converted, g_JJWTFXTS);
    EXPECT_EQ(converted, g_DXTS);
    EXPECT_EQ(text, g_MRQVTipInfo);

    // 俓 ends in the byte of a backslash: "俓r\n" holds no escaped line break at its second byte.
    Key("WTCONTROL", "JJCPTipInfo", "俓r\\n俓\\r\\n");
    Load();
    // The first half stays as it was: a search by single bytes would take the character's second
    // byte for the start of the escape and destroy the character. In the second half a real escape
    // follows the same character and is converted, so the scan has to step over whole characters
    // and not give up at this one.
    EXPECT_EQ(std::string("俓r\\n俓\r\n"), g_JJCPTipInfo);
}

// Texts are cut to their size less one byte; a cut never leaves half a Chinese character.
TEST_F(ConfigLoader, TextsAreCutToTheirSizeLessOne) {
    Key("CLIENTCFG", "TZYT", std::string(300, 'a'));
    Key("WTCONTROL", "DZHT_Time", std::string(300, '9'));
    Key("WTCONTROL", "TitleWord", std::string(100, 'x'));
    std::string chinese;
    for (int i = 0; i < 40; ++i)
        chinese += "测";
    Key("WTCONTROL", "JJRGGLJJZT", chinese); // 80 bytes into 64: 63 would split a character
    Load();
    // The expected lengths follow from the buffer sizes, with one byte kept for the terminator:
    // 256 gives 255 and 80 gives 79. In the Chinese text 62 bytes are 31 whole characters of two
    // bytes each.
    EXPECT_EQ(std::string(255, 'a'), g_TZYT);
    EXPECT_EQ(std::string(255, '9'), g_DZHT_Time);
    EXPECT_EQ(std::string(79, 'x'), g_TitleWord);
    EXPECT_EQ(chinese.substr(0, 62), g_JJRGGLJJZT);
}

TEST_F(ConfigLoader, DividendMethodNames) {
    struct Case {
        const char* count;
        const char* names;
        LONG expectedCount;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> defaults = {"红利转投", "现金分红", "利得现金增值再投资",
                                               "增值现金利得再投资"};
    // The count is held between 0 and 5, so 7 becomes 5 and -3 becomes 0. With a count of 0 two
    // names are still filled in, which is why the third name of the -3 case is dropped. An empty
    // FHFS gives the defaults like a missing one, and as there are only four defaults, a fifth
    // entry stays empty.
    const Case cases[] = {
        {"0", nullptr, 0, {defaults[0], defaults[1]}},
        {"7", nullptr, 5, {defaults[0], defaults[1], defaults[2], defaults[3], ""}},
        {"3", "", 3, {defaults[0], defaults[1], defaults[2]}},
        {"-3", "甲,乙,丙", 0, {"甲", "乙"}},
        {"1", "红利再投资,现金", 1, {"红利再投资"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The names are emptied by hand so that the checks see only what this load wrote and not a
        // longer list from the case before.
        for (auto& entry : g_FHFS)
            entry[0] = '\0';
        ClientProfile().Clear();
        Key("CLIENTCFG", "FHFSNUM", c.count);
        if (c.names)
            Key("CLIENTCFG", "FHFS", c.names);
        Load();
        EXPECT_EQ(c.expectedCount, g_FHFSNUM);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(c.expected[i], g_FHFS[i]) << i;
        // Entries past the expected ones must be empty up to the end of the array, so a loader
        // that writes more names than it should is caught as well.
        for (size_t i = c.expected.size(); i < FHFS_MAX; ++i)
            EXPECT_STREQ("", g_FHFS[i]) << i;
    }
    // An entry keeps at most 63 bytes.
    Key("CLIENTCFG", "FHFSNUM", "1");
    Key("CLIENTCFG", "FHFS", std::string(100, 'n') + ",b");
    Load();
    EXPECT_EQ(std::string(63, 'n'), g_FHFS[0]);
}

TEST_F(ConfigLoader, CompanyCodes) {
    std::string many;
    // Builds 100001 to 100025, five codes more than are stored; the last one kept is therefore
    // 100020, at index 19.
    for (int i = 1; i <= 25; ++i) {
        if (i > 1) {
            many += ',';
        }
        many += std::to_string(100000 + i);
    }
    Key("CLIENTCFG", "LCGSDM", many);
    Key("CLIENTCFG", "EXCEPTLCGSDM", "000001,,000003");
    Load();
    ASSERT_EQ(20, g_LCGSDMCount);
    EXPECT_STREQ("100001", g_LCGSDM[0]);
    EXPECT_STREQ("100020", g_LCGSDM[19]);
    // The list ends at its first empty entry: after 000001 comes nothing between two commas, so
    // 000003 is not reached and the count is 1.
    ASSERT_EQ(1, g_EXCEPTLCGSDMCount);
    EXPECT_STREQ("000001", g_EXCEPTLCGSDM[0]);

    // A code keeps at most 15 bytes; an empty list stores none.
    Key("CLIENTCFG", "LCGSDM", std::string(20, '7'));
    Key("CLIENTCFG", "EXCEPTLCGSDM", "");
    Load();
    // The counts start again with each load: 20 codes from the load before become 1, and the
    // exception list goes from 1 to 0.
    ASSERT_EQ(1, g_LCGSDMCount);
    EXPECT_EQ(std::string(15, '7'), g_LCGSDM[0]);
    EXPECT_EQ(0, g_EXCEPTLCGSDMCount);
}

TEST_F(ConfigLoader, DividendMethodSets) {
    // Without JJFHFSSD the sets are not read at all.
    Key("FHFSETSNUM", "NUM", "2");
    Key("FHFSETSNUM", "NUM_01", "A,1");
    Load();
    EXPECT_EQ(0, g_FHFSETSCount);
    EXPECT_STREQ("", g_FHFSETS[0]);

    Key("WTCONTROL", "JJFHFSSD", "1");
    // A set keeps the text before its comma, so "A,1" is stored as "A". The long entry is cut to
    // 127 bytes.
    Key("FHFSETSNUM", "NUM_02", std::string(200, 'b') + ",2");
    Load();
    ASSERT_EQ(2, g_FHFSETSCount);
    EXPECT_STREQ("A", g_FHFSETS[0]);
    EXPECT_EQ(std::string(127, 'b'), g_FHFSETS[1]);

    // A count of 500 is limited to FHFSETS_MAX. Keys count from 1 and the array from 0, so NUM_128
    // lands in index 127; NUM_129 lies past the limit.
    Key("FHFSETSNUM", "NUM", "500");
    Key("FHFSETSNUM", "NUM_128", "last");
    Key("FHFSETSNUM", "NUM_129", "beyond");
    Load();
    EXPECT_EQ(FHFSETS_MAX, g_FHFSETSCount);
    EXPECT_STREQ("last", g_FHFSETS[127]);

    Key("FHFSETSNUM", "NUM", "-1");
    Load();
    EXPECT_EQ(0, g_FHFSETSCount);

    // Firm variant 14 reads them by default.
    ClientProfile().Clear();
    // Set after the clear, which also removed JJFHFSSD: the sets that are read now can only be due
    // to the variant.
    Variant(14);
    Key("FHFSETSNUM", "NUM", "1");
    Key("FHFSETSNUM", "NUM_01", "C");
    Load();
    EXPECT_EQ(1, g_FHFSETSCount);
    EXPECT_STREQ("C", g_FHFSETS[0]);
}

TEST_F(ConfigLoader, ReminderTimeAndStyle) {
    // The time is written as hours and minutes and turned into seconds of the day: 1600 is 16 *
    // 3600 = 57600.
    Key("WTCONTROL", "TSFXTIMESE", "1600");
    Key("WTCONTROL", "TSCOLOR", "2");
    Load();
    EXPECT_EQ(57600, g_TSFXNextTime);
    EXPECT_EQ(0x400000u, m_style);

    Key("WTCONTROL", "TSCOLOR", "0");
    Load();
    EXPECT_EQ(0u, m_style);

    // The load before left the style at 0, so a distinct value is needed to tell "left alone" from
    // "set to 0". TSCOLOR 5 is stored in g_TSCOLOR but does not touch the style.
    m_style = 0x1234;
    Key("WTCONTROL", "TSCOLOR", "5");
    Load();
    EXPECT_EQ(0x1234u, m_style);
    EXPECT_EQ(5, g_TSCOLOR);
}

TEST_F(ConfigLoader, RetrySwitchAndBooleans) {
    // The number is kept as it is and also decides the switch: 3 enables it, -1 disables it. The
    // booleans accept words in different letter case, such as yes and True, while the 2 for
    // LOGINSDX does not count as true.
    Key("WTCONTROL", "SBCFCS", "3");
    Key("WTCONTROL", "WEAKTIP", "yes");
    Key("WTCONTROL", "JJZNDTKKRKZ", "no");
    Key("WTCONTROL", "CheckList", "True");
    Key("WTCONTROL", "LOGINSDX", "2");
    Load();
    EXPECT_TRUE(g_SBCFCSEnabled);
    EXPECT_EQ(3, g_SBCFCS);
    EXPECT_EQ(1, g_WEAKTIP);
    EXPECT_EQ(0, g_JJZNDTKKRKZ);
    EXPECT_EQ(1, g_CheckList);
    EXPECT_EQ(0, g_LOGINSDX);

    Key("WTCONTROL", "SBCFCS", "-1");
    Load();
    EXPECT_FALSE(g_SBCFCSEnabled);
}

// JJCP 0 with buse 1 still offers the fund assessment; either one does.
TEST_F(ConfigLoader, FundAssessmentFeatureFromJjcpOrBuse) {
    struct Case {
        const char* jjcp;
        const char* buse;
        int expected;
    };
    // JJCP 2 gives the state 1, so this feature is a plain on or off and does not carry the key's
    // value.
    for (const Case& c : {Case{"0", "0", 0}, Case{"0", "1", 1}, Case{"2", "0", 1}, Case{"1", "1", 1}}) {
        Records().states.clear();
        Key("WTFUNC", "JJCP", c.jjcp);
        Key("JJCPLINK", "buse", c.buse);
        // Without the fund group the load ends after the keys, which is late enough for fund.JJCP
        // to be set.
        Host().Settings().groups["group.fund"] = FALSE; // no requests in this test
        Load();
        EXPECT_EQ(c.expected, StateOf("fund.JJCP")) << c.jjcp << " " << c.buse;
    }
}

TEST_F(ConfigLoader, FundGroupCaption) {
    Load();
    // Recorded calls are not cleared between the two loads. This first load must leave no caption
    // call behind, or the counts of exactly one below would not hold.
    EXPECT_TRUE(Records().Calls("Op79").empty());

    Key("WTCONTROL", "KFSJJQC", "1");
    Load();
    ASSERT_EQ(1u, Records().Calls("Op131.Op6").size());
    EXPECT_EQ((std::vector<std::string>{"group.fund", "开放式基金"}), Records().Calls("Op131.Op6")[0].args);
    ASSERT_EQ(1u, Records().Calls("Op131.Op7").size());
    EXPECT_EQ("1", Records().Calls("Op131.Op7")[0].args[1]);
    ASSERT_EQ(1u, Records().Calls("Op132").size());
    EXPECT_EQ("group.fund", Records().Calls("Op132")[0].args[0]);
    EXPECT_EQ("group.fund", Records().Calls("Op79")[0].args[0]);
}

// ---- The host's modes and the trading add-in ----------------------------------------------------------

TEST_F(ConfigLoader, HostModesAndTradingAddin) {
    Host().Gui().SetQueryOnlyMode(1);
    Load();
    EXPECT_EQ(1, g_QueryOnlyMode);
    EXPECT_FALSE(g_TradingAddinPresent);

    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's directory.
    fs::path home = fs::temp_directory_path() / ("orv_cfg_home_" + std::to_string(getpid()));
    fs::create_directories(home);
    // An empty file is enough: the loader only has to find the add-in by its name in the home
    // directory, and nothing in it could be loaded.
    FILE* f = fopen((home / "Tessaro.dll").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    fclose(f);
    Settings().homeDir = home.string() + "/";
    Host().Gui().SetQueryOnlyMode(0);
    Load();
    EXPECT_TRUE(g_TradingAddinPresent);
    EXPECT_EQ(0, g_QueryOnlyMode);
    fs::remove_all(home);
}

// ---- Where the load stops ------------------------------------------------------------------------------

// Without a client service only the query features are switched off; no setting changes.
TEST_F(ConfigLoader, NoClientReadsNothing) {
    // Neither value could come from this profile: JJCP is configured as 1 and no variant is set.
    // If the loader read or reset anything, 7 and 5 would be gone. The comparison of states also
    // shows that the two groups are not set on this path.
    g_JJCP = 7;
    g_FirmVariant = 5;
    Key("WTFUNC", "JJCP", "1");
    Host().SetNoClient(true);
    Load();
    EXPECT_STATES(QueryFeaturesOff(), States());
    EXPECT_EQ(7, g_JJCP);
    EXPECT_EQ(5, g_FirmVariant);
    EXPECT_TRUE(AllRequests().empty());
}

// Without the fund group in the host the load ends after Op90: no requests, no order switch-off,
// no display settings.
TEST_F(ConfigLoader, NoFundGroupEndsAfterTheKeys) {
    // A full load leaves g_showrmb at 1, so starting from 0 shows whether the display settings
    // were reached. JJCP 1 would cause a fund status request, and CXMode 1 would switch
    // fund.WT_JJZH off; both are configured so that their absence means something.
    g_showrmb = 0;
    Key("WTFUNC", "JJCP", "1");
    Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "1");
    Settings().groups["group.fund"] = FALSE;
    Load();
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_EQ(1, StateOf("fund.WT_JJZH"));
    EXPECT_EQ(0, g_showrmb);
    ASSERT_EQ(1u, Records().Calls("Op90").size());
    EXPECT_EQ("1", Records().Calls("Op90")[0].args[0]);
    EXPECT_TRUE(Records().Calls("GetLoginState").empty());
}

// CreateJob returning null: CXMode was read, but the order features stay as the keys set them and
// the display settings are not loaded.
TEST_F(ConfigLoader, NoJobEndsTheLoad) {
    g_showrmb = 0;
    Key("WTFUNC", "JJCP", "1");
    Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "TRUE");
    // The difference from a missing fund group is how far the load gets: CXMode has been read by
    // now, so g_CXMode is true, but its effect on the order features is not applied any more.
    Host().CurrentClient()->RefuseJobs(true);
    Load();
    EXPECT_TRUE(g_CXMode);
    EXPECT_EQ(1, StateOf("fund.WT_JJZH"));
    EXPECT_EQ(1, StateOf("fund.WT_YYSG"));
    EXPECT_EQ(0, g_showrmb);
    EXPECT_TRUE(AllRequests().empty());
}

TEST_F(ConfigLoader, QueryOnlyClientModeSwitchesEveryOrderFeatureOff) {
    // These keys and function 2114 switch on order features that are off by default, so that a 0
    // at the end is the work of the query-only rule. fund.WT_JJRG, fund.WT_JJSG, fund.WT_JJSH and
    // fund.WT_WTCD are in no other phase and get their state from this rule alone.
    Key("WTFUNC", "JJZNDT", "1");
    Key("WTFUNC", "JJDSDESH", "1");
    Key("WTFUNC", "JJZNDTEX", "1");
    Key("WTFUNC", "KFSJJYYRG", "1");
    Key("TOTAL", "WTGN", "1");
    Key("TOTAL", "WTGN_01", "2114");
    Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "1");
    Load();
    for (const char* id : {"fund.WT_JJRG", "fund.WT_JJSG", "fund.WT_JJSH", "fund.WT_YYRG", "fund.WT_YYSG",
                           "fund.WT_YYSH", "fund.WT_WTCD", "fund.WT_JJZH", "fund.WT_JJFHSZ", "fund.CX_JJZNDT",
                           "fund.CX_JJZNDTSH", "fund.WT_JJZNDTEX"})
        EXPECT_EQ(0, StateOf(id)) << id;
    // The plan executions are not order features of this rule.
    EXPECT_EQ(1, StateOf("fund.WT_JJZNDTZX"));
    EXPECT_EQ(1, g_showrmb);
}

// Firm variants 35 and 69: F450 = 1 in the login data switches the assessment features off.
TEST_F(ConfigLoader, LoginDataSwitchesAssessmentFeaturesOff) {
    struct Case {
        int variant;
        const char* f450;
        bool off;
        bool jjkhOff;
    };
    // The value is converted like a number, so " 1x" counts as 1, while 2 and a missing value
    // leave the features on. Variant 0 ignores the value altogether. Variant 69 switches fund.JJKH
    // off as well, which 35 does not.
    const Case cases[] = {
        {35, "1", true, false},      {69, "1", true, true},  {35, "2", false, false},
        {35, nullptr, false, false}, {0, "1", false, false}, {69, " 1x", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + (c.f450 ? c.f450 : "none"));
        Records().states.clear();
        ClientProfile().Clear();
        Variant(c.variant);
        Key("WTFUNC", "JJCP", "1");
        Key("WTFUNC", "KFSJJKH", "1");
        Key("TOTAL", "WTGN", "1");
        Key("TOTAL", "WTGN_01", "2144");
        if (c.f450)
            ClientProfile().SetValue("UID", "F450", c.f450);
        // With the fund status already stored, JJCP 1 causes no status request in this test.
        UserProfile().SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
        Load();
        int on = c.off ? 0 : 1;
        EXPECT_EQ(on, StateOf("fund.JJCP"));
        EXPECT_EQ(on, StateOf("CX_FXXXCX"));
        EXPECT_EQ(on, StateOf("fund.CX_FXXXCX"));
        // -1 is what StateOf gives for a feature that was never set: fund.JJFXJBCX appears in no
        // other phase, so it has a state only when the rule applies.
        EXPECT_EQ(c.off ? 0 : -1, StateOf("fund.JJFXJBCX"));
        EXPECT_EQ(c.jjkhOff ? 0 : 1, StateOf("fund.JJKH"));
    }
}

// ---- The risk-status requests --------------------------------------------------------------------------

TEST_F(ConfigLoader, AsksForTheMissingRiskStatuses) {
    // JJCP asks for the fund status and fxcsurl for the wealth status. Both use the same function
    // number, so they are told apart by their tag and by FIELD_KIND, which only the wealth request
    // carries. The fund request goes first.
    Key("WTFUNC", "JJCP", "1");
    Key("LCCP", "fxcsurl", "https://example.com/lc");
    Load();
    std::vector<hostsim::Request> requests = Requests(FUNC_RISK_STATUS_QUERY);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(hostsim::SendMode::Async, requests[0].mode);
    EXPECT_EQ(CFGLOAD_TAG_FUND_STATUS, requests[0].tag);
    EXPECT_EQ(&m_sink, requests[0].sink);
    EXPECT_TRUE(SameFields(requests[0], {}));
    EXPECT_EQ(hostsim::SendMode::Async, requests[1].mode);
    EXPECT_EQ(CFGLOAD_TAG_WEALTH_STATUS, requests[1].tag);
    EXPECT_TRUE(SameCalls(requests[1], {Text(FIELD_KIND, "3")}));
    // The display settings follow the requests.
    EXPECT_EQ(1, g_showrmb);
}

TEST_F(ConfigLoader, AnswersReachTheSinkWithTheirTags) {
    Server().On(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({hostsim::Row{{FIELD_RESULT_CODE, "1"}}}));
    // The other pair of triggers: GDJJFX stands in for JJCP, and firm variant 48 asks for the
    // wealth status without any fxcsurl.
    Key("WTCONTROL", "GDJJFX", "1");
    Variant(48);
    Load();
    ASSERT_EQ(2u, m_sink.received.size());
    EXPECT_EQ(CFGLOAD_TAG_FUND_STATUS, m_sink.received[0].tag);
    EXPECT_EQ(FUNC_RISK_STATUS_QUERY, m_sink.received[0].funcNo);
    EXPECT_EQ(CFGLOAD_TAG_WEALTH_STATUS, m_sink.received[1].tag);
}

TEST_F(ConfigLoader, StoredStatusesNeedNoRequest) {
    Key("WTFUNC", "JJCP", "1");
    Key("LCCP", "fxcsurl", "x");
    UserProfile().SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    Load();
    std::vector<hostsim::Request> requests = Requests(FUNC_RISK_STATUS_QUERY);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(CFGLOAD_TAG_WEALTH_STATUS, requests[0].tag);

    // The request log is not cleared, so the 1 below is still the wealth request of the first
    // load; the second load has added none.
    UserProfile().SetValue("12345678_LCCPCheckRiskFlag", "HaveLCCPCheckRiskFlag", "1");
    Load();
    EXPECT_EQ(1u, Requests(FUNC_RISK_STATUS_QUERY).size());
}

// The login state decides: above 1 the configured checks; at 1 only firm variant 6 asks for the
// fund status; below 1 nothing.
TEST_F(ConfigLoader, LoginStateDecidesWhichStatusesAreAsked) {
    struct Case {
        int variant;
        int loginState;
        const char* jjcp;
        const char* gdjjfx;
        const char* fxcsurl;
        std::vector<int> tags;
    };
    // Tag 0 is the fund status and 2 the wealth status. At state 2 JJCP or GDJJFX asks for the
    // first, fxcsurl or variant 48 for the second. At state 1 variant 6 looks at JJCP alone:
    // GDJJFX does not count there, and a configured fxcsurl brings no wealth request.
    const Case cases[] = {
        {0, 2, "1", "0", "", {0}},  {0, 2, "0", "1", "", {0}}, {0, 2, "0", "0", "u", {2}},
        {48, 2, "0", "0", "", {2}}, {0, 2, "0", "0", "", {}},  {6, 1, "1", "0", "u", {0}},
        {6, 1, "0", "1", "", {}},   {0, 1, "1", "0", "u", {}}, {6, 0, "1", "0", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " state " + std::to_string(c.loginState) + " " + c.jjcp +
                     " " + c.gdjjfx + " '" + c.fxcsurl + "'");
        // The log of requests runs on through all cases, so the position before the load marks
        // where this case's own requests begin.
        size_t before = AllRequests().size();
        ClientProfile().Clear();
        Variant(c.variant);
        Key("WTFUNC", "JJCP", c.jjcp);
        Key("WTCONTROL", "GDJJFX", c.gdjjfx);
        Key("LCCP", "fxcsurl", c.fxcsurl);
        Settings().loginState = c.loginState;
        Load();
        std::vector<int> tags;
        for (size_t i = before; i < AllRequests().size(); ++i)
            tags.push_back(AllRequests()[i].tag);
        EXPECT_EQ(c.tags, tags);
    }
    ASSERT_FALSE(Records().Calls("GetLoginState").empty());
    EXPECT_EQ((std::vector<std::string>{"1", "0", "10"}), Records().Calls("GetLoginState")[0].args);
}

// ---- Reloading ---------------------------------------------------------------------------------------

// The settings are not cleared: a key that went missing gets its default again.
TEST_F(ConfigLoader, ReloadGivesMissingKeysTheirDefaults) {
    // Each value differs from its default (1, an empty text and 1500), so the second load has to
    // write all three again to pass.
    Key("WTFUNC", "JJZH", "0");
    Key("JJCPLINK", "url", "http://a");
    Key("WTCONTROL", "TIMESTART", "900");
    Load();
    EXPECT_EQ(0, g_JJZH);
    EXPECT_STREQ("http://a", g_url);
    EXPECT_EQ(900, g_TIMESTART);
    ClientProfile().Clear();
    Load();
    EXPECT_EQ(1, g_JJZH);
    EXPECT_STREQ("", g_url);
    EXPECT_EQ(1500, g_TIMESTART);
}

// Keys are found whatever the letter case of the profile's element names.
TEST_F(ConfigLoader, KeysAreFoundIgnoringCase) {
    // The case differs at every level: loginInfo and qsid, configs, the section names, the keys
    // Timeend and BUSE, and the attribute VAL.
    ClientXml(u8R"(<ROOT><loginInfo qsid="16"/><configs><wtcontrol><Timeend VAL="1830"/></wtcontrol>
                   <jjcplink><BUSE Val="1"/></jjcplink></configs></ROOT>)");
    Load();
    EXPECT_EQ(16, g_FirmVariant);
    EXPECT_EQ(1830, g_TIMEEND);
    EXPECT_EQ(1, g_buse);
}
