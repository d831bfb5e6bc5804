// The bank-wealth, OTC and cash-product list screen's 41 names (and one outside the table) in the
// firm variants that change them: the function each queries, whether it runs over the date range,
// and the whole request, fields, order and kinds.
#include "bank_list_fixture.h"

#include "win/debug_output.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace banklisttest {
namespace {

using hostsim::FieldValue;
using orvtest::SameCalls;
using orvtest::Text;

// An extra field and the variants it is sent in (empty: every variant).
struct Extra {
    std::set<int> variants;
    // Appended after the base fields of the request, even where it repeats one of their ids.
    FieldValue field;
};

// The last value marks a kind that is dated in variants 38 and 52 and plain elsewhere, so the test
// has to resolve it against the variant of the run.
enum Dated { kPlain, kDated, kDatedIn38And52 };

// One row of the table. altFunc replaces func in altVariant alone; an altVariant of 0 means that
// no variant changes the function, and a func of 0 that opening the kind must send nothing.
struct KindCase {
    const char* id;
    int func;
    int altVariant;
    int altFunc;
    Dated dated;
    std::vector<Extra> extras;
};

// The kind of a value belongs to the expectation: field 397 is the integer 4 in variants 56 and
// 73, but the text "4" for CX_YHLCWTCX in variant 39.
FieldValue Int(int id, long long value) {
    return hostsim::Int(id, value);
}

// clang-format off
const std::vector<KindCase>& Kinds() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<KindCase> kinds = {
        {"OTC.YYWTCXTRD",   2632, 0, 0, kDated, {}},
        {"OTC.SSRGDRWTCX",  2206, 0, 0, kPlain, {{{37}, Text(113, "")}, {{37}, Text(234, "0")}, {{56, 73}, Int(397, 4)}}},
        {"OTC.SSRGLSWTCX",  2202, 52, 2268, kDated, {{{56, 73}, Int(397, 4)}}},
        {"OTC.LSJGLSCX",    2264, 0, 0, kDated, {}},
        {"CX_YHLCLSCJCX",   2264, 51, 2322, kDated, {{{}, Int(113, 1)}}},
        {"OTC.LSJYWTCX",    2260, 0, 0, kDated, {}},
        {"CX_YHLCWTCX",     2260, 0, 0, kPlain, {{{}, Int(113, 0)}, {{39}, Text(397, "4")}}},
        {"CX_YHLCLSWTCX",   2260, 51, 2324, kDated, {{{}, Int(113, 1)}}},
        {"OTC.LSCJCX",      2204, 0, 0, kDated, {{{56, 73}, Int(397, 4)}}},
        {"CX_YHLCCJCX",     2264, 0, 0, kPlain, {{{}, Int(113, 0)}}},
        {"CX_YHLCFECX",     2258, 0, 0, kPlain, {}},
        {"CX_YHLCDMCX",     2256, 0, 0, kPlain, {}},
        {"CX_YHLCCPDZXYCX", 2326, 0, 0, kDated, {}},
        {"CX_YHLCZJFELSCX", 2270, 52, 2254, kDated, {}},
        {"OTC.LCZHCX",      2210, 36, 2304, kPlain, {{{56, 73}, Int(397, 4)}}},
        {"fund_XJBWTCX",    2108, 0, 0, kDated, {{{52}, Int(397, 2)}}},
        {"fund_XJBCJCX",    2112, 0, 0, kDated, {{{52}, Int(397, 2)}}},
        {"fund_XJBDMCX",    2116, 0, 0, kPlain, {{{52}, Int(397, 2)}}},
        {"fund_XJBGSCX",    2124, 0, 0, kPlain, {{{52}, Int(397, 2)}}},
        {"fund_XJBZHCX",    2126, 0, 0, kPlain, {{{52}, Int(397, 2)}}},
        {"OTC.FECXTRD",     2606, 0, 0, kPlain, {}},
        {"OTC.DRWTCXTRD",   2616, 0, 0, kPlain, {}},
        {"OTC.ZRDRWTCXTRD", 2638, 0, 0, kPlain, {}},
        {"OTC.ZRLSWTCXTRD", 2642, 0, 0, kDated, {}},
        {"OTC.ZRDRCJCXTRD", 2644, 0, 0, kPlain, {}},
        {"OTC.ZRLSCJCXTRD", 2646, 0, 0, kDated, {}},
        {"OTC.DRCJCXTRD",   2618, 0, 0, kPlain, {}},
        {"OTC.LSWTCXTRD",   2620, 0, 0, kDated, {}},
        {"OTC.LSCJCXTRD",   2622, 0, 0, kDated, {}},
        {"CX_FXPGJGCX",     2178, 0, 0, kPlain, {}},
        {"OTC.HQCXTRD",     2608, 0, 0, kPlain, {}},
        {"OTC.ZZCCXTRD",    0, 0, 0, kPlain, {}},
        {"OTC.DZHTEXLSTRD", 2614, 0, 0, kPlain, {}},
        {"OTC.OTCZHXXCX",   2636, 0, 0, kPlain, {}},
        {"OTC.DZHTEXZTTRD", 2610, 0, 0, kPlain, {}},
        {"OTC.OTCZJXXCX",   2640, 0, 0, kDatedIn38And52, {}},
        {"OTC.HQZRDMCXTRD", 2604, 0, 0, kPlain, {{{}, Text(113, "")}}},
        {"OTC.LSCPCXTRD",   2604, 0, 0, kPlain, {{{}, Text(113, "2")}}},
        {"OTC.YSCPCXTRD",   2604, 0, 0, kPlain, {{{}, Text(113, "3")}}},
        {"OTC.OTCKSHMXCX",  2630, 0, 0, kPlain, {{{}, Text(113, "")}}},
        {"OTC.CPDQRCX",     2284, 0, 0, kPlain, {}},
        {kUnknownName,      0, 0, 0, kPlain, {}},
        {"cx_yhlcfecx",     2258, 0, 0, kPlain, {}},
    };
    return kinds;
}
// clang-format on

class BankListKinds : public BankListTest, public ::testing::WithParamInterface<int> {};

// Each run covers one variant: the configuration is loaded once and the kinds are opened in turn
// on the same host, so the request log grows from row to row and is compared with its size before
// each opening.
TEST_P(BankListKinds, EveryNameQueriesItsFunctionWithItsFields) {
    const int variant = GetParam();
    Variant(variant);
    Load();
    // 41 names of the table, one outside it and one in small letters.
    ASSERT_EQ(Kinds().size(), 43u);
    for (const KindCase& k : Kinds()) {
        SCOPED_TRACE(k.id);
        // The check against 0 is needed because 0 is also a variant of the suite: without it, rows
        // with no alternative would match there and take altFunc 0. OTC.LCZHCX gives 2304 in
        // variant 36 and 2210 in the others.
        const int func = k.altVariant != 0 && k.altVariant == variant ? k.altFunc : k.func;
        const bool dated = k.dated == kDated ||
                           (k.dated == kDatedIn38And52 && (variant == 38 || variant == 52)) || func == 2202 ||
                           func == 2204;
        std::vector<FieldValue> expected;
        if (dated) {
            expected = {Text(126, "20251228"), Text(127, "20260104")};
        } else {
            expected = {Text(132, "-1"), Text(113, "-1"), Text(234, "0")};
        }
        // Extras add to the base fields and replace none. In variant 39 CX_YHLCWTCX expects 132,
        // 113 and 234, then 113 once more as the integer 0, then 397 as text.
        for (const Extra& e : k.extras) {
            if (e.variants.empty() || e.variants.count(variant)) {
                expected.push_back(e.field);
            }
        }
        // Taken over the requests of all functions, so a stray query under another function fails
        // the row too.
        const size_t before = AllRequests().size();
        ASSERT_NE(Open(k.id), nullptr);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->m_nFuncNo, func);
        EXPECT_EQ(IsShown(querytest::kStartDate), dated);
        EXPECT_TRUE(TextOf(querytest::kRefresh) == (dated ? "查 询" : "刷 新"));
        // Reached by OTC.ZZCCXTRD, which the table lists with function 0, and by the unknown name.
        // Leaving here skips the checks that need an answer.
        if (func == 0) {
            // No request goes out under function 0; the list stays empty.
            EXPECT_EQ(AllRequests().size(), before);
            EXPECT_TRUE(List(querytest::kListId)->ShownRows().empty());
            continue;
        }
        ASSERT_EQ(AllRequests().size(), before + 1) << "one query at opening";
        const hostsim::Request& r = AllRequests().back();
        EXPECT_EQ(r.funcNo, func);
        EXPECT_EQ(r.tag, func);
        EXPECT_TRUE(SameCalls(r, expected));
        EXPECT_EQ(List(querytest::kListId)->ShownRows().size(), 2u);
        EXPECT_TRUE(TextOf(querytest::kCount) == "共2条");
    }
    EXPECT_TRUE(Boxes().empty());
}

// Variants 36, 51 and 52 switch functions, 37, 39, 52, 56 and 73 add fields, and 38 and 52 date
// one more kind. No row names 0, 25 or 61, so these expect the unmodified table.
INSTANTIATE_TEST_SUITE_P(Variants, BankListKinds,
                         ::testing::Values(0, 25, 36, 37, 38, 39, 51, 52, 56, 61, 73),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Variant" + std::to_string(info.param);
                         });

class BankListUnknownName : public BankListTest {};

TEST_F(BankListUnknownName, LeavesATraceLineAndSendsNothing) {
    Load();
    // Drops what loading wrote, so the name found below comes from the opening.
    debugsink::Clear();
    ASSERT_NE(Open(kUnknownName), nullptr);
    EXPECT_NE(debugsink::Text().find(kUnknownName), std::string::npos);
    // Looks for function 0 instead of an empty log, because loading the configuration may send
    // requests of its own.
    for (const hostsim::Request& r : AllRequests()) {
        EXPECT_NE(r.funcNo, 0);
    }
    // Refresh and activation send nothing either.
    Click(querytest::kRefresh);
    ASSERT_NE(Open(kUnknownName), nullptr);
    for (const hostsim::Request& r : AllRequests()) {
        EXPECT_NE(r.funcNo, 0);
    }
}

} // namespace
} // namespace banklisttest
