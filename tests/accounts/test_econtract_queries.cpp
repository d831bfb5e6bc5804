// The e-contract signing screen's modes, list queries and their answers.
#include "accounts/econtract_fixture.h"

#include "orvanta/resources/strings_accounts.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace econtracttest;

namespace {

// Both names are looked up as they stand: mode113 is compared with field 113 of the last 160
// request, cache is the name passed to GetCachedAnswer. A new entry name needs both values.
struct ModeCase {
    const char* entry;
    const char* mode113; // "<none>" when the field is absent
    const char* cache;   // the named answer the screen keeps, or null
};

} // namespace

TEST_F(EContractTest, ModesByEntryName) {
    // "DZHT" in any case of letters opens mode 1; "QZDZHT" mode 2.
    const ModeCase cases[] = {{"DZHT", "0", "HYLB"}, {"QZDZHT", "1", "QZHYLB"}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.entry);
        Answer(160, {Product("391001", "稳盈一号"), Product("391002", "稳盈二号")});
        IFeature* f = OpenScreen(0, c.entry);
        ASSERT_NE(f, nullptr);
        // The last 160 request is the one read, so the second pass judges its own screen's request
        // and not one left in the log by the first pass.
        const auto reqs = Requests(160);
        ASSERT_FALSE(reqs.empty());
        EXPECT_EQ(FieldOf(reqs.back(), 113), c.mode113);
        EXPECT_EQ(reqs.back().tag, 160);
        EXPECT_TRUE(Requests(158).empty()) << "no signed list outside variants 24 and 71";
        IKxClient* client = Host().GetClient();
        // The flag 0 only looks the answer up and leaves it kept; ReportWithTheCacheGone passes 1
        // to take it away. What comes back holds a reference, so both the answer and the client
        // are released before the screen is closed.
        IKxJob* kept = Host().GetCachedAnswer(client, c.cache, 0);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->GetRowCount(), 2);
        kept->Release();
        client->Release();
        EXPECT_EQ(List(kList1)->RowCount(), 2);
        Close(f);
        Pump();
    }
}

// Variants 12, 26 and 93 must show the same five columns in exactly this order. Variant 0 runs
// through the same loop only for its row count, since its columns are not fixed here.
TEST_F(EContractTest, ColumnSetupInDocumentRowVariants) {
    for (int variant : {12, 26, 93, 0}) {
        SCOPED_TRACE(variant);
        Answer(160, {Product("391001", "稳盈一号")});
        IFeature* f = OpenScreen(variant);
        ASSERT_NE(f, nullptr);
        const std::vector<int> columns = List(kList1)->Columns();
        if (variant != 0) {
            EXPECT_EQ(columns, (std::vector<int>{391, 392, 393, 394, 147}));
        }
        EXPECT_EQ(List(kList1)->RowCount(), 1);
        Close(f);
        Pump();
    }
}

TEST_F(EContractTest, CountLinesInSignedListVariants) {
    // Answers of 0 and 2 rows: the count line says so, the signed list is kept as "CXDZHTLS".
    for (int rows : {0, 2}) {
        SCOPED_TRACE(rows);
        std::vector<hostsim::Row> products;
        // The index makes the codes differ: 2 rows give 391000 and 391001, 0 rows leave the vector
        // empty. Rows(...)[0] turns one Product into the hostsim::Row that AnswerRows takes.
        for (int i = 0; i < rows; ++i) {
            products.push_back(Rows({Product("39100" + std::to_string(i), "稳盈")})[0]);
        }
        AnswerRows(160, products);
        // The signable list (160) and the signed list (158) get the same rows, so one number is
        // expected in both count lines and in the second list.
        AnswerRows(158, products);
        IFeature* f = OpenScreen(71);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(Requests(158).empty());
        char line[256];
        // The expected line is formatted from the same count, so with rows = 2 the number in it
        // reads 2, and an empty answer must still give a line with 0 instead of none.
        std::snprintf(line, sizeof line,
                      "您目前有%d个集合资产管理计划可以签署电子签名合同，请双击下方列表进行选择", rows);
        EXPECT_EQ(std::string(TextOf(kHint)), std::string(line));
        std::snprintf(line, sizeof line, "您目前已经签署了%d个集合资产管理计划电子签名合同!", rows);
        EXPECT_EQ(std::string(TextOf(kSignedCount)), std::string(line));
        ASSERT_NE(List(kList2), nullptr);
        EXPECT_EQ(List(kList2)->RowCount(), rows);
        Close(f);
        Pump();
    }
}

// Opening asks for each list once: the signed list of variants 24 and 71 too (it was asked both
// when the screen was made and on its first activation).
TEST_F(EContractTest, OpeningAsksForEachListOnce) {
    for (int variant : {0, 24, 71}) {
        SCOPED_TRACE(variant);
        // The request log grows over the passes, so each pass takes the counts before opening and
        // checks the difference. For variant 24 a second request for the signed list would make
        // that difference 2.
        const size_t signable = Requests(160).size();
        const size_t signedList = Requests(158).size();
        Answer(160, {Product("391001", "稳盈一号")});
        // Variant 0 gets this answer prepared too, although it must never ask for it: its expected
        // difference for 158 is 0.
        Answer(158, {Product("391001", "稳盈一号")});
        IFeature* f = OpenScreen(variant);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Requests(160).size() - signable, 1u);
        EXPECT_EQ(Requests(158).size() - signedList, variant == 0 ? 0u : 1u);
        if (variant != 0) {
            ASSERT_NE(List(kList2), nullptr);
            EXPECT_EQ(List(kList2)->RowCount(), 1);
        }
        Close(f);
        Pump();
    }
}

TEST_F(EContractTest, AgreementLineByFlag) {
    struct Case {
        const char* flag; // null: no key
        const char* text;
        bool buttons;
    };
    // The row without a key has to stay first. Nothing in the loop takes a user flag away again,
    // so after a later row the "no key" case would run with that row's flag.
    const Case cases[] = {
        {nullptr, "您好！您尚未签署电子签名约定书，请临柜签署。", false},
        {"0", "您好！您尚未签署电子签名约定书，请临柜签署。", false},
        {"1", "您好！您已经签署电子签名约定书。", true},
        {"5", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag ? c.flag : "none");
        if (c.flag) {
            UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", c.flag);
        }
        Answer(160, {});
        IFeature* f = OpenScreen(24);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::string(TextOf(kAgreement)), std::string(c.text));
        // The line stays visible even when its text is empty, as for flag "5". Only the two
        // buttons depend on the flag, and only "1" brings them up.
        EXPECT_TRUE(IsShown(kAgreement));
        EXPECT_EQ(IsShown(kSignButton), c.buttons);
        EXPECT_EQ(IsShown(kViewButton), c.buttons);
        Close(f);
        Pump();
    }
}

// Two different error replies are set so that each list has a failure of its own to show. A list
// query that fails is reported inside its list, which is why no box may appear.
TEST_F(EContractTest, FailedListAnswersGoToTheirList) {
    Server().On(160, hostsim::ErrorReply(1, -5, "服务暂停"));
    Server().On(158, hostsim::ErrorReply(1, -6, "流水暂停"));
    ASSERT_NE(OpenScreen(24), nullptr);
    EXPECT_TRUE(List(kList1)->ShowsFailure());
    EXPECT_TRUE(List(kList2)->ShowsFailure());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EContractTest, ForcedCheckCodes) {
    struct Case {
        const char* code;
        const char* text;
        const char* box; // null: no box
        bool passwordShown;
    };
    // Code 0 and code 1 end in a box, and code 2 opens the password edit and the agree button. A
    // text from the server replaces the built-in one: the first and third rows share code 0 but
    // expect different boxes. Codes that are none of the three give neither box nor password.
    const Case cases[] = {
        {"0", "", "请您先进行风险承受能力测评", false},
        {"1", "", "您无需签署《强制参与声明》", false},
        {"0", "请先测评", "请先测评", false},
        {"2", "", nullptr, true},
        // The code is read trimmed.
        {" 1", "", "您无需签署《强制参与声明》", false},
        {"abc", "", nullptr, false},
        {"", "", nullptr, false},
        {"7", "", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code '") + c.code + "'");
        Answer(160, {Product("391001", "稳盈一号")});
        // In variant 0 opening sends no 158, so this answer is first used by the check that
        // follows the picked row.
        Answer(158, {{{1223, c.code}, {149, c.text}}});
        IFeature* f = OpenScreen(0, "QZDZHT");
        ASSERT_NE(f, nullptr);
        // The box has to be announced before the row is picked, because the check and its box run
        // inside PickRow and Pump.
        if (c.box) {
            ExpectBox(std::string(c.box));
        }
        PickRow(0, kList1);
        Pump();
        const auto check = LastRequest(158);
        EXPECT_EQ(FieldOf(check, 140), "391001");
        EXPECT_EQ(check.tag, 158);
        EXPECT_EQ(IsShown(kPassword), c.passwordShown);
        EXPECT_EQ(IsShown(kAgree), c.passwordShown);
        if (c.passwordShown) {
            EXPECT_EQ(FocusId(), kPassword);
        }
        Close(f);
        Pump();
    }
}

TEST_F(EContractTest, ForcedCheckInSignedListVariantsReplacesTheSignedList) {
    UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(158, {Product("391009", "旧合同"), Product("391008", "旧合同二")});
    ASSERT_NE(OpenScreen(71, "QZDZHT"), nullptr);
    EXPECT_EQ(List(kList2)->RowCount(), 2);
    // The signed list and the forced check share request 158. Opening has already used up the
    // two-row answer, so changing it here affects only the check that the pick sends.
    Answer(158, {{{1223, "2"}, {149, ""}}});
    PickRow(0, kList1);
    Pump();
    // The check's single row lands in the signed list, which goes from 2 rows to 1. Code "2"
    // therefore opens no password edit here, though it does in variant 0.
    EXPECT_EQ(List(kList2)->RowCount(), 1);
    EXPECT_FALSE(IsShown(kPassword));
}

// A failed contract text (162) is reported in a box, unlike the list queries 160 and 158, whose
// failures stay in their lists. Without a text there is nothing to agree to, so the button stays
// hidden.
TEST_F(EContractTest, OtherFailuresInABox) {
    Answer(160, {Product("391001", "稳盈一号")});
    Server().On(162, hostsim::ErrorReply(1, -3, "合同服务不可用"));
    ASSERT_NE(OpenScreen(0), nullptr);
    ExpectBox(std::string("合同服务不可用"));
    PickRow(0, kList1);
    Pump();
    EXPECT_FALSE(IsShown(kAgree));
}

TEST_F(EContractTest, BadReportsChooseNothing) {
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(0), nullptr);
    // The report carries the row number as text. The only valid one here is "0": 5 lies past the
    // single row, and 2147483648 is one more than a 32-bit int can hold, so it must not wrap round
    // to some row.
    const char* reports[] = {"", "-1", "abc", "2147483648", "5"};
    for (const char* r : reports) {
        SCOPED_TRACE(r);
        ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kList1, reinterpret_cast<LPARAM>(r));
        Pump();
        EXPECT_TRUE(Requests(162).empty());
        EXPECT_FALSE(IsShown(kAgree));
    }
    // wParam 0 or 7 is no list's report.
    for (WPARAM w : {WPARAM(0), WPARAM(7)}) {
        // The text "0" would be a valid row, so only the wParam can be the cause of the -1.
        EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, w, reinterpret_cast<LPARAM>("0")), -1);
    }
    Pump();
    EXPECT_TRUE(Requests(162).empty());
}

TEST_F(EContractTest, ReportWithTheCacheGone) {
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(0), nullptr);
    IKxClient* client = Host().GetClient();
    // With flag 1 the host gives up its kept answer and hands it over, so the caller still has to
    // release it. The result may be null, hence the test.
    if (IKxJob* dropped = Host().GetCachedAnswer(client, "HYLB", 1)) {
        dropped->Release();
    }
    client->Release();
    // The list on screen still shows its row, but the pick needs the kept answer to find the
    // product. Without it the screen reports the loss and asks for no contract text.
    ExpectBox(std::string("JobHandler已损坏"));
    PickRow(0, kList1);
    Pump();
    EXPECT_TRUE(Requests(162).empty());
}
