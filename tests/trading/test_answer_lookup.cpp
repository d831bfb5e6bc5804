// Lookups in list answers: the account at a company, the row of a code, companies left out.
#include "trading_fixture.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/answer_lookup.h"

#include "host/protocol.h"

#include <cstring>

namespace orvtest {
namespace {

typedef CTableAnswerRows::Row R;

TEST(AccountLookup, FirstNonEmptyAccountOfTheCompany) {
    CTableAnswerRows fund({
        R{{FIELD_COMPANY_CODE, "98"}, {FIELD_FUND_ACCOUNT, "F98"}},
        R{{FIELD_COMPANY_CODE, "01"}, {FIELD_FUND_ACCOUNT, ""}},
        R{{FIELD_COMPANY_CODE, "01"}, {FIELD_FUND_ACCOUNT, "   "}},
        R{{FIELD_COMPANY_CODE, "01"}, {FIELD_FUND_ACCOUNT, "  F01 "}},
        R{{FIELD_COMPANY_CODE, "01"}, {FIELD_FUND_ACCOUNT, "F01-second"}},
        R{{FIELD_COMPANY_CODE, "02"}},
    });
    ACCOUNT_MATCH m = FindCompanyAccount(fund, ACCOUNT_FUND, "01");
    EXPECT_TRUE(m.bCompanyFound);
    EXPECT_EQ(std::string(m.strAccount), "F01");
    m = FindCompanyAccount(fund, ACCOUNT_FUND, "02");
    EXPECT_TRUE(m.bCompanyFound);
    EXPECT_EQ(std::string(m.strAccount), "");
    m = FindCompanyAccount(fund, ACCOUNT_FUND, "03");
    EXPECT_FALSE(m.bCompanyFound);
    EXPECT_FALSE(FindCompanyAccount(fund, ACCOUNT_FUND, "").bCompanyFound);
    EXPECT_FALSE(FindCompanyAccount(fund, ACCOUNT_FUND, nullptr).bCompanyFound);
    // Wealth rows carry the company in 393 and the account in 390; the fund fields mean nothing there.
    CTableAnswerRows wealth({
        R{{FIELD_COMPANY_CODE, "01"}, {FIELD_FUND_ACCOUNT, "WRONG"}},
        R{{FIELD_393, "01"}, {FIELD_390, "W01"}},
    });
    EXPECT_EQ(std::string(FindCompanyAccount(wealth, ACCOUNT_WEALTH, "01").strAccount), "W01");
    CTableAnswerRows none;
    EXPECT_FALSE(FindCompanyAccount(none, ACCOUNT_WEALTH, "01").bCompanyFound);
}

TEST(CodeLookup, RowWithTheCodeAndTheStatus) {
    CTableAnswerRows codes({
        R{{FIELD_FUND_CODE, "000001"}, {FIELD_425, "0"}},
        R{{FIELD_FUND_CODE, "000002"}, {FIELD_425, "1"}},
        R{{FIELD_FUND_CODE, "000001"}, {FIELD_425, "1"}},
        R{{FIELD_FUND_CODE, "000003"}},
    });
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000001"), 0);
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000001", FIELD_425, "1"), 2);
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000003", FIELD_425, "1"), -1);
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000003", FIELD_425, ""), 3);
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "00000"), -1); // whole codes only
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, ""), -1);
    EXPECT_EQ(FindCodeRow(codes, FIELD_ITEM_CODE, "000001"), -1);
}

class CompanyFilters : public TradingFixture {};

TEST_F(CompanyFilters, ExclusionTextOfTheConfiguredCompanies) {
    Key("CLIENTCFG", "EXCEPTLCGSDM", "000088,A1,,B22");
    LoadConfig();
    CString text = ConfiguredExclusionText();
    // Each configured company as "-%s,", empty entries left out.
    EXPECT_NE(std::string(text).find("-000088,"), std::string::npos);
    EXPECT_EQ(std::string(text).find("-,"), std::string::npos);
    for (int k = 0; k < g_EXCEPTLCGSDMCount; ++k) {
        if (g_EXCEPTLCGSDM[k][0]) {
            EXPECT_TRUE(IsExcludedCompany(g_EXCEPTLCGSDM[k])) << g_EXCEPTLCGSDM[k];
        }
    }
    EXPECT_TRUE(IsExcludedCompany("000088"));
    EXPECT_FALSE(IsExcludedCompany("00008"));
    EXPECT_FALSE(IsExcludedCompany(""));
    EXPECT_FALSE(IsExcludedCompany("000088000088000088")); // longer than any entry
}

TEST(CompanyFiltersTable, BuildsOneEntryPerCode) {
    char codes[3][16] = {};
    std::strcpy(codes[0], "01");
    std::strcpy(codes[2], "123456789012345");
    EXPECT_EQ(std::string(BuildExclusionText(codes, 3)), "-01,-123456789012345,");
    EXPECT_EQ(std::string(BuildExclusionText(codes, 0)), "");
    EXPECT_EQ(std::string(BuildExclusionText(nullptr, 3)), "");
    // An entry without a terminator is read up to its size, never past it.
    char full[2][16];
    std::memset(full, 'Z', sizeof(full));
    EXPECT_EQ(std::string(BuildExclusionText(full, 1)), "-ZZZZZZZZZZZZZZZZ,");
}

} // namespace
} // namespace orvtest
