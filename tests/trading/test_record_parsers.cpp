// The small parsers of answer texts: exchange accounts, plan records, agreement texts and bounded
// GBK field reads.
#include "trading_fixture.h"

#include "orvanta/trading/agreement_text.h"
#include "orvanta/trading/exchange_accounts.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/plan_record.h"

namespace orvtest {
namespace {

TEST(ExchangeAccounts, ItemsUpToTheFirstEmptyOne) {
    std::vector<EXCHANGE_ACCOUNT> a = ParseExchangeAccounts("A123@12,B456@34,,C789@56");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(std::string(a[0].strAccount), "A123");
    EXPECT_EQ(a[0].nSeat, 12);
    EXPECT_EQ(std::string(a[1].strAccount), "B456");
    EXPECT_EQ(a[1].nSeat, 34);
    EXPECT_TRUE(a[1].bSeatValid);

    // An item whose seat cannot be used is still listed, only with bSeatValid false. Here the seat
    // is absent, empty, not numeric or eleven digits long, and the text after the @ stays readable
    // in strSeat.
    a = ParseExchangeAccounts("NOSEAT,X@,Y@abc,Z@12345678901");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(std::string(a[0].strAccount), "NOSEAT");
    EXPECT_FALSE(a[0].bSeatValid);
    EXPECT_FALSE(a[1].bSeatValid);
    EXPECT_FALSE(a[2].bSeatValid);
    EXPECT_EQ(std::string(a[2].strSeat), "abc");
    EXPECT_FALSE(a[3].bSeatValid); // too long to be a number
    EXPECT_EQ(a[3].nSeat, 0);

    EXPECT_TRUE(ParseExchangeAccounts("").empty());
    // The leading comma makes the first item empty, so the list ends before A@1 is reached.
    EXPECT_TRUE(ParseExchangeAccounts(",A@1").empty());
    EXPECT_TRUE(ParseExchangeAccounts(nullptr).empty());
    // An overlong account is cut to 31 bytes on a character boundary.
    std::string longGbk = "A";
    for (int k = 0; k < 20; ++k)
        longGbk += "\xB0\xA1";
    // The account is 1 + 20 * 2 = 41 bytes. The letter and fifteen two-byte characters fill
    // exactly 1 + 30 = 31, so no half character is left at the cut.
    a = ParseExchangeAccounts((longGbk + "@1").c_str());
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].strAccount.GetLength(), 31);
}

TEST(PlanRecord, ReadsAndWritesTheElevenFields) {
    PLAN_RECORD r;
    ASSERT_EQ(ParsePlanRecord("1;15;500.00;20271231;3;2;;0;x;y;z;", r), PLAN_RECORD_OK);
    EXPECT_EQ(r.nDay, 15);
    EXPECT_EQ(std::string(r.strAmount), "500.00");
    EXPECT_EQ(std::string(r.strEndDate), "20271231");
    EXPECT_EQ(r.nPriority, 3);
    EXPECT_EQ(r.nEndCondition, 2);
    EXPECT_EQ(std::string(r.strExtra[2]), "z");
    EXPECT_EQ(std::string(FormatPlanRecord(r)), "1;15;500.00;20271231;3;2;;0;x;y;z;");

    // The extra fields may be missing; the end date may be empty.
    ASSERT_EQ(ParsePlanRecord("1;1;100;;10;1;5000;1;", r), PLAN_RECORD_OK);
    EXPECT_EQ(std::string(r.strTotal), "5000");
    // Formatting writes eleven fields, each closed by a semicolon, so the eight fields read above
    // come back with three empty ones added.
    EXPECT_EQ(std::string(FormatPlanRecord(r)), "1;1;100;;10;1;5000;1;;;;");

    // Each row breaks one rule in an otherwise plausible record. The eighth field takes 0 or 1, so
    // 2 is refused, and 99999999999 does not fit a 32-bit day.
    const std::pair<const char*, PlanRecordResult> bad[] = {
        {"", PLAN_RECORD_EMPTY},
        {"1;2;3", PLAN_RECORD_SHORT},
        {"1;15;500;20271231;11;2;;0;", PLAN_RECORD_BAD_FIELD}, // priority 1..10
        {"1;15;500;20271231;0;2;;0;", PLAN_RECORD_BAD_FIELD},
        {"1;15;500;20271231;3;3;;0;", PLAN_RECORD_BAD_FIELD}, // end condition 1 or 2
        {"1;15;500;20270230;3;2;;0;", PLAN_RECORD_BAD_FIELD}, // no such day
        {"1;-5;500;;3;2;;0;", PLAN_RECORD_BAD_FIELD},
        {"1;15;500;;3;2;;2;", PLAN_RECORD_BAD_FIELD},
        {"1;99999999999;500;;3;2;;0;", PLAN_RECORD_BAD_FIELD},
    };
    for (const auto& b : bad)
        EXPECT_EQ(ParsePlanRecord(b.first, r), b.second) << b.first;
    EXPECT_EQ(ParsePlanRecord(nullptr, r), PLAN_RECORD_EMPTY);
    // Texts are kept whole, however long.
    std::string amount(500, '9');
    ASSERT_EQ(ParsePlanRecord(("1;1;" + amount + ";;1;1;;0;").c_str(), r), PLAN_RECORD_OK);
    EXPECT_EQ(r.strAmount.GetLength(), 500);
}

TEST(AgreementText, FlagAndText) {
    AGREEMENT_TEXT a = ParseAgreementText("1@协议@正文");
    EXPECT_TRUE(a.bAsNotice);
    // Only the first @ separates the flag from the text; a later one belongs to the agreement.
    EXPECT_EQ(Utf8(a.strAgreement), u8"协议@正文");
    EXPECT_FALSE(ParseAgreementText("0@x").bAsNotice);
    EXPECT_FALSE(ParseAgreementText("0000000001@x").bAsNotice); // more than nine characters
    EXPECT_TRUE(ParseAgreementText("000000001@x").bAsNotice);
    // The whole part before the @ has to be a number; a leading 1 is not enough.
    EXPECT_FALSE(ParseAgreementText("1x@x").bAsNotice);
    EXPECT_FALSE(ParseAgreementText("@x").bAsNotice);
    // Without an @ the whole input is the flag and the agreement stays empty.
    a = ParseAgreementText("1");
    EXPECT_TRUE(a.bAsNotice);
    EXPECT_TRUE(a.strAgreement.IsEmpty());
    EXPECT_FALSE(ParseAgreementText(nullptr).bAsNotice);
}

class GbkFields : public TradingFixture {};

TEST_F(GbkFields, BoundedReadsNeverSplitACharacter) {
    // Three bytes would end on the lead byte 0xB0, so the cut steps back to two. With four, the
    // character fits whole.
    EXPECT_EQ(std::string(CutGbk("AB\xB0\xA1\xB0\xA1", 3)), "AB");
    EXPECT_EQ(std::string(CutGbk("AB\xB0\xA1\xB0\xA1", 4)), "AB\xB0\xA1");
    EXPECT_EQ(std::string(CutGbk("ABC", 3)), "ABC");
    EXPECT_EQ(std::string(CutGbk("ABC", 0)), "");
    EXPECT_EQ(std::string(CutGbk("A\xB0", 5)), "A\xB0"); // a lone lead byte at the end stays as it was
    EXPECT_EQ(std::string(CutGbk(nullptr, 5)), "");
    std::string text = "X";
    for (int k = 0; k < 3000; ++k)
        text += "\xD6\xD0";
    IKxJob* job = MakeAnswer(2110, {hostsim::Row{{149, text}}});
    job->FirstRow();
    job->NextRow();
    // The field holds 1 + 3000 * 2 = 6001 bytes. An odd limit such as 511 = 1 + 255 * 2 ends
    // between characters, while 510 below would split one and gives 509. A limit of 6143 is beyond
    // the end and returns everything.
    CString cut = ReadFieldGbk(job, 149, 511);
    EXPECT_EQ(cut.GetLength(), 511);
    EXPECT_EQ(std::string(cut), text.substr(0, 511));
    EXPECT_EQ(ReadFieldGbk(job, 149, 6143).GetLength(), 6001);
    cut = ReadFieldGbk(job, 149, 510);
    EXPECT_EQ(cut.GetLength(), 509);
    // A field the row does not have and a null job both read as empty text.
    EXPECT_EQ(std::string(ReadFieldGbk(job, 999, 32)), "");
    EXPECT_EQ(std::string(ReadFieldGbk(nullptr, 149, 32)), "");
    job->Release();
}

} // namespace
} // namespace orvtest
