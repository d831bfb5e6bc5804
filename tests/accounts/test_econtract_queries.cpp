// The e-contract signing screen's modes, list queries and their answers.
#include "accounts/econtract_fixture.h"

#include <gtest/gtest.h>

using namespace econtracttest;

TEST_F(EContractTest, SignEntryQueriesWithModeZero) {
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(0, "DZHT"), nullptr);
    auto reqs = Requests(160);
    ASSERT_FALSE(reqs.empty());
    EXPECT_EQ(FieldOf(reqs.back(), 113), "0");
    EXPECT_EQ(reqs.back().tag, 160);
    ASSERT_NE(List(kList1), nullptr);
    EXPECT_EQ(List(kList1)->RowCount(), 1);
}
