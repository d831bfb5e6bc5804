// The gate's trade-screen assessment check (3) on the simulated host: which screens each firm
// variant checks, and the prompts, their buttons and what each answer does.
#include "compliance/gate_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/support/string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using namespace gatetest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

// Drives Gate() with a feature ID and compares its return value, the boxes shown, the features
// opened and the requests sent: 1 lets the screen open, 0 stops it. A test first sets the firm
// variant, the settings and the stored fund flags, then queues box answers and server replies,
// because both are used up while Gate() runs. The box and request records grow through a whole
// test, so the loops compare against counts taken just before the call. Questionnaires opened on
// the way are closed before the next row.
class GateTradeCheck : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        for (const char* cls : {"CJJCP", "CJJCPEX"})
            StandInFor(cls);
        // Baseline with the assessment offered; tests that need it absent set this back to 0
        // themselves.
        g_JJCP = 1;
    }
    std::string S(UINT id) { return GetString(nullptr, id); }
};

// One expected box. The text and answer are queued before the gate runs; the flags and the
// extended kind are compared with the record afterwards. 0x41 is OK and Cancel with the
// information icon (0x01 + 0x40), 0x40 is the same icon with OK alone.
struct Prompt {
    std::string text;
    UINT flags;
    hostsim::BoxAnswer answer;
    bool extended = false; // MessageBoxEx with "现在开始测评"
};

} // namespace

// Walks pairs of variant and feature ID, since the same screen can be checked in one variant and
// not in another: fund.WT_JJSH is checked in 25 but not in 0, 16, 33 or 102. The lower-case
// fund.wt_jjsg row shows that the ID is compared ignoring case.
TEST_F(GateTradeCheck, TradeScreensOfEachVariant) {
    struct Case {
        int variant;
        const char* id;
        bool checked;
    } cases[] = {
        {0, "fund.WT_JJRG", true},     {0, "fund.WT_JJSG", true},    {0, "fund.wt_jjsg", true},
        {0, "fund.WT_JJZH", false},    {0, "fund.WT_JJSH", false},   {16, "fund.WT_JJSH", false},
        {25, "fund.WT_JJSH", true},    {25, "fund.WT_JJZH", true},   {25, "CX_FXXXCX", false},
        {25, "fund.CX_JJZHCX", false}, {33, "financ.LCRG", true},    {33, "financ.CYLC", true},
        {33, "fund.CX_JJZNDT", true},  {33, "fund.WT_JJSH", false},  {51, "CX_FXXXCX", true},
        {51, "fund.CX_JJZNDT", false}, {71, "fund.CX_JJZNDT", true}, {71, "CX_FXXXCX", false},
        {102, "fund.WT_JJZH", true},   {102, "fund.WT_JJSH", false},
    };
    // Not assessed, the standard prompt: a checked screen shows it; Cancel lets the screen open.
    g_RGSGCPTIP = 1;
    SetFundFlags(1, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + c.id);
        g_FirmVariant = c.variant;
        // Both records keep the entries of earlier rows, so a row can be judged only by how far
        // they grow from here.
        const size_t boxes = Boxes().size();
        const size_t queries = Requests(FUNC_RISK_STATUS_QUERY).size();
        // Result code 1 means assessed, so variant 102 shows no box even for a checked screen. The
        // reply is queued for the unchecked row too; the number of queries sent tells the two
        // apart.
        if (c.variant == 102) {
            Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "1"}}}));
        } else if (c.checked && (c.variant == 51 || c.variant == 33)) {
            // A plain box: OK sends the investor to the questionnaire.
            ExpectBoxId(IDS_GATE_TRADE_ASSESS_NOW, Ok());
        } else if (c.checked && c.variant == 71) {
            // The configured text (none), then the default-level box.
            ExpectBox("", Cancel());
            // Boxes are expected in the order they are queued. Cancel on both refuses the screen,
            // which is why variant 71 counts as stopped below.
            ExpectBoxId(IDS_GATE_TRADE_NOT_DONE, Cancel());
        } else if (c.checked) {
            ExpectBoxId(IDS_GATE_TRADE_ASSESS_OR_GO_ON, Cancel());
        }
        // A checked screen still opens when its one prompt is cancelled: variant 0 with
        // fund.WT_JJRG shows a box and returns 1. Variants 33 and 51 return 0 because OK leads to
        // the questionnaire instead, and 71 because both boxes were cancelled.
        const bool stops = c.checked && (c.variant == 51 || c.variant == 33 || c.variant == 71);
        EXPECT_EQ(stops ? 0 : 1, Gate(c.id));
        // OK in variants 33 and 51 leaves the questionnaire open; it must not carry over into the
        // next row.
        if (IFeature* open = Host().ScreenOf("fund.JJCP"))
            Close(open);
        if (c.variant == 102) {
            EXPECT_EQ(queries + (c.checked ? 1u : 0u), Requests(FUNC_RISK_STATUS_QUERY).size());
            // Puts the stored status back to not assessed, so that a queried status cannot silence
            // the prompts that follow.
            SetFundFlags(1, 0, 0);
        } else {
            EXPECT_EQ(c.checked, Boxes().size() > boxes);
        }
    }
    // Variant 14: every feature ID but the questionnaire, also with no assessment offered.
    g_FirmVariant = 14;
    // With no assessment offered the standard prompt would stay away, so a box here can come only
    // from variant 14's own rule.
    g_JJCP = 0;
    std::strcpy(g_JJCPYJGQ, "请先测评");
    for (const char* id : {"fund.CX_JJZHCX", "fund.WT_JJSH", "anything"}) {
        SCOPED_TRACE(id);
        ExpectBox("请先测评", Ok());
        EXPECT_EQ(0, Gate(id));
    }
    // The questionnaire itself has to pass without a prompt, or OK on the prompt could never lead
    // to it. The second spelling shows that case does not matter here either.
    EXPECT_EQ(1, Gate("fund.JJCP"));
    EXPECT_EQ(1, Gate("FUND.jjcp"));
}

// Opens the same checked screen, fund.WT_JJSG, in each row, so the differences come from the
// variant and the settings alone. The first row, for example, has a configured text and state 0:
// one 0x41 box with the standard text appears, OK makes the gate return 0 and open the
// questionnaire, and the setting then holds the standard text.
TEST_F(GateTradeCheck, PromptsAndAnswers) {
    const std::string tip = "配置的提示";
    struct Case {
        const char* what;
        int variant;
        // Either jjcp or buse is enough for the standard prompt; with both 0 it stays away.
        // tipSwitch turns that prompt off, but not the separate boxes of variants 14, 15, 23, 45,
        // 51 and 71, whose rows run with 0.
        int jjcp, buse, tipSwitch;
        const char* tipInfo;
        // The states used are 0 not assessed, 1 assessed, 3 expired and 4 default level. completed
        // is 1 once the default level was accepted here, which silences the standard prompt
        // although the state is still 0.
        int state, completed;
        std::vector<Prompt> prompts;
        int result;
        std::vector<std::string> opened;
        // A row without prompts must give a value, because the fallback reads the last element of
        // prompts. Variant 45 gives one as well: after two boxes the setting holds the first text,
        // not the last.
        std::optional<std::string> tipAfter; // g_JJCPTipInfo afterwards; none: the text of the last prompt
    } cases[] = {
        // The standard prompt, set from the string table whatever was configured.
        {"standard, OK",
         0,
         1,
         0,
         1,
         "配置的提示",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_OR_GO_ON), 0x41, Ok()}},
         0,
         {"fund.JJCP/1"},
         std::nullopt},
        {"standard, Cancel",
         0,
         1,
         0,
         1,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_OR_GO_ON), 0x41, Cancel()}},
         1,
         {},
         std::nullopt},
        {"standard, web assessment",
         0,
         0,
         1,
         1,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_OR_GO_ON), 0x41, Cancel()}},
         1,
         {},
         std::nullopt},
        {"standard, switch off", 16, 1, 0, 0, "", 0, 0, {}, 1, {}, ""},
        {"standard, assessed", 0, 1, 0, 1, "", 1, 0, {}, 1, {}, ""},
        {"standard, default taken here", 0, 1, 0, 1, "", 0, 1, {}, 1, {}, ""},
        {"standard, expired", 0, 1, 0, 1, "", 3, 0, {}, 1, {}, ""},
        {"no assessment offered", 0, 0, 0, 1, "", 0, 0, {}, 1, {}, ""},
        // Variants 39 and 22 keep a configured prompt.
        {"variant 39 keeps the text",
         39,
         1,
         0,
         1,
         "配置的提示",
         0,
         0,
         {{tip, 0x41, Cancel()}},
         1,
         {},
         "配置的提示"},
        {"variant 22, empty",
         22,
         1,
         0,
         1,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_OR_GO_ON), 0x41, Ok()}},
         0,
         {"fund.JJCP/1"},
         std::nullopt},
        // Variants 51, 33 and 24: a plain box first.
        {"variant 24",
         24,
         1,
         0,
         1,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_NOW), 0x40, Ok()}},
         0,
         {"fund.JJCP/1"},
         std::nullopt},
        // Variant 7: the extended box, and "JJCPEX" whatever the answer.
        {"variant 7, OK",
         7,
         1,
         0,
         1,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_OR_GO_ON), 0x40, Ok(), true}},
         0,
         {"JJCPEX/1"},
         std::nullopt},
        {"variant 7 keeps a configured text",
         7,
         1,
         0,
         1,
         "配置的提示",
         0,
         0,
         {{tip, 0x40, Ok(), true}},
         0,
         {"JJCPEX/1"},
         "配置的提示"},
        // Variant 15 asks once more after the standard prompt.
        {"variant 15",
         15,
         1,
         0,
         1,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_OR_GO_ON), 0x41, Cancel()}, {S(IDS_GATE_TRADE_ASSESS_ASK), 0x41, Ok()}},
         0,
         {"fund.JJCP/1"},
         std::nullopt},
        {"variant 15, switch off",
         15,
         1,
         0,
         0,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_ASSESS_ASK), 0x41, Cancel()}},
         1,
         {},
         std::nullopt},
        // The double ask: OK goes to the questionnaire, Cancel then Cancel refuses.
        {"variant 23, OK",
         23,
         1,
         0,
         0,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_SURVEY_ASK), 0x41, Ok()}},
         0,
         {"fund.JJCP/1"},
         std::nullopt},
        {"variant 45, refused twice",
         45,
         1,
         0,
         0,
         "",
         0,
         0,
         {{S(IDS_GATE_TRADE_CONTINUE_ASK), 0x41, Cancel()}, {S(IDS_GATE_TRADE_DEFAULT_ZERO), 0x41, Cancel()}},
         0,
         {},
         S(IDS_GATE_TRADE_CONTINUE_ASK)},
        // Variant 71 shows the configured text as it is (an empty box when there is none).
        {"variant 71, empty text",
         71,
         1,
         0,
         0,
         "",
         0,
         0,
         {{"", 0x41, Cancel()}, {S(IDS_GATE_TRADE_NOT_DONE), 0x41, Cancel()}},
         0,
         {},
         ""},
        // Variant 51: the expired assessment.
        {"variant 51, expired, OK",
         51,
         1,
         0,
         0,
         "",
         3,
         0,
         {{S(IDS_OWN_LEVEL_EXPIRED), 0x41, Ok()}},
         0,
         {"fund.JJCP/0"},
         ""},
        {"variant 51, expired, Cancel",
         51,
         1,
         0,
         0,
         "",
         3,
         0,
         {{S(IDS_OWN_LEVEL_EXPIRED), 0x41, Cancel()}},
         1,
         {},
         ""},
        // Variant 14's configured prompts, also with no assessment offered.
        {"variant 14, expired", 14, 0, 0, 0, "", 3, 0, {{"请先测评", 0x40, Ok()}}, 0, {"fund.JJCP/1"}, ""},
        {"variant 14, default level, later",
         14,
         1,
         0,
         0,
         "",
         4,
         0,
         {{"默认等级", 0x41, Cancel()}},
         1,
         {},
         ""},
        {"variant 14, default level, now",
         14,
         1,
         0,
         0,
         "",
         4,
         0,
         {{"默认等级", 0x41, Ok()}},
         0,
         {"fund.JJCP/1"},
         ""},
        {"variant 14, assessed", 14, 1, 0, 0, "", 1, 0, {}, 1, {}, ""},
    };
    // Both texts are set for all rows, though only variant 14 may show them: this one with OK
    // alone for an expired assessment, the next with two buttons for a default level.
    std::strcpy(g_JJCPYJGQ, "请先测评");
    std::strcpy(g_JJCPJJGQ, "默认等级");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        g_FirmVariant = c.variant;
        g_JJCP = c.jjcp;
        g_buse = c.buse;
        g_RGSGCPTIP = c.tipSwitch;
        // The gate can overwrite this setting, so each row writes its own starting text again.
        std::strcpy(g_JJCPTipInfo, c.tipInfo);
        SetFundFlags(1, c.state, c.completed);
        const size_t boxes = Boxes().size();
        for (const Prompt& p : c.prompts)
            ExpectBox(p.text, p.answer);
        EXPECT_EQ(c.result, Gate("fund.WT_JJSG"));
        EXPECT_EQ(c.opened, OpenedFeatures());
        // Stops the test on a wrong count, since the loop below indexes the record by the expected
        // number of prompts and could otherwise read past its end.
        ASSERT_EQ(boxes + c.prompts.size(), Boxes().size());
        for (size_t i = 0; i < c.prompts.size(); ++i) {
            // Skips the boxes of earlier rows: with 5 recorded before this row, its second prompt
            // is entry 6.
            const hostsim::BoxRecord& box = Boxes()[boxes + i];
            EXPECT_EQ(c.prompts[i].flags, box.flags) << i;
            EXPECT_EQ(S(IDS_CAPTION_TIP), box.caption);
            EXPECT_EQ(Host().ViewWindow(), box.owner);
            if (c.prompts[i].extended) {
                EXPECT_EQ(hostsim::BoxKind::MessageBoxEx, box.kind);
                EXPECT_EQ(1, box.option);
                EXPECT_EQ(compliance_text::kGateStartAssessment, box.buttons);
            } else if (c.variant == 14 && c.prompts[i].flags == 0x41) {
                // Only variant 14's two-button box gets its own captions; its 0x40 box falls
                // through to the branch below and keeps the standard button.
                EXPECT_EQ(compliance_text::kGateAssessNowOrLater, box.buttons);
            } else {
                EXPECT_FALSE(box.hasButtons);
            }
        }
        // The prompt stays in the setting for the order screens.
        const std::string after = c.tipAfter ? *c.tipAfter : c.prompts.back().text;
        EXPECT_EQ(after, g_JJCPTipInfo);
        for (const char* id : {"fund.JJCP", "JJCPEX"})
            if (IFeature* open = Host().ScreenOf(id))
                Close(open);
    }
    // No row accepts a default level, so nothing may have been submitted. Rows that reach such an
    // offer, as in variants 45 and 71, answer it with Cancel.
    EXPECT_TRUE(Requests(FUNC_RISK_ASSESS_SUBMIT).empty());
}

// Cancel on the first box leads to the default-level offer, and OK there submits it. The rows then
// vary what becomes of that request, and check both the gate's result and the stored mark.
TEST_F(GateTradeCheck, DefaultLevelOutcomes) {
    // The double ask of variant 23: OK on the second box accepts the default level.
    struct Case {
        const char* what;
        hostsim::Reply reply;
        bool noJob;
        // A timeout and a request that cannot be started both let the screen open without the
        // mark, but only the timeout goes on to the standard prompt. A refusal by the server stops
        // the screen.
        int result;
        const char* completed;
        bool standardPrompt; // the checks go on to the configured prompt
    } cases[] = {
        {"done", hostsim::RowsReply({Row{{FIELD_TEXT, "默认安全型"}}}), false, 1, "1", true},
        {"refused", hostsim::ErrorReply(1, -5, "拒绝"), false, 0, "0", false},
        {"timed out", hostsim::NoAnswerReply(), false, 1, "0", true},
        {"unavailable", hostsim::RowsReply({}), true, 1, "0", false},
    };
    g_FirmVariant = 23;
    // Has to be on for the standard prompt to follow the double ask; with it off, variant 23 would
    // show its own boxes alone.
    g_RGSGCPTIP = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the mark left by the "done" row; with it set, the following rows would be asked
        // nothing.
        SetFundFlags(1, 0, 0);
        Server().Once(FUNC_RISK_ASSESS_SUBMIT, c.reply);
        ExpectBoxId(IDS_GATE_TRADE_SURVEY_ASK, Cancel());
        ExpectBoxId(IDS_GATE_TRADE_DEFAULT_SAFE, Ok());
        // The server's text is shown only after an accepted submission, and before the standard
        // prompt, so it is queued between the two. The std::string makes this a comparison of
        // contents, not of pointers.
        if (c.completed == std::string("1"))
            ExpectBox("默认安全型", Ok());
        if (c.standardPrompt)
            ExpectBoxId(IDS_GATE_TRADE_ASSESS_OR_GO_ON, Cancel());
        Host().CurrentClient()->RefuseJobs(c.noJob);
        EXPECT_EQ(c.result, Gate("fund.WT_JJRG"));
        // Lifted straight after the call, so a refusal never reaches a later row.
        Host().CurrentClient()->RefuseJobs(false);
        EXPECT_EQ(c.completed, Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    }
    // Accepted once: the next opening shows nothing.
    SetFundFlags(1, 0, 0);
    // An empty text still counts as accepted but brings no box of its own, so three boxes are
    // expected here rather than four.
    Server().Once(FUNC_RISK_ASSESS_SUBMIT, hostsim::RowsReply({Row{{FIELD_TEXT, ""}}}));
    ExpectBoxId(IDS_GATE_TRADE_SURVEY_ASK, Cancel());
    ExpectBoxId(IDS_GATE_TRADE_DEFAULT_SAFE, Ok());
    ExpectBoxId(IDS_GATE_TRADE_ASSESS_OR_GO_ON, Cancel());
    EXPECT_EQ(1, Gate("fund.WT_JJRG"));
    const size_t boxes = Boxes().size();
    // The first call still showed the standard prompt after the acceptance; this one finds the
    // stored mark and shows neither the double ask nor that prompt.
    EXPECT_EQ(1, Gate("fund.WT_JJRG"));
    EXPECT_EQ(boxes, Boxes().size());
}

// The server's result code decides here: 0 goes to the questionnaire without a box and returns 0,
// 3 and 4 show a notice and let the screen open, and 1 passes silently. An error reply returns 0
// and opens nothing.
TEST_F(GateTradeCheck, Variant102AsksTheServerFirst) {
    g_FirmVariant = 102;
    struct Case {
        const char* what;
        hostsim::Reply reply;
        // 0 stands for no box.
        UINT box;
        int result;
        std::vector<std::string> opened;
    } cases[] = {
        {"not assessed", hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}}}), 0, 0, {"fund.JJCP/1"}},
        {"expired: told, and the screen opens",
         hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "3"}}}),
         IDS_GATE_JJ_EXPIRED_ASK,
         1,
         {}},
        {"default level",
         hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "4"}}}),
         IDS_GATE_JJ_DEFAULT_AGGRESSIVE,
         1,
         {}},
        {"assessed", hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "1"}}}), 0, 1, {}},
        {"server refused", hostsim::ErrorReply(1, -1, "拒绝"), 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        Server().Once(FUNC_RISK_STATUS_QUERY, c.reply);
        if (c.box)
            ExpectBoxId(static_cast<int>(c.box), Ok());
        EXPECT_EQ(c.result, Gate("fund.WT_JJZH"));
        EXPECT_EQ(c.opened, OpenedFeatures());
        // Without the condition, a row that shows nothing would look at an earlier row's box, or
        // at an empty record in the first row.
        if (c.box) {
            EXPECT_EQ(0x40u, Boxes().back().flags);
        }
        if (IFeature* open = Host().ScreenOf("fund.JJCP"))
            Close(open);
    }
}

// A screen on the list cannot be checked without the client service, so it is refused with no box.
// The second call shows that the list is consulted before the service is needed.
TEST_F(GateTradeCheck, WithoutClientServiceRefuses) {
    Host().SetNoClient(true);
    EXPECT_EQ(0, Gate("fund.WT_JJSG"));
    // A screen outside the list does not need one.
    EXPECT_EQ(1, Gate("fund.WT_JJSH"));
}
