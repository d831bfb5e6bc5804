// The status answers of tags 0, 2, 3, 4/5, 7 and 8: what is stored for the investor of the job,
// what is shown and what is opened or confirmed.
#include "compliance/own_answers_fixture.h"

#include "orvanta/resources/strings_compliance.h"

using namespace owntest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

class OwnStatusAnswers : public OwnAnswersFixture {};

// Tag 0: the fresh status is stored and clears the completion mark; an investor not assessed
// gets the explanation pair in firm variant 6 and the questionnaire at once in variant 12.
TEST_F(OwnStatusAnswers, FundStatusAfterLoad) {
    struct Case {
        LONG variant;
        LONG jjcp;
        const char* state;
        int pair;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {6, 1, "0", 1, {}},  {12, 1, "0", 0, {"fund.JJCP/0"}},
        {0, 1, "0", 0, {}},  {12, 0, "0", 0, {}}, // the fund assessment not in use
        {12, 1, "3", 0, {}}, {6, 1, "1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + c.state);
        g_FirmVariant = c.variant;
        g_JJCP = c.jjcp;
        g_RiskExplainPending = g_RiskExplainShow = 0;
        Records().opened.clear();
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser)
                        .SetValue(std::string(kUser) + "_JJCPCheckRiskFlag", "HaveJJCP", "1"));
        Status(OWN_TAG_FUND_STATUS_LOAD, Row{{FIELD_RESULT_CODE, c.state}, {FIELD_450, "1"}});
        EXPECT_EQ(c.state, Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
        EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag"));
        EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "KHTYPE"));
        EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
        EXPECT_EQ(c.pair, g_RiskExplainPending);
        EXPECT_EQ(c.pair, g_RiskExplainShow);
        EXPECT_EQ(c.opened, Opened());
    }
    EXPECT_TRUE(Boxes().empty());
}

// A status answer without rows stores nothing and shows nothing: a stored status stays.
TEST_F(OwnStatusAnswers, AnAnswerWithoutRowsKeepsTheStoredStatus) {
    g_FirmVariant = 12;
    g_fxcsurl[0] = 'x';
    g_GPCP = 1;
    Status(OWN_TAG_FUND_STATUS_LOAD, Row{{FIELD_RESULT_CODE, "2"}, {FIELD_450, "0"}});
    for (int tag :
         {OWN_TAG_FUND_STATUS_LOAD, OWN_TAG_FUND_STATUS, OWN_TAG_WEALTH_STATUS_LOAD, OWN_TAG_WEALTH_STATUS,
          OWN_TAG_STOCK_STATUS, OWN_TAG_ESIGN_STATUS, OWN_TAG_DZHF_STATUS, OWN_TAG_FUND_CONFIRM}) {
        Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({}));
        Send(FUNC_RISK_STATUS_QUERY, tag);
    }
    EXPECT_EQ("2", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    EXPECT_EQ("<none>", Stored("LCCPCheckRiskFlag", "HaveLCCPCheckRiskFlag"));
    EXPECT_EQ("<none>", Stored("GPCPCheckRiskFlag", "HaveGPCPCheckRiskFlag"));
    EXPECT_EQ("<none>", Stored("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Opened().empty());
}

// Tag 2 stores the wealth status and its have-key only; tag 3 also clears the completion mark.
TEST_F(OwnStatusAnswers, WealthStatusIsStored) {
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser)
                    .SetValue(std::string(kUser) + "_LCCPCheckRiskFlag", "HaveLCCP", "1"));
    Status(OWN_TAG_WEALTH_STATUS_LOAD, Row{{FIELD_RESULT_CODE, "2"}}, {{FIELD_KIND, "3"}});
    EXPECT_EQ("2", Stored("LCCPCheckRiskFlag", "LCCPCheckRiskFlag"));
    EXPECT_EQ("1", Stored("LCCPCheckRiskFlag", "HaveLCCPCheckRiskFlag"));
    EXPECT_EQ("1", Stored("LCCPCheckRiskFlag", "HaveLCCP"));
    // fxcsurl is empty: tag 3 writes the record and shows nothing, whatever the state.
    for (const char* state : {"1", "2", "3"}) {
        Status(OWN_TAG_WEALTH_STATUS, Row{{FIELD_RESULT_CODE, state}}, {{FIELD_KIND, "3"}});
        EXPECT_EQ(state, Stored("LCCPCheckRiskFlag", "LCCPCheckRiskFlag"));
        EXPECT_EQ("0", Stored("LCCPCheckRiskFlag", "HaveLCCP"));
    }
    EXPECT_TRUE(Boxes().empty());
}

// Tag 3 with a wealth assessment address: the state's box and what its answer leads to.
TEST_F(OwnStatusAnswers, WealthStatusPrompts) {
    OWN_SET_TEXT(g_fxcsurl, "https://demo.example.com/wealth");
    Host().CurrentClient()->SetCapitalAccount("C0099");
    struct Case {
        const char* state;
        UINT textId; // 0: no box
        UINT flags;
        hostsim::BoxAnswer answer;
        std::vector<std::string> opened;
        bool confirms;
    };
    const Case cases[] = {
        {"1", IDS_OWN_WEALTH_PAPER_UNSIGNED, 0x40, Ok(), {}, false},
        {"2", IDS_OWN_WEALTH_NOT_ASSESSED, 0x21, Ok(), {"financ.LCCP/0"}, false},
        {"2", IDS_OWN_WEALTH_NOT_ASSESSED, 0x21, Cancel(), {}, false},
        {"3", IDS_OWN_CONFIRM_OR_RENEW, 0x21, Ok(), {}, true},
        {"3", IDS_OWN_CONFIRM_OR_RENEW, 0x21, Cancel(), {"financ.LCCP/0"}, false},
        {"0", 0, 0, Ok(), {}, false},
        {"-1", 0, 0, Ok(), {}, false},
        {"4", 0, 0, Ok(), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Records().opened.clear();
        const size_t boxes = Boxes().size();
        const size_t confirms = Sent(FUNC_RISK_ASSESS_SUBMIT).size();
        if (c.textId)
            ExpectString(c.textId, c.answer);
        // The confirmation's answer text is shown with tag 4.
        AnswerOnce(FUNC_RISK_ASSESS_SUBMIT, Row{{FIELD_TEXT, "确认成功"}});
        if (c.confirms)
            ExpectBox("确认成功", Ok());
        Status(OWN_TAG_WEALTH_STATUS, Row{{FIELD_RESULT_CODE, c.state}}, {{FIELD_KIND, "3"}});
        Server().Clear();
        EXPECT_EQ(c.textId ? boxes + 1 + (c.confirms ? 1 : 0) : boxes, Boxes().size());
        if (c.textId != 0) {
            EXPECT_EQ(c.flags, Boxes()[boxes].flags);
            EXPECT_EQ(Host().MainWindow(), Boxes()[boxes].owner);
        }
        EXPECT_EQ(c.opened, Opened());
        const std::vector<hostsim::Request> sent = Sent(FUNC_RISK_ASSESS_SUBMIT);
        ASSERT_EQ(confirms + (c.confirms ? 1 : 0), sent.size());
        if (c.confirms) {
            EXPECT_TRUE(orvtest::SameFields(sent.back(), {Text(FIELD_RETURN_CODE, "C0099"),
                                                          Text(FIELD_KIND, "3"), Text(FIELD_OP_MODE, "2")}));
            EXPECT_EQ(OWN_TAG_WEALTH_CONFIRM, sent.back().tag);
        }
    }
}

// Tags 4 and 5: the confirmation's text with an information box, when there is one.
TEST_F(OwnStatusAnswers, ConfirmationTexts) {
    for (int tag : {OWN_TAG_WEALTH_CONFIRM, OWN_TAG_FUND_CONFIRM}) {
        AnswerOnce(FUNC_RISK_ASSESS_SUBMIT, Row{{FIELD_TEXT, "您的测评已确认"}});
        ExpectBox("您的测评已确认", Ok());
        Send(FUNC_RISK_ASSESS_SUBMIT, tag);
        EXPECT_EQ(0x40u, Boxes().back().flags);
        AnswerOnce(FUNC_RISK_ASSESS_SUBMIT, Row{{FIELD_TEXT, ""}});
        Send(FUNC_RISK_ASSESS_SUBMIT, tag);
    }
    EXPECT_EQ(2u, Boxes().size());
    // A long text is shown as a buffer of 198 bytes holds it, ending on a whole character.
    std::string chinese;
    for (int i = 0; i < 120; ++i)
        chinese += "测";
    AnswerOnce(FUNC_RISK_ASSESS_SUBMIT, Row{{FIELD_TEXT, "a" + chinese}});
    ExpectBoxContaining("a测测", Ok());
    Send(FUNC_RISK_ASSESS_SUBMIT, OWN_TAG_FUND_CONFIRM);
    EXPECT_EQ(1u + 2 * 98, Boxes().back().text.size());
}

// Tag 7: the e-signature agreement state, stored only.
TEST_F(OwnStatusAnswers, ESignatureStateIsStored) {
    Status(OWN_TAG_ESIGN_STATUS, Row{{FIELD_RESULT_CODE, "1"}, {FIELD_TEXT, "已签署"}}, {{FIELD_KIND, "5"}});
    EXPECT_EQ("1", Stored("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag"));
    Status(OWN_TAG_ESIGN_STATUS, Row{{FIELD_RESULT_CODE, "abc"}}, {{FIELD_KIND, "5"}});
    EXPECT_EQ("0", Stored("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag"));
    EXPECT_TRUE(Boxes().empty());
}

// Tag 8: a state of 0 shows field 149 (an empty one too); field 474 "1" gives an OK-only box
// after which "DZHF" opens whatever the answer, else OK and Cancel and "DZHF" only on OK. The
// state and field 474 are read whole: "1000" is not 0 and "10" is not 1.
TEST_F(OwnStatusAnswers, DzhfStatus) {
    struct Case {
        const char* state;
        const char* f474;
        const char* text;
        bool box;
        UINT flags;
        hostsim::BoxAnswer answer;
        bool opens;
    };
    const Case cases[] = {
        {"0", "1", "请完成专项测评", true, 0x00, Ok(), true},
        {"0", "1", "", true, 0x00, Ok(), true},
        {"0", "0", "请完成专项测评", true, 0x01, Ok(), true},
        {"0", "0", "请完成专项测评", true, 0x01, Cancel(), false},
        {"0", "10", "请完成专项测评", true, 0x01, Cancel(), false},
        {"1", "1", "请完成专项测评", false, 0, Ok(), false},
        {"1000", "1", "请完成专项测评", false, 0, Ok(), false},
        {"", "1", "未知", true, 0x00, Ok(), true}, // no digits read as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + c.f474);
        Records().opened.clear();
        const size_t boxes = Boxes().size();
        if (c.box)
            ExpectBox(c.text, c.answer);
        Status(OWN_TAG_DZHF_STATUS,
               Row{{FIELD_RESULT_CODE, c.state}, {FIELD_TEXT, c.text}, {FIELD_474, c.f474}},
               {{FIELD_KIND, "7"}});
        ASSERT_EQ(boxes + (c.box ? 1 : 0), Boxes().size());
        if (c.box) {
            EXPECT_EQ(c.flags, Boxes().back().flags);
        }
        EXPECT_EQ(c.opens ? std::vector<std::string>{"DZHF/0"} : std::vector<std::string>{}, Opened());
    }
}

} // namespace
