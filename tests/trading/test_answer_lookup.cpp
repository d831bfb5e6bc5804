// Lookups in list answers: the account at a company, the row of a code, companies left out.
#include "trading_fixture.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"

#include "host/ikxclient.h"
#include "hostsim/sim_host.h"

#include "host/protocol.h"

#include <cstring>
#include <string>
#include <vector>

namespace orvtest {
namespace {

// Checks lookups over rows of field/value pairs, mostly built in memory. The first tests pin what
// the account and code searches return when a row is blank, lacks a field or is not there. The
// company filter is tested twice, from a loaded configuration key and straight from a character
// table. The last test walks the same rows through a host job and through memory in step and holds
// the quick field comparison to the result of a full read.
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
    // Four rows belong to "01". The empty and the all-blank account are passed over, "  F01 " is
    // taken with its blanks trimmed, and "F01-second" comes too late.
    ACCOUNT_MATCH m = FindCompanyAccount(fund, ACCOUNT_FUND, "01");
    EXPECT_TRUE(m.bCompanyFound);
    EXPECT_EQ(std::string(m.strAccount), "F01");
    m = FindCompanyAccount(fund, ACCOUNT_FUND, "02");
    // A company whose row has no account field still counts as found. Callers can thus tell "no
    // account there" from "03" below, which has no row.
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
    // Row 0 has the code but status "0", so the search goes on to row 2. Code and status must
    // match in the same row.
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000001", FIELD_425, "1"), 2);
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000003", FIELD_425, "1"), -1);
    // A missing field compares as empty text: row 3 has no 425, so it fails against "1" above and
    // matches "" here.
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "000003", FIELD_425, ""), 3);
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, "00000"), -1); // whole codes only
    EXPECT_EQ(FindCodeRow(codes, FIELD_FUND_CODE, ""), -1);
    // Only the named field is searched, so a code held in another field of the row is not found.
    EXPECT_EQ(FindCodeRow(codes, FIELD_ITEM_CODE, "000001"), -1);
}

class CompanyFilters : public TradingFixture {};

TEST_F(CompanyFilters, ExclusionTextOfTheConfiguredCompanies) {
    // The key must be set before LoadConfig, which fills the table read below. The doubled comma
    // gives an empty entry in the middle of the list.
    Key("CLIENTCFG", "EXCEPTLCGSDM", "000088,A1,,B22");
    LoadConfig();
    CString text = ConfiguredExclusionText();
    // Each configured company as "-%s,", empty entries left out.
    EXPECT_NE(std::string(text).find("-000088,"), std::string::npos);
    EXPECT_EQ(std::string(text).find("-,"), std::string::npos);
    for (int k = 0; k < g_EXCEPTLCGSDMCount; ++k) {
        // Empty slots are skipped because an empty code never counts as excluded, as asserted
        // further down.
        if (g_EXCEPTLCGSDM[k][0]) {
            EXPECT_TRUE(IsExcludedCompany(g_EXCEPTLCGSDM[k])) << g_EXCEPTLCGSDM[k];
        }
    }
    EXPECT_TRUE(IsExcludedCompany("000088"));
    // A prefix of a configured code is no match; the comparison takes the whole code.
    EXPECT_FALSE(IsExcludedCompany("00008"));
    EXPECT_FALSE(IsExcludedCompany(""));
    EXPECT_FALSE(IsExcludedCompany("000088000088000088")); // longer than any entry
}

TEST(CompanyFiltersTable, BuildsOneEntryPerCode) {
    char codes[3][16] = {};
    std::strcpy(codes[0], "01");
    // Fifteen characters and the terminator fill the 16-byte entry exactly. Entry 1 stays empty
    // and leaves no "-," in the text.
    std::strcpy(codes[2], "123456789012345");
    EXPECT_EQ(std::string(BuildExclusionText(codes, 3)), "-01,-123456789012345,");
    EXPECT_EQ(std::string(BuildExclusionText(codes, 0)), "");
    EXPECT_EQ(std::string(BuildExclusionText(nullptr, 3)), "");
    // An entry without a terminator is read up to its size, never past it.
    char full[2][16];
    // Both entries are filled, so a read running past the first would go on into the second and
    // give more than 16 letters.
    std::memset(full, 'Z', sizeof(full));
    EXPECT_EQ(std::string(BuildExclusionText(full, 1)), "-ZZZZZZZZZZZZZZZZ,");
}

// The quick field tests of the row walks give what reading the field whole and comparing gives: on
// the host's answer job and on rows in memory, for fields shorter, longer and as long as the text,
// fields past the stack buffer, a field cut on a two-byte character and a missing field.
TEST(FieldTests, AgreeWithReadingTheFieldWhole) {
    const std::string longCode(300, '7');
    const std::string cutOnCharacter = std::string(30, 'a') + "\xD6\xD0"; // ReadFieldGbk(31): 30 'a'
    const std::string cutPlain = std::string(31, 'b') + "c";              // ReadFieldGbk(31): 31 'b'
    const std::vector<std::string> fields = {"000001", "0000012",      "00000", "",
                                             longCode, cutOnCharacter, cutPlain};
    // Holds both the cut and the uncut forms: with size 31, the field of 31 'b' and a 'c' must
    // match the 31 'b' and not its own full text.
    const std::vector<std::string> texts = {"000001",
                                            "00000",
                                            "",
                                            "0000012",
                                            longCode,
                                            std::string(30, 'a'),
                                            cutOnCharacter,
                                            std::string(31, 'b'),
                                            cutPlain,
                                            std::string(29, 'a')};
    std::vector<hostsim::Row> rows;
    std::vector<CTableAnswerRows::Row> table;
    for (const std::string& f : fields) {
        rows.push_back(hostsim::Row{{FIELD_FUND_CODE, f}});
        table.push_back({{FIELD_FUND_CODE, f}});
    }
    // The missing-field case. With the seven values above it makes eight rows, added to both lists
    // in the same order so that they can be walked together.
    rows.push_back(hostsim::Row{{FIELD_FUND_NAME, "no code"}});
    table.push_back({{FIELD_FUND_NAME, "no code"}});

    hostsim::SimHost host;
    host.Server().On(2116, hostsim::RowsReply(rows));
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(2116);
    job->Send(nullptr, 0, 0, 0);
    // The answer has to be in before the job's rows are walked.
    job->Wait(10000, 1);
    CJobAnswerRows onJob(job);
    CTableAnswerRows inMemory(table);
    int row = 0;
    // Stops when either source runs out; the row count after the loop shows whether the walk ended
    // early.
    for (BOOL a = onJob.FirstRow(), b = inMemory.FirstRow(); a && b;
         a = onJob.NextRow(), b = inMemory.NextRow(), ++row) {
        for (const std::string& t : texts) {
            SCOPED_TRACE("row " + std::to_string(row) + ", text of " + std::to_string(t.size()) + " bytes");
            EXPECT_EQ(onJob.FieldIs(FIELD_FUND_CODE, t.c_str()), onJob.Field(FIELD_FUND_CODE) == t.c_str());
            EXPECT_EQ(inMemory.FieldIs(FIELD_FUND_CODE, t.c_str()),
                      inMemory.Field(FIELD_FUND_CODE) == t.c_str());
            // The expected side is the full read itself, so each pair of field and text is covered
            // without a table of results.
            EXPECT_EQ(FieldReadsAsGbk(job, FIELD_FUND_CODE, 31, t.c_str()),
                      ReadFieldGbk(job, FIELD_FUND_CODE, 31) == t.c_str());
            // With size 8 the six- and seven-digit codes are read whole, while the 300-digit one
            // is cut and equals none of the texts.
            EXPECT_EQ(FieldReadsAsGbk(job, FIELD_FUND_CODE, 8, t.c_str()),
                      ReadFieldGbk(job, FIELD_FUND_CODE, 8) == t.c_str());
        }
        // A null text is treated as empty, so it matches just the fields that read as empty.
        EXPECT_EQ(onJob.FieldIs(FIELD_FUND_CODE, nullptr), onJob.Field(FIELD_FUND_CODE).IsEmpty());
        EXPECT_EQ(std::string(onJob.Field(FIELD_FUND_CODE)), std::string(inMemory.Field(FIELD_FUND_CODE)));
    }
    EXPECT_EQ(row, static_cast<int>(rows.size()));
    // Released only after the walk, since onJob and the field reads work on this job.
    job->Release();
    client->Release();
}

} // namespace
} // namespace orvtest
