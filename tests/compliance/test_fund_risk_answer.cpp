// Tag 1, the fund risk status: the store step (the record, the address, the customer type from
// the login data, the customer's name), then the prompts of states 3, 0 and 1 by firm variant,
// the letters of firm variant 34 and the level step of firm variant 30.
#include "compliance/own_answers_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"

using namespace owntest;
using orvtest::Cancel;
using orvtest::No;
using orvtest::Ok;
using orvtest::Result;
using orvtest::Yes;

namespace {

// The capital account given to the current client before each test. The confirmation requests must
// carry it back in FIELD_RETURN_CODE, so the prompt tables compare against this same constant.
const char kCapital[] = "C0012345";

// Base for the store tests: the row goes in through Fund and the result is read back with Stored,
// Boxes and Opened. FundRiskPrompts builds on it for the table-driven tests.
class FundRiskAnswer : public OwnAnswersFixture {
protected:
    void SetUp() override {
        OwnAnswersFixture::SetUp();
        Host().CurrentClient()->SetCapitalAccount(kCapital);
    }
    // Plays one status answer to its end: when it returns, the stored keys, the boxes, the opened
    // entries and any follow-up request can be checked. Box answers therefore have to be queued
    // with ExpectBox before the call.
    void Fund(Row row) { Status(OWN_TAG_FUND_STATUS, std::move(row)); }
    // Takes the expected text from the string resources, so a reworded prompt does not break the
    // tables.
    static std::string S(UINT id) { return GetString(nullptr, id); }
};

// ---- The store step ---------------------------------------------------------------------------------

TEST_F(FundRiskAnswer, StoresTheStatusWithWhatComesWithIt) {
    g_JJCP = 0; // nothing shown
    // HaveJJCP starts as "1", so the "0" expected below can only come from the store step writing
    // the key, not from a default.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser)
                    .SetValue(std::string(kUser) + "_JJCPCheckRiskFlag", "HaveJJCP", "1"));
    // 32 characters of prefix plus 600 make 632, well over the limit; the first 511 are expected
    // to be kept.
    const std::string address = "https://demo.example.com/risk?u=" + std::string(600, 'a');
    Fund(Row{{FIELD_RESULT_CODE, "3"},
             {FIELD_450, "1"},
             {FIELD_CUST_NAME, std::string(80, 'N')},
             {FIELD_1249, address},
             {FIELD_474, "1"}});
    EXPECT_EQ("3", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "KHTYPE"));
    EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag"));
    EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    EXPECT_EQ(address.substr(0, 511), Stored("JJCPCheckRiskFlag", "JJCPurl"));
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "TPQYXZ")); // only firm variant 25
    // 80 bytes went in and 63 are kept. With one-byte characters the cut falls exactly on the
    // limit.
    EXPECT_EQ(std::string(63, 'N'), g_RiskCustomerName);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Opened().empty());

    // A name of two-byte characters is cut before the character that would not fit whole.
    std::string chinese;
    for (int i = 0; i < 40; ++i)
        chinese += "张";
    g_FirmVariant = 25;
    // FIELD_474 is "1" here as in the first answer, so it is the firm variant that decides whether
    // TPQYXZ is written. FIELD_1249 is left out to see what becomes of the address stored before.
    Fund(Row{{FIELD_RESULT_CODE, "2"}, {FIELD_CUST_NAME, chinese}, {FIELD_474, "1"}});
    // The 40 characters take 80 bytes. A cut at 63 would keep 31 whole characters and half of the
    // next, so 62 bytes are expected.
    EXPECT_EQ(chinese.substr(0, 62), g_RiskCustomerName);
    EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "TPQYXZ"));
    // An answer without an address overwrites the earlier one with an empty value; the old 511
    // characters must not survive.
    EXPECT_EQ("", Stored("JJCPCheckRiskFlag", "JJCPurl"));
}

// Firm variants 35 and 40 take the customer type from the login data (the answer's when the login
// data has none); without a client service the status is stored but does not count as stored.
TEST_F(FundRiskAnswer, CustomerTypeFromTheLoginData) {
    g_JJCP = 0;
    // The login data has no F450 yet, so both variants fall back to the "0" of the answer. 35
    // comes last and stays in force for the next check.
    for (LONG variant : {40, 35}) {
        g_FirmVariant = variant;
        Fund(Row{{FIELD_RESULT_CODE, "1"}, {FIELD_450, "0"}});
        EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "KHTYPE")) << "no UID element";
    }
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("UID", "F450", "1"));
    // Login data and answer now disagree, "1" against "0"; under variant 35 the login data wins.
    Fund(Row{{FIELD_RESULT_CODE, "1"}, {FIELD_450, "0"}});
    EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "KHTYPE"));
    // The same row under a variant that ignores the login data: the answer's "0" replaces the
    // stored "1".
    g_FirmVariant = 0;
    Fund(Row{{FIELD_RESULT_CODE, "1"}, {FIELD_450, "0"}});
    EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "KHTYPE"));

    // No client service: the state, the address and the answer's type, but no have-key and no
    // prompt.
    g_FirmVariant = 40;
    // With the prompts switched on, an empty box list at the end is due to the missing client
    // service and not to the switch.
    g_JJCP = 1;
    const std::string other = "87654321";
    Host().SwitchClient(other);
    AnswerOnce(FUNC_RISK_STATUS_QUERY,
               Row{{FIELD_RESULT_CODE, "3"}, {FIELD_450, "2"}, {FIELD_1249, "https://x"}});
    // The job is built by hand instead of through Fund: a client is needed to create and send it,
    // but must be gone when the answer is delivered.
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
    job->SendAsync(Addin().GetJobSink(), OWN_TAG_FUND_STATUS, 0);
    job->Release();
    client->Release();
    // The outage covers the delivery alone. Setting it any earlier would get in the way of
    // creating the job.
    Host().SetNoClient(true);
    Pump();
    Host().SetNoClient(false);
    EXPECT_EQ("3", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag", other));
    EXPECT_EQ("https://x", Stored("JJCPCheckRiskFlag", "JJCPurl", other));
    // Variant 40 would prefer the login data, but without the client service the type comes from
    // the answer.
    EXPECT_EQ("2", Stored("JJCPCheckRiskFlag", "KHTYPE", other));
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", other));
    EXPECT_TRUE(Boxes().empty());
}

// With JJCP and buse both 0 the record is written and nothing is shown, whatever the state; with
// JJCPTS 0 nothing is shown either, except firm variant 30's own box of state 0.
TEST_F(FundRiskAnswer, SwitchesOff) {
    for (LONG variant : {0, 6, 16, 30, 34, 40}) {
        g_FirmVariant = variant;
        for (const char* state : {"0", "1", "3"}) {
            g_JJCP = 0;
            g_buse = 0;
            Fund(Row{{FIELD_RESULT_CODE, state}, {FIELD_157, "1"}, {FIELD_474, "4"}});
            EXPECT_EQ(state, Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
            // JJCP stays 0, so buse alone lifts the first switch and JJCPTS is what holds the
            // prompts back in this second round.
            g_buse = 1;
            g_JJCPTS = 0;
            if (variant == 30 && std::string(state) == "0")
                ExpectBox("", Cancel());
            // FIELD_157 "1" brings up the level message in state 1 too. The row names no level, so
            // nothing stands between the colon and the two closing spaces.
            if (variant == 30 && std::string(state) == "1")
                ExpectBox("尊敬的客户，您的最新的风险评级是：  ", Result(1));
            Fund(Row{{FIELD_RESULT_CODE, state}, {FIELD_157, "1"}, {FIELD_474, "4"}});
            // Put back so that the first round of the next state is silenced by JJCP and buse
            // only.
            g_JJCPTS = 1;
        }
    }
    // Six variants, three states and two rounds make 36 answers; only variant 30 shows boxes, one
    // for state 0 and one for state 1, both in the second round.
    EXPECT_EQ(2u, Boxes().size());
    // Variant 6 is among the variants run, and its state 0 sets this flag when prompts are on.
    // With them off it has to stay 0.
    EXPECT_EQ(0, g_RiskExplainPending);
    EXPECT_TRUE(Opened().empty());
}

// ---- The prompt tables --------------------------------------------------------------------------------

// What one answer should show and lead to.
struct PromptCase {
    LONG variant;
    const char* state;
    std::vector<std::pair<int, std::string>> fields; // besides the state
    std::string text;                                // "" with noBox
    // Kept apart from an empty text because the two differ: variant 7 in state 3 without FIELD_250
    // does show a box, with nothing in it.
    bool noBox;
    hostsim::BoxKind kind;
    // For plain MessageBox rows these are the Windows flags: 0x41 is OK/Cancel with the
    // information icon, 0x21 OK/Cancel with the question icon, 0x24 Yes/No with the question icon.
    UINT flags;
    const char* buttons; // the MessageBoxEx list; null: none
    hostsim::BoxAnswer answer;
    // The complete list in order, not a subset: an entry opened in addition fails the row.
    std::vector<std::string> opened;
    // With 0, Run demands that no follow-up request goes out and leaves requestFields uncompared.
    int func; // the request that follows, 0 for none
    int tag;
    std::vector<hostsim::FieldValue> requestFields;
};

class FundRiskPrompts : public FundRiskAnswer {
protected:
    // Plays the rows one after another on the same host. Boxes and requests pile up over the rows,
    // so each row notes the counts first and looks only at what came after. Expected boxes are
    // queued in the order they appear: the prompt, then the gate's introduction or the text of the
    // confirmation's answer.
    void Run(const std::vector<PromptCase>& cases) {
        for (const PromptCase& c : cases) {
            SCOPED_TRACE("variant " + std::to_string(c.variant) + " state " + c.state + " " +
                         std::to_string(Boxes().size()));
            g_FirmVariant = c.variant;
            // The opened list is emptied for each row, since it is compared as a whole below.
            Records().opened.clear();
            const size_t boxes = Boxes().size();
            const size_t requests = AllRequests().size();
            if (!c.noBox)
                ExpectBox(c.text, c.answer);
            // Firm variant 40 sends the questionnaire on to "CYBCP", whose gate tells what it is for.
            if (c.variant == 40 && !c.opened.empty())
                ExpectBox(S(IDS_GATE_CYB_INTRO), Ok());
            Row row{{FIELD_RESULT_CODE, c.state}};
            for (const auto& f : c.fields)
                row.Set(f.first, f.second);
            // A confirmation's answer (tag 5) shows its text.
            if (c.tag == OWN_TAG_FUND_CONFIRM) {
                // Queued before the status answer is played, because the confirmation is sent and
                // answered within the same Fund call.
                AnswerOnce(FUNC_RISK_ASSESS_SUBMIT, Row{{FIELD_TEXT, "已确认"}});
                ExpectBox("已确认", Ok());
            }
            Fund(row);
            if (c.noBox) {
                EXPECT_EQ(boxes, Boxes().size());
            } else {
                // An assertion and not an expectation: the next line indexes the first new box,
                // which would be out of range if none came. Later boxes of the row are covered by
                // their ExpectBox texts only.
                ASSERT_LT(boxes, Boxes().size());
                const hostsim::BoxRecord& box = Boxes()[boxes];
                EXPECT_EQ(c.kind, box.kind);
                EXPECT_EQ(c.flags, box.flags);
                EXPECT_EQ(Host().MainWindow(), box.owner);
                EXPECT_EQ(S(IDS_CAPTION_TIP), box.caption);
                if (c.kind == hostsim::BoxKind::MessageBoxEx) {
                    EXPECT_EQ(1, box.option);
                    // A call without a button list must be told apart from one that passes a list,
                    // so the presence is checked before the text.
                    EXPECT_EQ(c.buttons != nullptr, box.hasButtons);
                    if (c.buttons) {
                        EXPECT_EQ(c.buttons, box.buttons);
                    }
                }
            }
            EXPECT_EQ(c.opened, Opened());
            // Keeps what went to the add-in's own job sink, less the status query that Fund itself
            // causes. Requests made for other sinks do not count as a follow-up of the prompt.
            std::vector<hostsim::Request> sent;
            for (size_t i = requests; i < AllRequests().size(); ++i)
                if (AllRequests()[i].sink == Addin().GetJobSink() &&
                    AllRequests()[i].funcNo != FUNC_RISK_STATUS_QUERY)
                    sent.push_back(AllRequests()[i]);
            if (c.func == 0) {
                EXPECT_TRUE(sent.empty()) << sent.front().Describe();
            } else {
                ASSERT_EQ(1u, sent.size());
                EXPECT_EQ(c.func, sent[0].funcNo);
                EXPECT_EQ(c.tag, sent[0].tag);
                EXPECT_EQ(hostsim::SendMode::Async, sent[0].mode);
                EXPECT_TRUE(orvtest::SameFields(sent[0], c.requestFields));
            }
        }
    }
};

using hostsim::BoxKind;
constexpr BoxKind kBox = BoxKind::MessageBox;
constexpr BoxKind kEx = BoxKind::MessageBoxEx;

TEST_F(FundRiskPrompts, StateExpired) {
    // None of the rows below expects this text: state 3 must not fall back on the configured hint,
    // which variant 30 uses in state 0.
    OWN_SET_TEXT(g_JJCPTipInfo, "配置的提示");
    // Long on purpose: the text from FIELD_250 must reach the box uncut.
    const std::string v7Text(1500, 'v');
    // Mode "2" marks this confirmation; the letters of variant 34 send the same function with mode
    // "4" or "5" and without FIELD_KIND.
    const std::vector<hostsim::FieldValue> confirmLast{Text(FIELD_RETURN_CODE, kCapital),
                                                       Text(FIELD_KIND, "0"), Text(FIELD_OP_MODE, "2")};
    // Mind what Cancel means: for 40, 67 and 72 it ends the matter and OK opens the questionnaire,
    // while for 0, 16 and 30 it is Cancel that opens it.
    Run({
        {40,
         "3",
         {},
         S(IDS_OWN_EXPIRED_VARIANT40),
         false,
         kBox,
         0x41,
         nullptr,
         Ok(),
         // Firm variant 40's gate sends the questionnaire entry on to "CYBCP".
         {"fund.JJCP/0", "CYBCP/1"},
         0,
         0,
         {}},
        {40, "3", {}, S(IDS_OWN_EXPIRED_VARIANT40), false, kBox, 0x41, nullptr, Cancel(), {}, 0, 0, {}},
        {67, "3", {}, S(IDS_OWN_LEVEL_EXPIRED), false, kBox, 0x41, nullptr, Ok(), {"fund.JJCP/0"}, 0, 0, {}},
        {72, "3", {}, S(IDS_OWN_LEVEL_EXPIRED), false, kBox, 0x41, nullptr, Cancel(), {}, 0, 0, {}},
        {47,
         "3",
         {},
         S(IDS_OWN_EXPIRED_VARIANT47),
         false,
         kEx,
         0x41,
         "重新测评",
         Result(1),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
        {47, "3", {}, S(IDS_OWN_EXPIRED_VARIANT47), false, kEx, 0x41, "重新测评", Result(2), {}, 0, 0, {}},
        // 34 without the letter's markers: nothing.
        {34, "3", {{FIELD_474, "3"}}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        {7,
         "3",
         {{FIELD_250, v7Text}},
         v7Text,
         false,
         kEx,
         0x147,
         "现在开始测评,以后再说",
         Result(1),
         {"JJCPEX/0"},
         0,
         0,
         {}},
        {7, "3", {}, "", false, kEx, 0x147, "现在开始测评,以后再说", Result(2), {}, 0, 0, {}},
        // Every other variant: OK confirms the last assessment (tag 5), anything else opens the
        // questionnaire.
        {0,
         "3",
         {},
         S(IDS_OWN_CONFIRM_OR_RENEW),
         false,
         kBox,
         0x41,
         nullptr,
         Ok(),
         {},
         FUNC_RISK_ASSESS_SUBMIT,
         OWN_TAG_FUND_CONFIRM,
         confirmLast},
        {30,
         "3",
         {},
         S(IDS_OWN_CONFIRM_OR_RENEW),
         false,
         kBox,
         0x41,
         nullptr,
         Cancel(),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
        {16,
         "3",
         {},
         S(IDS_OWN_CONFIRM_OR_RENEW),
         false,
         kBox,
         0x41,
         nullptr,
         Cancel(),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
    });
}

TEST_F(FundRiskPrompts, StateNotAssessed) {
    // Only the row of variant 33 expects this configured text; the other variants must keep to
    // their own.
    OWN_SET_TEXT(g_JJTIPSH, "请先完成测评(33)");
    const std::string pair = S(IDS_OWN_NOT_ASSESSED_VARIANT40) + "\r\n\r\n" + S(IDS_OWN_ASSESS_NOW_VARIANT40);
    // Variant 7 stays silent here when FIELD_250 is missing, unlike in state 3, where it shows an
    // empty box. Variant 16 shows nothing for state 0 and asks in state 1 instead.
    Run({
        {16, "0", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        {40, "0", {}, pair, false, kBox, 0x24, nullptr, Yes(), {"fund.JJCP/0", "CYBCP/1"}, 0, 0, {}},
        {40, "0", {}, pair, false, kBox, 0x24, nullptr, No(), {}, 0, 0, {}},
        {7, "0", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        {7,
         "0",
         {{FIELD_250, "请测评"}},
         "请测评",
         false,
         kEx,
         0x147,
         "现在开始测评,以后再说",
         Result(1),
         {"JJCPEX/0"},
         0,
         0,
         {}},
        {39,
         "0",
         {},
         S(IDS_OWN_NOT_ASSESSED_VARIANT39),
         false,
         kBox,
         0x21,
         nullptr,
         Ok(),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
        {67, "0", {}, S(IDS_OWN_NOT_ASSESSED_VARIANT67), false, kBox, 0x21, nullptr, Cancel(), {}, 0, 0, {}},
        {33, "0", {}, "请先完成测评(33)", false, kBox, 0x21, nullptr, Ok(), {"fund.JJCP/0"}, 0, 0, {}},
        {47,
         "0",
         {},
         S(IDS_OWN_NOT_ASSESSED_VARIANT47),
         false,
         kBox,
         0x21,
         nullptr,
         Ok(),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
        {0, "0", {}, S(IDS_OWN_NOT_ASSESSED), false, kBox, 0x21, nullptr, Ok(), {"fund.JJCP/0"}, 0, 0, {}},
        {12, "0", {}, S(IDS_OWN_NOT_ASSESSED), false, kBox, 0x21, nullptr, Cancel(), {}, 0, 0, {}},
    });
}

// Firm variant 6: the explanation pair is set and 10101 shown; Cancel leaves the pair set, so the
// gate shows the explanation at the next feature opening.
TEST_F(FundRiskPrompts, Variant6SetsTheExplanationPair) {
    Run({{6, "0", {}, S(IDS_OWN_NOT_ASSESSED), false, kBox, 0x21, nullptr, Cancel(), {}, 0, 0, {}}});
    EXPECT_EQ(1, g_RiskExplainPending);
    EXPECT_EQ(1, g_RiskExplainShow);
    // Cleared by hand so that the check at the end shows state 3 does not set the pair.
    g_RiskExplainPending = g_RiskExplainShow = 0;
    Run({{6,
          "3",
          {},
          S(IDS_OWN_CONFIRM_OR_RENEW),
          false,
          kBox,
          0x41,
          nullptr,
          Cancel(),
          {"fund.JJCP/0"},
          0,
          0,
          {}}});
    EXPECT_EQ(0, g_RiskExplainPending);
}

TEST_F(FundRiskPrompts, StateOne) {
    // Variant 16 treats this state as not assessed. Variant 7 asks only if FIELD_250 brings a
    // text, and its first button sends the info query with "2"; its second sends nothing. The
    // remaining rows must pass in silence.
    Run({
        {16, "1", {}, S(IDS_OWN_NOT_ASSESSED), false, kBox, 0x21, nullptr, Ok(), {"fund.JJCP/0"}, 0, 0, {}},
        {7, "1", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        {7,
         "1",
         {{FIELD_250, "确认您的等级"}},
         "确认您的等级",
         false,
         kEx,
         0x4D,
         nullptr,
         Result(1),
         {},
         FUNC_FUND_INFO_QUERY,
         OWN_TAG_FUND_INFO,
         {Text(FIELD_RESULT_CODE, "2")}},
        {7,
         "1",
         {{FIELD_250, "确认您的等级"}},
         "确认您的等级",
         false,
         kEx,
         0x4D,
         nullptr,
         Result(2),
         {},
         0,
         0,
         {}},
        {0, "1", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        {6, "1", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        // Other states have no prompts.
        {0, "2", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
        {16, "4", {}, "", true, kBox, 0, nullptr, Ok(), {}, 0, 0, {}},
    });
}

// Firm variant 34: the letters greet the customer of the status answer by name.
TEST_F(FundRiskPrompts, Variant34Letters) {
    const std::string greeting = "尊敬的张明远先生/(女士):\r\n\r\n";
    // This letter uses all four fields: the name, the new result from FIELD_TEXT, the former level
    // from FIELD_RISK_LEVEL_NAME, and the date printed just as it came, 20240105.
    const std::string expiry =
        greeting + S(IDS_OWN_LETTER_EXPIRY_INTRO) + "\r\n对您的评估结果为：稳健型\r\n\r\n" +
        "您上一次的问卷测评结果为：保守型，测评日期20240105。\r\n\r\n" + S(IDS_OWN_LETTER_EXPIRY_CLOSE);
    const std::string system = greeting + S(IDS_OWN_LETTER_SYSTEM_INTRO) + "\r\n\r\n" +
                               "结合您近两年的交易行为，您的系统测评结果为：稳健型。\r\n\r\n" +
                               S(IDS_OWN_LETTER_SYSTEM_CLOSE);
    const std::string pending = greeting + S(IDS_OWN_LETTER_UNASSESSED);
    const std::vector<std::pair<int, std::string>> letter{{FIELD_CUST_NAME, "张明远"},
                                                          {FIELD_TEXT, "稳健型"},
                                                          {FIELD_RISK_LEVEL_NAME, "保守型"},
                                                          {FIELD_DATE, "20240105"}};
    // Adds one marker to a copy of the common fields, so the rows differ only in the marker that
    // picks the letter.
    auto with = [&](int id, const char* value) {
        std::vector<std::pair<int, std::string>> f = letter;
        f.push_back({id, value});
        return f;
    };
    // In state 3 the expiry letter comes with FIELD_474 "4" or FIELD_PARAM_TEXT "1". In state 0,
    // FIELD_474 "5" picks the unassessed letter, while "4" or no marker gives the system letter.
    // In the expiry and system letters result 1 confirms, with mode "5" or "4", result 4 opens the
    // questionnaire and result 2 does nothing.
    Run({
        {34,
         "3",
         with(FIELD_474, "4"),
         expiry,
         false,
         kEx,
         0x2F,
         ",,重新问卷测评",
         Result(4),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
        {34,
         "3",
         with(FIELD_PARAM_TEXT, "1"),
         expiry,
         false,
         kEx,
         0x2F,
         ",,重新问卷测评",
         Result(1),
         {},
         FUNC_RISK_ASSESS_SUBMIT,
         OWN_TAG_LETTER_CONFIRM,
         {Text(FIELD_RETURN_CODE, kCapital), Text(FIELD_OP_MODE, "5")}},
        {34, "3", with(FIELD_474, "4"), expiry, false, kEx, 0x2F, ",,重新问卷测评", Result(2), {}, 0, 0, {}},
        {34,
         "0",
         with(FIELD_474, "5"),
         pending,
         false,
         kEx,
         0x21,
         "开始问卷测评",
         Result(1),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
        {34, "0", with(FIELD_474, "5"), pending, false, kEx, 0x21, "开始问卷测评", Result(2), {}, 0, 0, {}},
        {34,
         "0",
         letter,
         system,
         false,
         kEx,
         0x2F,
         ",,开始问卷测评",
         Result(1),
         {},
         FUNC_RISK_ASSESS_SUBMIT,
         OWN_TAG_LETTER_CONFIRM,
         {Text(FIELD_RETURN_CODE, kCapital), Text(FIELD_OP_MODE, "4")}},
        {34,
         "0",
         with(FIELD_474, "4"),
         system,
         false,
         kEx,
         0x2F,
         ",,开始问卷测评",
         Result(4),
         {"fund.JJCP/0"},
         0,
         0,
         {}},
    });
    // The name outlives the answer in the global, where the last row left it.
    EXPECT_STREQ("张明远", g_RiskCustomerName);
}

// Firm variant 30: the JJCPTipInfo box of state 0 comes once per answer (OK opens the
// questionnaire); state 1 runs the level step once: the two prompt switches, and with field 157
// "1" the level message, whose second button sends one 2110 {1223 "5"}.
TEST_F(FundRiskPrompts, Variant30OncePerAnswer) {
    OWN_SET_TEXT(g_JJCPTipInfo, "请先进行风险测评");
    const std::string level = "尊敬的客户，您的最新的风险评级是：稳健型  ";
    // The row order matters: the last one shows no box, as FIELD_157 is "0", but leaves the two
    // switches that are checked right after.
    Run({
        {30, "0", {}, "请先进行风险测评", false, kBox, 0x21, nullptr, Cancel(), {}, 0, 0, {}},
        {30, "0", {}, "请先进行风险测评", false, kBox, 0x21, nullptr, Ok(), {"fund.JJCP/0"}, 0, 0, {}},
        {30,
         "1",
         {{FIELD_157, "1"}, {FIELD_RISK_LEVEL_NAME, "稳健型"}},
         level,
         false,
         kEx,
         0x147,
         "确认,以后不再提示",
         Result(2),
         {},
         FUNC_FUND_INFO_QUERY,
         OWN_TAG_FUND_INFO,
         {Text(FIELD_RESULT_CODE, "5")}},
        {30,
         "1",
         {{FIELD_157, "1"}, {FIELD_RISK_LEVEL_NAME, "稳健型"}},
         level,
         false,
         kEx,
         0x147,
         "确认,以后不再提示",
         Result(1),
         {},
         0,
         0,
         {}},
        {30,
         "1",
         {{FIELD_157, "0"}, {FIELD_PARAM_TEXT, "2"}, {FIELD_250, "1"}},
         "",
         true,
         kBox,
         0,
         nullptr,
         Ok(),
         {},
         0,
         0,
         {}},
    });
    EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "WTTSJJ"));
    EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "WTTSGP"));
    // The opposite values turn both switches back. The two fields count in opposite directions:
    // FIELD_PARAM_TEXT "2" with FIELD_250 "1" gives "1" twice, "1" with "2" gives "0" twice.
    Run({{30,
          "1",
          {{FIELD_PARAM_TEXT, "1"}, {FIELD_250, "2"}},
          "",
          true,
          kBox,
          0,
          nullptr,
          Ok(),
          {},
          0,
          0,
          {}}});
    EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "WTTSJJ"));
    EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "WTTSGP"));
}

// No client service when a confirmation is due: nothing is sent and nothing more happens.
TEST_F(FundRiskPrompts, NoClientForTheConfirmation) {
    // OK is the answer that makes a confirmation due, so the refusal is met on the way to sending
    // it.
    ExpectString(IDS_OWN_CONFIRM_OR_RENEW, Ok());
    AnswerOnce(FUNC_RISK_STATUS_QUERY, Row{{FIELD_RESULT_CODE, "3"}});
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
    job->SendAsync(Addin().GetJobSink(), OWN_TAG_FUND_STATUS, 0);
    job->Release();
    client->Release();
    // Set only after the status job was created and sent; otherwise the test would fail before any
    // prompt appeared.
    Host().CurrentClient()->RefuseJobs(true);
    Pump();
    Host().CurrentClient()->RefuseJobs(false);
    EXPECT_TRUE(Requests(FUNC_RISK_ASSESS_SUBMIT).empty());
    EXPECT_TRUE(Opened().empty());
    // Just the question itself: the failed confirmation brings no message of its own.
    EXPECT_EQ(1u, Boxes().size());
}

} // namespace

// An own answer for an investor who is no longer logged in: no one's flags are written, no box
// asks and nothing is sent again (the first investor's user may be gone; its status once went to
// a released user, and a failed account list asked again for the next investor).
TEST_F(FundRiskAnswer, AnAnswerThatComesAfterAnotherInvestorLoggedInIsDropped) {
    // With fail set, the request is answered by an error instead of a row, the situation in which
    // a query might be repeated.
    struct Case {
        const char* name;
        bool fail;
        int func;
        int tag;
    };
    const Case cases[] = {
        {"status", false, FUNC_RISK_STATUS_QUERY, OWN_TAG_FUND_STATUS},
        {"failed accounts", true, FUNC_FUND_ACCOUNTS_QUERY, OWN_TAG_FUND_ACCOUNTS},
    };
    // Prompts are on, so state "0" would normally ask; the unchanged box count then means that the
    // answer was dropped.
    g_JJCP = 1;
    std::string user = kUser;
    int next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fail)
            FailOnce(c.func, "(-1)");
        else
            AnswerOnce(c.func, Row{{FIELD_RESULT_CODE, "0"}, {FIELD_450, "0"}});
        // Holding the answers opens the gap in which the other investor can log in before the
        // first one's answer arrives.
        HoldAnswers();
        Send(c.func, c.tag);
        // Taken before the login, which sends requests of its own; afterwards the last request
        // would no longer be this one.
        const int seq = static_cast<int>(AllRequests().size()) - 1;
        // A new user for each case, 87654320 and then 87654321, so that no keys from the case
        // before can be mistaken for this one's.
        const std::string other = "8765432" + std::to_string(next++);
        Host().LogIn(other);
        // Counted after the login, so its requests are not taken for a repeat of the old one.
        const size_t sent = AllRequests().size();
        const size_t boxes = Boxes().size();
        // Lets through this single answer; those of the login stay held and cannot blur the
        // result.
        ASSERT_TRUE(Host().Answers().Release(seq));
        Pump();
        EXPECT_EQ(AllRequests().size(), sent) << "nothing asked again";
        EXPECT_EQ(Boxes().size(), boxes);
        // Checked for both: the late status must land neither with the investor who asked nor with
        // the one now logged in.
        for (const std::string& u : {user, other})
            EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag", u)) << u;
        EXPECT_TRUE(Faults().empty()) << Host().FaultText();
        // What the logins asked is not answered: the host lets go of those jobs.
        HoldAnswers(false);
        while (Host().Answers().Count() > 0) {
            // A copy, not a reference: Drop takes the entry off the waiting list, and the job is
            // still needed after that.
            const hostsim::PendingAnswer p = Host().Answers().Waiting().front();
            Host().Answers().Drop(p.request.seq);
            p.job->HostDrop();
        }
        // The investor now logged in is the one who sends the request of the next case.
        user = other;
    }
}
