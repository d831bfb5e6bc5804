// The firm variants' rules of the shared order steps, as a table.
#include "orvanta/trading/firm_variants.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the rule predicates of the order steps against a table of firm variants, then the variant
// table itself. Each row gives a variant and the answer expected from the eight predicates, so a
// rule that leaks into another variant fails as surely as one that is lost.
struct VariantCase {
    LONG variant;
    // The rows are filled by position, so this order must match both the table and the checks in
    // the loop.
    bool noFixedWindow, windowTextFromFile, twoDecimals, noCashWarning, twice, consent, refusal, plainFailure;
};

TEST(FirmVariants, PredicatesByVariant) {
    // Variants 0 and -1 expect no rule at all; 23 and 24 expect two each.
    const VariantCase cases[] = {
        {0, false, false, false, false, false, false, false, false},
        {4, false, false, false, true, false, false, false, false},
        {16, false, false, false, false, false, false, false, true},
        {18, false, false, true, false, false, false, false, false},
        {22, false, false, false, false, false, true, false, false},
        {23, true, true, false, false, false, false, false, false},
        {24, false, false, false, false, false, true, true, false},
        {37, false, false, false, false, true, false, false, false},
        {-1, false, false, false, false, false, false, false, false},
    };
    for (const VariantCase& c : cases) {
        EXPECT_EQ(SkipsFixedWindowQuestion(c.variant), c.noFixedWindow) << c.variant;
        EXPECT_EQ(TakesWindowTextFromFile(c.variant), c.windowTextFromFile) << c.variant;
        EXPECT_EQ(RewritesAmountTwoDecimals(c.variant), c.twoDecimals) << c.variant;
        EXPECT_EQ(DropsCashWarning(c.variant), c.noCashWarning) << c.variant;
        EXPECT_EQ(AsksRiskQuestionTwice(c.variant), c.twice) << c.variant;
        EXPECT_EQ(SendsRiskConsentRecord(c.variant), c.consent) << c.variant;
        EXPECT_EQ(SendsRiskRefusalRecord(c.variant), c.refusal) << c.variant;
        EXPECT_EQ(ShowsPlainFailureText(c.variant), c.plainFailure) << c.variant;
    }
}

TEST(FirmVariants, OneLinePerVariant) {
    size_t n = 0;
    const TRADING_VARIANT* all = GetTradingVariants(&n);
    std::set<LONG> seen;
    for (size_t k = 0; k < n; ++k) {
        // insert reports false for a variant already seen, so a duplicate line fails.
        EXPECT_TRUE(seen.insert(all[k].nFirmVariant).second) << all[k].nFirmVariant;
        // A line without rules would act like no line.
        EXPECT_NE(all[k].nRules, 0u) << all[k].nFirmVariant;
    }
}

} // namespace
