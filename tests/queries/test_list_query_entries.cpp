// The thirty-one entries of the list query screen: each opens on the host,
// sends its own query and shows the answer with its count, colour and options,
// and stores it under its name.
#include "query_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace querytest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

// One row per entry. The function number is not a key: four entries share 2144 and two share 2240,
// told apart by field 234 or by the entry's id in field 362. For a dated row kind stays empty,
// because such a query is checked for its range and id instead.
struct EntryCase {
    const char* id;
    int func;
    bool dated;
    const char* kind;   // field 234 of the plain query
    bool ordersOption;  // list option 8
    COLORREF colour;    // after the answer
    const char* stored; // the name the answer is kept under, or ""
};

// clang-format off
const EntryCase kEntries[] = {
    {"fund.CX_DRWTCX",     2136, false, "0", true,  kRed,  "JJWTCX"},
    {"fund.CX_LSWTCX",     2128, true,  "",  true,  kRed,  ""},
    {"fund.CX_DRCJCX",     2150, false, "0", false, 0,     ""},
    {"fund.CX_LSCJCX",     2152, true,  "",  false, kRed,  ""},
    {"fund.CX_JJDMCX",     2116, false, "0", false, 0,     "JJDMCX"},
    {"fund.CX_JJGSCX",     2124, false, "0", false, 0,     "JJGSCX"},
    {"fund.CX_JJZHCX",     2126, false, "0", false, kBlue, "JJZHCX"},
    {"fund.CX_JJXSRCX",    2180, false, "0", false, 0,     "JJXSRCX"},
    {"fund.CX_WTCX",       2108, true,  "",  true,  kRed,  "JJWTCX"},
    {"fund.CX_CJCX",       2112, true,  "",  false, kRed,  ""},
    {"fund.CX_FJYDRWT",    2164, false, "0", false, kRed,  ""},
    {"fund.CX_FJYWTCX",    2162, true,  "",  false, kRed,  ""},
    {"CX_DZHTLS",          158,  false, "0", false, 0,     "CXDZHTLS"},
    {"CX_DZHTZT",          160,  false, "0", false, 0,     "CXDZHTZT"},
    {"CX_FXXXCX",          2144, false, "0", false, 0,     ""},
    {"fund.CX_FXXXCX",     2144, false, "0", false, 0,     ""},
    {"CX_TZFXXXCX",        2144, false, "6", false, 0,     ""},
    {"CX_CYBFXXXCX",       2144, false, "4", false, 0,     ""},
    {"fund.CX_FXPPJJDMCX", 2166, false, "0", false, 0,     "FXPPDMCX"},
    {"fund.CX_JJFHMXCX",   2158, true,  "",  false, 0,     ""},
    {"financ.LCFECX",      2200, false, "0", false, 0,     "LCFECX"},
    {"financ.LCDRWT",      2206, false, "0", false, kRed,  ""},
    {"financ.LCLSWT",      2202, true,  "",  false, kRed,  ""},
    {"financ.LCCJCX",      2204, true,  "",  false, kRed,  ""},
    {"financ.LCDMCX",      2208, false, "0", false, 0,     "LCDMCX"},
    {"financ.LCZHCX",      2210, false, "0", false, kBlue, "LCZHCX"},
    {"fund.CX_JJDZDCX",    2182, true,  "",  false, kRed,  ""},
    {"fund.CX_JJJGDCX",    2184, true,  "",  false, kRed,  ""},
    {"CX_QXXX",            1182, false, "0", false, 0,     ""},
    {"CX_TLHSYL",          2240, true,  "",  false, kRed,  ""},
    {"CX_TLREDSYL",        2240, true,  "",  false, kRed,  ""},
};
// clang-format on

class ListQueryEntries : public QueryScreenTest {};

// All entries are opened one after another in one loaded screen, so requests and stored names pile
// up over the loop. Each pass therefore notes the counts first and checks the growth. This also
// shows that an entry leaves nothing behind that spoils the next, such as date pickers still
// visible on a plain list.
TEST_F(ListQueryEntries, EveryEntrySendsItsQueryAndShowsTheAnswer) {
    Load();
    // Keeps a row from being dropped from the table unnoticed; a new entry needs this number
    // raised too.
    ASSERT_EQ(sizeof(kEntries) / sizeof(kEntries[0]), 31u);
    for (const EntryCase& e : kEntries) {
        SCOPED_TRACE(e.id);
        Server().On(e.func, hostsim::RowsReply(FundRows(3)));
        // Taken before opening because of the shared functions: when fund.CX_FXXXCX opens,
        // CX_FXXXCX has already sent one 2144, so the total must go from 1 to 2.
        const size_t sent = CountOf(e.func);
        const size_t stored = StoredNames().size();

        ASSERT_NE(Open(e.id), nullptr);
        const std::vector<hostsim::Request> requests = Requests(e.func);
        // An assertion that ends the test, since the next line takes the last request and needs
        // one to exist.
        ASSERT_EQ(requests.size(), sent + 1) << "one query at opening";
        const hostsim::Request& r = requests.back();
        EXPECT_EQ(r.tag, e.func);
        EXPECT_EQ(r.mode, hostsim::SendMode::Window);
        if (e.dated) {
            // Eight days back to yesterday on the terminal's clock (2026-01-05 09:30).
            EXPECT_TRUE(SameFields(
                r, {Text(126, "20251228"), Text(127, "20260104"), Text(362, std::string("PC.") + e.id)}));
            EXPECT_EQ(TextOf(kRefresh), "查 询");
            EXPECT_TRUE(IsShown(kStartDate) && IsShown(kEndDate) && IsShown(kStartLabel) &&
                        IsShown(kEndLabel));
        } else {
            EXPECT_TRUE(SameFields(r, {Text(132, "-1"), Text(113, "-1"), Text(234, e.kind)}));
            EXPECT_EQ(TextOf(kRefresh), "刷 新");
            EXPECT_FALSE(IsShown(kStartDate) || IsShown(kEndDate) || IsShown(kStartLabel));
        }

        hostsim::ListControl* list = List(kListId);
        ASSERT_NE(list, nullptr);
        // Compared as a whole, so an extra option fails as well: 14 for the order lists marked in
        // the table, 6 for the others.
        EXPECT_EQ(list->Options(), 2 | 4 | (e.ordersOption ? 8 : 0));
        EXPECT_EQ(list->Color(), e.colour);
        EXPECT_EQ(list->ShownRows().size(), 3u);
        EXPECT_EQ(TextOf(kCount), "共3条");
        EXPECT_TRUE(IsShown(kCount) && IsShown(kRefresh) && IsShown(kExport));
        EXPECT_TRUE(IsEnabled(kRefresh) && IsEnabled(kExport));
        EXPECT_FALSE(Host().IsBusy());

        const std::vector<std::string> names = StoredNames();
        // An empty name means that nothing may be stored. Otherwise exactly one name is added at
        // the end, even if it was stored before: fund.CX_DRWTCX and fund.CX_WTCX both use JJWTCX.
        if (*e.stored) {
            ASSERT_EQ(names.size(), stored + 1);
            EXPECT_EQ(names.back(), e.stored);
        } else {
            EXPECT_EQ(names.size(), stored);
        }
    }
    // Checked once after the loop, so it covers the openings of the whole table.
    EXPECT_TRUE(Boxes().empty());
}

// The missing button does not stop the query at opening, so both lists still show their count. The
// account list, opened last, shows that the variant does not hide the button everywhere.
TEST_F(ListQueryEntries, FirmVariant22HasNoRefreshOnTheCodeAndCompanyLists) {
    Variant(22);
    Load();
    Server().On(2116, hostsim::RowsReply(FundRows(2)));
    Server().On(2124, hostsim::RowsReply(FundRows(2)));
    Server().On(2126, hostsim::RowsReply(FundRows(2)));
    for (const char* id : {"fund.CX_JJDMCX", "fund.CX_JJGSCX"}) {
        SCOPED_TRACE(id);
        ASSERT_NE(Open(id), nullptr);
        EXPECT_FALSE(IsShown(kRefresh));
        EXPECT_EQ(TextOf(kCount), "共2条");
    }
    // Their refresh does nothing either: an account change on the active company list asks nothing.
    Host().SendAccountChanged();
    // Gives a wrongly sent query the chance to go out before the counts are read. The 1 expected
    // for each function is the query of its own opening.
    Pump();
    EXPECT_EQ(CountOf(2116), 1u);
    EXPECT_EQ(CountOf(2124), 1u);

    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    EXPECT_TRUE(IsShown(kRefresh));
}

// Firm-specific settings of the list: option 8 on the code lists (32), the contract column (12),
// the marks of the wealth-order lists (71).
struct VariantCase {
    int variant;
    const char* id;
    int func;
    UINT message; // the command the list gets, 0: option 8 only
    // Tells apart commands that share a message: the column number 395 for TLM_SETCOLUMN, 142 or
    // 143 for TLM_MSG8026. Not read when message is 0.
    WPARAM wParam;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter; without it a failure
// would print the struct's raw bytes.
void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.variant << " " << c.id;
}

class ListQueryVariants : public QueryScreenTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ListQueryVariants, TheListGetsTheFirmsSettings) {
    const VariantCase& c = GetParam();
    Variant(c.variant);
    Load();
    Server().On(c.func, hostsim::RowsReply(FundRows(1)));
    ASSERT_NE(Open(c.id), nullptr);
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    // The three lists of variant 32 have no option 8 in kEntries, where they are expected to have
    // 6. Here 14 is expected, and there is no command to look for.
    if (c.message == 0) {
        EXPECT_EQ(list->Options(), 2 | 4 | 8);
        return;
    }
    int seen = 0;
    // The same message may also be sent with other wParam values, which are passed over. A match
    // must carry the right value each time, but may come more than once, hence the check for at
    // least one.
    for (const hostsim::ListCommand& cmd : ListCommands(c.message)) {
        if (cmd.wParam == c.wParam) {
            ++seen;
            // The value of TLM_SETCOLUMN is compared as text, that of the other message as a
            // number in lParam.
            if (c.message == TLM_SETCOLUMN) {
                EXPECT_EQ(cmd.lText, "1");
            } else {
                EXPECT_EQ(cmd.lParam, 1);
            }
        }
    }
    EXPECT_GE(seen, 1);
    EXPECT_EQ(list->ShownRows().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Firms, ListQueryVariants,
                         ::testing::Values(VariantCase{32, "fund.CX_JJDMCX", 2116, 0, 0},
                                           VariantCase{32, "fund.CX_JJGSCX", 2124, 0, 0},
                                           VariantCase{32, "fund.CX_FXPPJJDMCX", 2166, 0, 0},
                                           VariantCase{12, "CX_DZHTZT", 160, TLM_SETCOLUMN, 395},
                                           VariantCase{71, "financ.LCDRWT", 2206, TLM_MSG8026, 143},
                                           VariantCase{71, "financ.LCLSWT", 2202, TLM_MSG8026, 142},
                                           VariantCase{71, "financ.LCCJCX", 2204, TLM_MSG8026, 142}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                             // The id alone would not do as a test name, because GoogleTest does
                             // not accept a dot there. Dots and underscores become x, so variant
                             // 71 with financ.LCDRWT gives Variant71_financxLCDRWT. Variant and id
                             // together must stay unique in the table.
                             std::string name = "Variant" + std::to_string(info.param.variant) + "_";
                             for (const char* p = info.param.id; *p; ++p) {
                                 name += (*p == '.' || *p == '_') ? 'x' : *p;
                             }
                             return name;
                         });

} // namespace
} // namespace querytest
