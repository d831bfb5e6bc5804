// The gate's account-opening stage (1) on the simulated host: the redirects, the assessment
// rules, the investor-rights notices of firm variants 40 and 14, and the opening disclosure.
#include "compliance/gate_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/gate_opening_texts.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/support/string_table.h"

#include "win/clock.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gatetest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

// The customer placeholder stands in the text twice, so a fill that stopped at its first
// occurrence would fail the disclosure tests. The text ends in a line break, so the date line
// appended to it begins a line of its own.
const char kDisclosure[] = "风险揭示书\r\n营业部：{_营业部名称_}\r\n客户：{_客户名称_}，{_客户名称_}\r\n";

// Fixture for the opening stage. SetUp gives the current user the branch and customer names that
// the disclosure tests expect in the filled text. The helpers prepare the two other inputs of the
// variant 40 notice: the cached fund-account answer and the dialog script.
class GateOpening : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // The screens the stage sends the investor to stand in here: the gate is under test.
        for (const char* cls : {"CJJCP", "CJJCPEX", "CJJKH", "CJJKH_OTHER", "CPLJJKH"})
            StandInFor(cls);
        // The branch name ends up in two expected texts: the filled branch placeholder and the
        // party B line of variant 16. A test that needs another customer name sets it again before
        // calling Gate, as the one with "%s" in the name does.
        Host().CurrentUser()->SetBranch(12, "西湖营业部");
        Host().CurrentUser()->SetCustomerName("张三");
    }
    std::string S(UINT id) { return GetString(nullptr, id); }
    std::vector<hostsim::Request> Consent() { return Requests(FUNC_CONSENT_RECORD); }
    // Removes the element itself, not just its value, so the attributes "UID" and "UName" that
    // tests store on it go together. An absent element is left at that, so the call may be
    // repeated. A later SetValue on "UID" puts the element back.
    void RemoveLoginData() {
        hostsim::ProfileStore& client = Profile(hostsim::ProfileKind::kClient);
        if (XMLNODE* node = client.FindPath("//UID"))
            client.RemoveNode(node);
    }
    // Puts an answer with the given number of rows under "JJZHCX", where variant 40 looks for
    // existing fund accounts. The answer comes from a job really sent to the simulated server.
    // With 0 rows the cache holds an answer that counts as no account, which differs from having
    // no cached answer.
    void PutFundAccounts(int rows) {
        std::vector<Row> answer;
        for (int i = 0; i < rows; ++i)
            answer.push_back(Row{{FIELD_COMPANY_CODE, "000088"}});
        // The reply has to be queued before the job is sent, because Send is what makes the server
        // answer.
        Server().Once(2126, hostsim::RowsReply(answer));
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(2126);
        job->Send(nullptr, 0, 0, 0);
        // A result of 0 means the answer has arrived. Caching the job without this wait could
        // leave the gate an answer that is still pending.
        EXPECT_EQ(job->Wait(10000, 1), 0);
        Host().PutCachedAnswer("JJZHCX", job, 0);
        job->Release();
        client->Release();
    }
    // The rights notice of firm variant 40: read, ticked and confirmed (or cancelled).
    void AnswerRightsNotice(bool confirm) {
        // The 15000 ms of reading time are visible afterwards: with the clock set to 08:05:03:007
        // before the gate runs, the acceptance text carries 08:05:18:007. The cancel branch needs
        // neither the waiting time nor the tick.
        if (confirm)
            Dialogs().On(IDD_READ_CONFIRM).Advance(15000).Tick(IDC_READ_AGREE).Click(IDC_READ_CONFIRM);
        else
            Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CANCEL);
    }
};

} // namespace

// ---- Redirects and the assessment rules ----------------------------------------------------------

TEST_F(GateOpening, RedirectsAndAssessmentRules) {
    // A row gives the firm settings, the stored status and what Gate must do. A redirect returns 0
    // and lists the other screen: "fund.JJKH" with noQuery 1 yields 0 and "fund.JJKH_OTHER/1",
    // while "fund.JJKH_OTHER" itself yields 1 and an empty list, so the redirect cannot loop. The
    // rows for institutions and persons differ in customerType, 1 against 0.
    struct Case {
        const char* what;
        const char* id;
        int variant, jjcp, noQuery, batch;
        int state, completed, customerType;
        UINT box; // 0: none
        int result;
        std::vector<std::string> opened;
    } cases[] = {
        {"plain entry redirected", "fund.JJKH", 0, 0, 1, 0, 1, 0, 0, 0, 0, {"fund.JJKH_OTHER/1"}},
        {"wealth entry redirected", "financ.LCKH", 0, 0, 1, 0, 1, 0, 0, 0, 0, {"fund.JJKH_OTHER/1"}},
        {"the plain entry itself runs the stage", "fund.JJKH_OTHER", 0, 0, 1, 0, 1, 0, 0, 0, 1, {}},
        {"not assessed", "fund.JJKH", 0, 1, 0, 0, 0, 0, 0, IDS_GATE_OPEN_ASSESS_FIRST, 0, {"fund.JJCP/1"}},
        {"not assessed, plain entry",
         "fund.JJKH_OTHER",
         0,
         1,
         0,
         0,
         0,
         0,
         0,
         IDS_GATE_OPEN_ASSESS_FIRST,
         0,
         {"fund.JJCP/1"}},
        {"not assessed, wealth entry passes", "financ.LCKH", 0, 1, 0, 0, 0, 0, 0, 0, 1, {}},
        {"not assessed, no assessment offered", "fund.JJKH", 0, 0, 0, 0, 0, 0, 0, 0, 1, {}},
        {"default level taken here", "fund.JJKH", 0, 1, 0, 0, 0, 1, 0, 0, 1, {}},
        {"expired is not the rule", "fund.JJKH", 0, 1, 0, 0, 3, 0, 0, 0, 1, {}},
        {"institution, variant 25", "fund.JJKH", 25, 1, 0, 0, 0, 0, 1, 0, 1, {}},
        {"institution, variant 35", "fund.JJKH", 35, 1, 0, 0, 0, 0, 1, 0, 1, {}},
        {"person, variant 25",
         "fund.JJKH",
         25,
         1,
         0,
         0,
         0,
         0,
         0,
         IDS_GATE_OPEN_ASSESS_FIRST,
         0,
         {"fund.JJCP/1"}},
        {"variant 12 has no rule", "fund.JJKH", 12, 1, 0, 0, 0, 0, 0, 0, 1, {}},
        {"variant 43 has no rule", "fund.JJKH", 43, 1, 0, 0, 0, 0, 0, 0, 1, {}},
        {"variant 24, wealth entry too",
         "financ.LCKH",
         24,
         1,
         0,
         0,
         0,
         0,
         0,
         IDS_GATE_OPEN_ASSESS_FIRST,
         0,
         {"fund.JJCP/1"}},
        {"variant 24, assessed", "financ.LCKH", 24, 1, 0, 0, 1, 0, 0, 0, 1, {}},
        {"variant 67, institution told", "fund.JJKH", 67, 0, 0, 0, 1, 0, 1, IDS_GATE_OPEN_INSTITUTION, 1, {}},
        {"variant 67, person", "fund.JJKH", 67, 0, 0, 0, 1, 0, 0, 0, 1, {}},
        {"batch opening", "fund.JJKH", 0, 0, 0, 1, 1, 0, 0, 0, 0, {"fund.PLJJKH/1"}},
        {"batch opening, wealth entry", "financ.LCKH", 0, 0, 0, 1, 1, 0, 0, 0, 0, {"fund.PLJJKH/1"}},
        {"another entry", "fund.WT_JJSH", 24, 1, 1, 1, 0, 0, 0, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        // The box records pile up over the rows, so a row is judged by the growth of the list: one
        // more if it names a box, otherwise no change.
        const size_t boxes = Boxes().size();
        // The four settings and the stored flags are written anew for each row. A row that relied
        // on the value left by its predecessor would change its meaning when the table is
        // reordered.
        g_FirmVariant = c.variant;
        g_JJCP = c.jjcp;
        g_NOQUERYJJKH = c.noQuery;
        g_PLJJKH = c.batch;
        // The leading 1 says that a status is stored at all. State 0 is then "not assessed", which
        // is not the same as having nothing stored.
        SetFundFlags(1, c.state, c.completed, c.customerType);
        if (c.box)
            ExpectBoxId(static_cast<int>(c.box), Ok());
        EXPECT_EQ(c.result, Gate(c.id));
        EXPECT_EQ(c.opened, OpenedFeatures());
        // This has to be an ASSERT: the checks below read Boxes().back(), which is undefined on an
        // empty list if the expected box never came.
        ASSERT_EQ(boxes + (c.box ? 1 : 0), Boxes().size());
        if (c.box) {
            // 0x40 is the information icon with a plain OK button, so the investor is told and has
            // no choice to make. The result then depends on the rule alone: 0 after the assessment
            // box, 1 after the one for institutions of variant 67.
            EXPECT_EQ(0x40u, Boxes().back().flags);
            EXPECT_EQ(S(IDS_CAPTION_TIP), Boxes().back().caption);
            EXPECT_EQ(Host().ViewWindow(), Boxes().back().owner);
        }
        for (const Case* other = &cases[0]; other != &c; ++other)
            if (IFeature* open = Host().ScreenOf(other->id))
                Close(open);
    }
    // None of the rows uses variant 40 or 14, so no rights notice is fetched or recorded. A
    // request here would mean that a variant's notice had leaked into the general path.
    EXPECT_TRUE(Consent().empty());
}

TEST_F(GateOpening, WithoutClientServiceRefuses) {
    // Without the client service the stage cannot read the investor's status, and it answers with
    // a refusal instead of letting the entry through. Both entries are tried, since the first may
    // be redirected and the second may not.
    Host().SetNoClient(true);
    EXPECT_EQ(0, Gate("fund.JJKH"));
    EXPECT_EQ(0, Gate("fund.JJKH_OTHER"));
    // The redirect needs no client service.
    g_NOQUERYJJKH = 1;
    // A redirect and a refusal both return 0, so the result alone proves nothing here. The list of
    // opened screens tells them apart: its single entry comes from this call, and the two refusals
    // before it added none.
    EXPECT_EQ(0, Gate("fund.JJKH"));
    Host().SetNoClient(false);
    EXPECT_EQ(std::vector<std::string>{"fund.JJKH_OTHER/1"}, OpenedFeatures());
}

// ---- Firm variant 40: the investor-rights notice of a first fund account ----------------------

TEST_F(GateOpening, Variant40NoticeOnlyBeforeTheFirstAccount) {
    g_FirmVariant = 40;
    WriteHomeFile("JJTZXZ.html", "<html><body>须知</body></html>");
    // State 1 counts as assessed, which keeps the assessment prompts of this variant out of the
    // way. Boxes or redirects would otherwise mix with the notice under test.
    SetFundFlags(1, 1, 0);
    Profile(hostsim::ProfileKind::kClient).SetValue("UID", "UID", "12345");
    vclock::Set(2024, 5, 9, 8, 5, 3, 7);

    // No "JJZHCX" answer at all: the notice, then the acceptance recorded without waiting.
    std::string caption, document;
    // The dialog exists only while Gate is running, so the script copies its caption, document and
    // mode into these locals for the checks afterwards. If the cast fails, ASSERT_NE leaves just
    // the lambda, and the locals keep their empty values and 0.
    int mode = 0;
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND hDlg) {
            CReadConfirmDlg* dlg = dynamic_cast<CReadConfirmDlg*>(CWnd::FromHandle(hDlg));
            ASSERT_NE(nullptr, dlg);
            caption = dlg->m_strCaption.GetString();
            document = dlg->m_strDocument.GetString();
            mode = dlg->m_nMode;
        })
        .Advance(15000)
        .Tick(IDC_READ_AGREE)
        .Click(IDC_READ_CONFIRM);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ(compliance_text::kGateRightsNoticeTitle, caption);
    EXPECT_EQ(HomeDir() + "JJTZXZ.html", document);
    EXPECT_EQ(5, mode);
    ASSERT_EQ(1u, Consent().size());
    // Consent() builds a new vector on each call, so the request is copied out before its fields
    // are compared one after the other.
    const hostsim::Request sent = Consent()[0];
    // Mode "3" with a flow token is the form of variant 40. Variant 14 uses the same function with
    // "0" to fetch its notice and "4" to record the acceptance, without a token.
    EXPECT_EQ("3", sent.Get(FIELD_OP_MODE));
    EXPECT_EQ("JijinQYXZ", sent.Get(FIELD_FLOW_TOKEN));
    // The local clock when it is sent (the reading took 15 seconds), the profile's user ID, "接受".
    EXPECT_EQ("2024-05-09|08:05:18:007|12345|接受", sent.Get(FIELD_CONSENT_TEXT));

    // Cancelled: refused, nothing recorded.
    AnswerRightsNotice(false);
    // The count staying at 1 shows the order of the steps: the acceptance is sent after the
    // confirmation, so a cancelled notice leaves no trace on the server.
    EXPECT_EQ(0, Gate("fund.JJKH"));
    EXPECT_EQ(1u, Consent().size());

    // An answer without rows counts as no account.
    PutFundAccounts(0);
    AnswerRightsNotice(true);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ(2u, Consent().size());

    // An investor with a fund account: no notice, no request; the disclosure follows.
    PutFundAccounts(1);
    // The disclosure file is written only now. The Gate calls above found none and therefore ended
    // after the rights notice; had the file been there, they would have needed an answer for a
    // second notice.
    WriteHomeFile("jjfx.txt", "揭示书");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ(2u, Consent().size());
    EXPECT_EQ("揭示书" + std::string(GateDateLine(IDS_GATE_DATE_LINE)), m_noticeText);
}

// Calls the recording step directly, without the dialog, to pin the text it sends: date, time with
// milliseconds, user ID and the accepting word, joined by "|". An ID is limited to 31 bytes, so of
// 34 digits the first 31 remain, while a missing ID leaves an empty field between two separators.
TEST_F(GateOpening, AcceptanceText) {
    struct Case {
        const char* what;
        const char* uid; // null: no "UID" element
        const char* text;
    } cases[] = {
        {"the golden text", "12345", "2024-05-09|08:05:03:007|12345|接受"},
        {"no element", nullptr, "2024-05-09|08:05:03:007||接受"},
        {"31 bytes kept", "1234567890123456789012345678901234",
         "2024-05-09|08:05:03:007|1234567890123456789012345678901|接受"},
        // 30 digits and a Chinese character: its second byte would be the 32nd, so it goes.
        {"a character cut in two", "123456789012345678901234567890张",
         "2024-05-09|08:05:03:007|123456789012345678901234567890|接受"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set again in each row, so the expected 08:05:03:007 holds however far the
        // previous row may have moved the time.
        vclock::Set(2024, 5, 9, 8, 5, 3, 7);
        hostsim::ProfileStore& client = Profile(hostsim::ProfileKind::kClient);
        if (c.uid)
            client.SetValue("UID", "UID", c.uid);
        else
            RemoveLoginData();
        const size_t before = Consent().size();
        // No reply is queued for this request, and the result is still true: it reports that the
        // request went out, not that the server agreed. The false at the end of the test is the
        // case where no job could be had.
        EXPECT_TRUE(RecordRightsNoticeAcceptance(&Host()));
        ASSERT_EQ(before + 1, Consent().size());
        EXPECT_EQ(c.text, Consent().back().Get(FIELD_CONSENT_TEXT));
    }
    // Without a job the acceptance is not recorded.
    Host().CurrentClient()->RefuseJobs(true);
    EXPECT_FALSE(RecordRightsNoticeAcceptance(&Host()));
}

TEST_F(GateOpening, Variant40AssessmentPrompts) {
    g_FirmVariant = 40;
    g_JJCP = 1;
    // One fund account keeps the rights notice of this variant from appearing, so the boxes
    // counted below belong to the assessment prompts.
    PutFundAccounts(1);
    // The two prompts are joined differently, the expired one with "\n" and the missing one with
    // "\r\n". The comparison is exact, so exchanging the line breaks fails the test.
    const std::string expired = S(IDS_GATE_OPEN_EXPIRED) + "\n" + S(IDS_GATE_OPEN_ASSESS_NOW);
    const std::string missing = S(IDS_GATE_OPEN_ASSESS_FIRST_FULL) + "\r\n" + S(IDS_GATE_OPEN_ASSESS_NOW);
    struct Case {
        const char* what;
        const char* id;
        int state, completed;
        std::string text;
        UINT flags;
        hostsim::BoxAnswer answer;
        int result;
        std::vector<std::string> opened;
    } cases[] = {
        // The questionnaire entry of this variant goes on to "CYBCP" (its own box follows).
        {"expired, OK", "fund.JJKH", 3, 0, expired, 0x41, Ok(), 0, {"fund.JJCP/1", "CYBCP/1"}},
        {"expired, Cancel goes on", "fund.JJKH", 3, 0, expired, 0x41, Cancel(), 1, {}},
        {"expired, wealth entry", "financ.LCKH", 3, 0, expired, 0x41, Cancel(), 1, {}},
        // The fund entries meet the general rule first; the wealth entry gets the variant's own text.
        {"not assessed, fund entry",
         "fund.JJKH",
         0,
         0,
         S(IDS_GATE_OPEN_ASSESS_FIRST),
         0x40,
         Ok(),
         0,
         {"fund.JJCP/1", "CYBCP/1"}},
        {"not assessed, wealth entry, OK",
         "financ.LCKH",
         0,
         0,
         missing,
         0x40,
         Ok(),
         0,
         {"fund.JJCP/1", "CYBCP/1"}},
        {"assessed", "fund.JJKH", 1, 0, "", 0, Ok(), 1, {}},
        {"expired, default taken", "fund.JJKH", 3, 1, "", 0, Ok(), 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        SetFundFlags(1, c.state, c.completed);
        const size_t boxes = Boxes().size();
        if (!c.text.empty())
            ExpectBox(c.text, c.answer);
        // Answers the box that the redirected questionnaire shows on its way to "CYBCP". It is
        // queued after the prompt because it comes up second; a row that opens screens therefore
        // adds two boxes, and one that is cancelled adds one.
        if (!c.opened.empty())
            ExpectBoxId(IDS_GATE_CYB_INTRO, Ok());
        EXPECT_EQ(c.result, Gate(c.id));
        EXPECT_EQ(c.opened, OpenedFeatures());
        if (!c.text.empty()) {
            ASSERT_EQ(boxes + (c.opened.empty() ? 1 : 2), Boxes().size());
            // Index "boxes" is the first box of this row, the prompt itself. The last record would
            // be the wrong one after a redirect, as the introduction box follows. 0x41 offers OK
            // and Cancel, 0x40 only OK.
            EXPECT_EQ(c.flags, Boxes()[boxes].flags);
        } else {
            EXPECT_EQ(boxes, Boxes().size());
        }
        if (IFeature* open = Host().ScreenOf("CYBCP"))
            Close(open);
    }
}

// ---- Firm variant 14: the server's investor-rights notice ----------------------------------------

TEST_F(GateOpening, Variant14ServerNotice) {
    g_FirmVariant = 14;
    g_PLJJKH = 1; // never reached in this variant
    SetFundFlags(1, 1, 0);
    // The counts follow from the steps: fetching the notice is one request and recording the
    // acceptance a second, so "accepted" makes 2 and "declined" 1. The failures part ways: an
    // error reply refuses the entry, while a missing answer lets it pass without a notice.
    struct Case {
        const char* what;
        hostsim::Reply reply;
        int button; // the notice's answer; 0: no notice
        int result;
        size_t requests; // 170 requests in all
    } cases[] = {
        {"accepted", hostsim::RowsReply({Row{{FIELD_TEXT, "权益须知正文"}}}), IDC_NOTICE_READ, 1, 2},
        {"declined", hostsim::RowsReply({Row{{FIELD_TEXT, "权益须知正文"}}}), IDCANCEL, 0, 1},
        {"no rows", hostsim::RowsReply({}), 0, 1, 1},
        {"empty text", hostsim::RowsReply({Row{{FIELD_TEXT, ""}}}), 0, 1, 1},
        {"error", hostsim::ErrorReply(1, -1, "系统忙"), 0, 0, 1},
        {"no answer in time", hostsim::NoAnswerReply(), 0, 1, 1},
        // A lead byte without its second byte at the end is not part of the text shown.
        {"invalid GBK at the end", hostsim::RowsReply({Row{{FIELD_TEXT, "权益须知正文\x81"}}}),
         IDC_NOTICE_READ, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = Consent().size();
        Server().Once(FUNC_CONSENT_RECORD, c.reply);
        // Emptied so that a title left by an earlier row cannot satisfy the check when this row
        // shows no notice.
        m_noticeTitle.clear();
        if (c.button)
            AnswerNotice(c.button);
        EXPECT_EQ(c.result, Gate("fund.JJKH"));
        ASSERT_EQ(before + c.requests, Consent().size());
        // The row's first request must be the fetch, mode "0", whatever happens next. Where there
        // is a second, it is the acceptance, mode "4".
        EXPECT_EQ("0", Consent()[before].Get(FIELD_OP_MODE));
        if (c.requests == 2) {
            EXPECT_EQ("4", Consent()[before + 1].Get(FIELD_OP_MODE));
            EXPECT_FALSE(Consent()[before + 1].Has(FIELD_FLOW_TOKEN));
        }
        if (c.button) {
            EXPECT_EQ(S(IDS_RIGHTS_NOTICE_TITLE), m_noticeTitle);
            EXPECT_EQ(14, m_noticeStyle);
            EXPECT_EQ("权益须知正文", m_noticeText);
        }
    }
    // With batch opening switched on, the general rule would have sent the entry to "fund.PLJJKH".
    // The empty list shows that variant 14 never gets that far, even in the rows that pass.
    EXPECT_TRUE(OpenedFeatures().empty());
}

// The text has 30718 + 4 + 100 = 30822 bytes. A cut at 30719 would keep one byte of the first
// Chinese character, so the whole character goes and 30718 bytes are shown. The trailing letters
// make sure that nothing after the cut returns.
TEST_F(GateOpening, Variant14NoticeTextIsCutAtWholeCharacters) {
    g_FirmVariant = 14;
    SetFundFlags(1, 1, 0);
    // 30719 bytes would end inside the character after 30718 ASCII bytes.
    const std::string text = std::string(30718, 'a') + "须知" + std::string(100, 'b');
    Server().Once(FUNC_CONSENT_RECORD, hostsim::RowsReply({Row{{FIELD_TEXT, text}}}));
    AnswerNotice(IDC_NOTICE_READ);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ(std::string(30718, 'a'), m_noticeText);
}

TEST_F(GateOpening, Variant14Prompts) {
    g_FirmVariant = 14;
    // The "%s" belongs to the configured text and must reach the box as it stands. Using the
    // setting as a format string would read an argument that does not exist.
    std::strcpy(g_JJCPYJGQ, "请先测评(%s)");
    std::strcpy(g_JJCPJJGQ, "默认等级，是否测评？");
    // The stored state selects the text: 0 and 3 get the first with OK alone, 4 gets the second
    // with a choice. Cancel on the second goes on with the opening and returns 1, OK leads to the
    // questionnaire and returns 0. A completed flag of 1 suppresses the prompt even in state 0.
    struct Case {
        const char* what;
        int state, completed;
        const char* text; // null: no prompt
        UINT flags;
        bool buttons;
        hostsim::BoxAnswer answer;
        int result;
        std::vector<std::string> opened;
    } cases[] = {
        {"not assessed, OK", 0, 0, "请先测评(%s)", 0x40, false, Ok(), 0, {"fund.JJCP/1"}},
        {"expired, OK", 3, 0, "请先测评(%s)", 0x40, false, Ok(), 0, {"fund.JJCP/1"}},
        {"default level, later", 4, 0, "默认等级，是否测评？", 0x41, true, Cancel(), 1, {}},
        {"default level, now", 4, 0, "默认等级，是否测评？", 0x41, true, Ok(), 0, {"fund.JJCP/1"}},
        {"not assessed, taken here", 0, 1, nullptr, 0, false, Ok(), 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        SetFundFlags(1, c.state, c.completed);
        // An empty notice text means no rights notice, so the prompt is the single thing this row
        // can show.
        Server().Once(FUNC_CONSENT_RECORD, hostsim::RowsReply({Row{{FIELD_TEXT, ""}}}));
        const size_t boxes = Boxes().size();
        if (c.text)
            ExpectBox(c.text, c.answer);
        EXPECT_EQ(c.result, Gate("fund.JJKH"));
        EXPECT_EQ(c.opened, OpenedFeatures());
        ASSERT_EQ(boxes + (c.text ? 1 : 0), Boxes().size());
        if (c.text) {
            EXPECT_EQ(c.flags, Boxes().back().flags);
            EXPECT_EQ(c.buttons, Boxes().back().hasButtons);
            // Only the default-level question carries its own button captions. The others are
            // checked for having none, as a stray caption would turn a plain message into a
            // choice.
            if (c.buttons) {
                EXPECT_EQ(compliance_text::kGateAssessNowOrLater, Boxes().back().buttons);
            }
        }
        if (IFeature* open = Host().ScreenOf("fund.JJCP"))
            Close(open);
    }
}

// ---- The opening disclosure --------------------------------------------------------------------

TEST_F(GateOpening, DisclosureStylesCaptionsAndPlaceholders) {
    // The fund entries read the first file and the wealth entry the second. The different contents
    // make a mix-up of the two visible in the text comparison.
    WriteHomeFile("jjfx.txt", kDisclosure);
    WriteHomeFile("lcfx.txt", "理财揭示书 {_客户名称_}");
    const std::string date = std::string(GateDateLine(IDS_GATE_DATE_LINE));
    // Both customer placeholders and the branch placeholder are filled, and the date line follows
    // without a separator. It is built once, since four rows differ in entry, style or caption but
    // not in text.
    const std::string filled = "风险揭示书\r\n营业部：西湖营业部\r\n客户：张三，张三\r\n" + date;
    struct Case {
        const char* what;
        const char* id;
        int variant;
        int style;
        UINT caption;
        std::string text;
    } cases[] = {
        {"standard", "fund.JJKH", 0, 2, IDS_GATE_OPEN_AGREEMENT_CAPTION, filled},
        {"the plain entry", "fund.JJKH_OTHER", 0, 2, IDS_GATE_OPEN_AGREEMENT_CAPTION, filled},
        {"variant 18", "fund.JJKH", 18, 6, IDS_GATE_OPEN_AGREEMENT_CAPTION, filled},
        {"variant 35", "fund.JJKH", 35, 2, IDS_GATE_OPEN_NOTICE_CAPTION, filled},
        {"wealth entry", "financ.LCKH", 0, 2, IDS_GATE_OPEN_AGREEMENT_CAPTION, "理财揭示书 张三" + date},
        // Variant 16 names the contract's parties and leaves the other placeholders alone.
        {"variant 16", "fund.JJKH", 16, 2, IDS_GATE_OPEN_AGREEMENT_CAPTION, std::string(kDisclosure) + date},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_FirmVariant = c.variant;
        AnswerNotice(IDC_NOTICE_ACCEPT);
        EXPECT_EQ(1, Gate(c.id));
        EXPECT_EQ(c.style, m_noticeStyle);
        EXPECT_EQ(S(c.caption), m_noticeTitle);
        EXPECT_EQ(c.text, m_noticeText);
        // Declined: refused.
        AnswerNotice(IDCANCEL);
        // The same row is run a second time with the other button, so the acceptance above cannot
        // be mistaken for an entry that passes whatever the answer.
        EXPECT_EQ(0, Gate(c.id));
    }
    EXPECT_TRUE(OpenedFeatures().empty());
}

TEST_F(GateOpening, DisclosurePartiesAndUserName) {
    const std::string date = std::string(GateDateLine(IDS_GATE_DATE_LINE));
    // Variant 16: the general party texts become the branch and the customer's name; a "%s" in a
    // name stays text.
    Host().CurrentUser()->SetCustomerName("张%s");
    // The party A text appears twice, so the replacement has to cover repeated occurrences. With
    // "%s" in the customer's name, feeding the filled text through a formatting call would show up
    // as a changed name.
    WriteHomeFile("jjfx.txt", S(IDS_GATE_PARTY_B_PLAIN) + "\n" + S(IDS_GATE_PARTY_A_PLAIN) + "\n" +
                                  S(IDS_GATE_PARTY_A_PLAIN));
    g_FirmVariant = 16;
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ("乙方：棠溪证券股份有限公司西湖营业部\n甲方：张%s\n甲方：张%s" + date, m_noticeText);

    // Variant 49: "[******]" is the profile's user name, after the placeholders.
    WriteHomeFile("jjfx.txt", "[******]签署 {_客户名称_} [******]");
    // The user name comes from the client profile and the customer name from the current user.
    // They differ on purpose, 李四 against 张%s, so one cannot pass for the other in the expected
    // text.
    Profile(hostsim::ProfileKind::kClient).SetValue("UID", "UName", "李四");
    g_FirmVariant = 49;
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ("李四签署 张%s 李四" + date, m_noticeText);
    // No "UName": the stand-in becomes nothing.
    RemoveLoginData();
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    // Just the marks vanish; the blank in front of the second one stays and now stands directly
    // before the date line.
    EXPECT_EQ("签署 张%s " + date, m_noticeText);

    // A text without placeholders is shown unchanged but for the date.
    g_FirmVariant = 0;
    WriteHomeFile("jjfx.txt", "无占位符");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ("无占位符" + date, m_noticeText);
}

TEST_F(GateOpening, DisclosureMissingOrHostObjects) {
    // No file: no notice, the entry opens.
    EXPECT_EQ(1, Gate("fund.JJKH"));
    EXPECT_EQ(1, Gate("financ.LCKH"));
    // The host objects after the acceptance (Op64): refused.
    WriteHomeFile("jjfx.txt", "揭示书");
    // The setting changes the outcome after the investor has accepted: the same answer that gives
    // 1 in the other tests gives 0 here, so acceptance alone does not open the entry.
    Settings().op64 = TRUE;
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_EQ(0, Gate("fund.JJKH"));
}
