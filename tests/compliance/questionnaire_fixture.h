// The risk-assessment questionnaire on the simulated host: the module linked into the test
// program (so that a test can set the firm variant and the switches the configuration would
// give), its entries opened as the terminal opens them, the content and the results served by
// the scripted trading server.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/questionnaire.h"
#include "orvanta/compliance/questionnaire_ex.h"
#include "orvanta/compliance/risk_disclosure_notice.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/support/string_table.h"

#include "host/messages.h"
#include "win/debug_output.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cptest {

using orvtest::Text;

constexpr int kQuestion = IDC_CP_QUESTION;
constexpr int kNext = IDC_CP_NEXT;
constexpr int kCancel = IDC_CP_CANCEL;
inline int Radio(int k) {
    return IDC_CP_OPTION_FIRST + k;
}
inline int Label(int k) {
    return IDC_CP_LABEL_FIRST + k;
}
// The extended questionnaire's check boxes and free-text edit.
inline int Box(int k) {
    return IDC_CP_CHECK_FIRST + k;
}
constexpr int kAnswerText = IDC_CP_ANSWER_TEXT;

// The demo investor the host logs in by default.
constexpr char kUser[] = "12345678";

// A row of a content answer: the question, its option count (as given) and its options.
inline hostsim::Row QuestionRow(const std::string& text, const std::vector<std::string>& options,
                                const char* count = nullptr) {
    hostsim::Row row;
    row.Set(149, text);
    row.Set(197, count ? std::string(count) : std::to_string(options.size()));
    for (size_t k = 0; k < options.size(); ++k)
        row.Set(340 + static_cast<int>(k), options[k]);
    return row;
}

// A row of the extended questionnaire's content: a question of an answer kind (field 1228 as
// given; null leaves it out).
inline hostsim::Row KindRow(const std::string& text, const char* kind,
                            const std::vector<std::string>& options = {}) {
    hostsim::Row row = QuestionRow(text, options);
    if (kind)
        row.Set(1228, kind);
    return row;
}

// n questions "问题k" with the given number of options "选项k-j" each.
inline std::vector<hostsim::Row> Questions(const std::vector<int>& optionCounts) {
    std::vector<hostsim::Row> rows;
    for (size_t q = 0; q < optionCounts.size(); ++q) {
        std::vector<std::string> options;
        for (int j = 0; j < optionCounts[q]; ++j)
            options.push_back("选项" + std::to_string(q) + "-" + std::to_string(j));
        rows.push_back(QuestionRow("问题" + std::to_string(q), options));
    }
    return rows;
}

class QuestionnaireFixture : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        RegisterQuestionnaireScreen();
        RegisterQuestionnaireExScreen();
        SetRiskDisclosureNoticeHook(nullptr);
        // What the configuration gives by default: the standard firm, trading allowed, the first
        // option preselected, server errors shown with kind and code.
        g_FirmVariant = 0;
        g_QueryOnlyMode = FALSE;
        g_JJCPSelectFirst = 1;
        g_WEAKTIP = FALSE;
        g_TZFXCPInProgress = 0;
        debugsink::Clear();
        UseAddin(TheApp().m_pAddin);
    }

    // ---- The server ------------------------------------------------------------------------------
    void ServeContent(int type, std::vector<hostsim::Row> rows) {
        Server().On(138, {{234, std::to_string(type)}}, hostsim::RowsReply(std::move(rows)));
    }
    void ServeResult(int type, const std::string& text) {
        Server().On(136, {{234, std::to_string(type)}}, hostsim::RowsReply({hostsim::Row{{149, text}}}));
    }

    // ---- The screen ------------------------------------------------------------------------------
    CJJCP* Screen() { return dynamic_cast<CJJCP*>(CFeatureDlg::FromFeature(Active())); }
    CJJCPEX* ExScreen() { return dynamic_cast<CJJCPEX*>(CFeatureDlg::FromFeature(Active())); }
    bool Checked(int id) { return ::SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    COLORREF LabelColor(int k) {
        hostsim::HostControl* label = HostCtl(Label(k));
        return label ? label->TextColor() : 0xFFFFFFFF;
    }
    // The check-box rows shown (extended questionnaire).
    int BoxesShown() {
        int n = 0;
        for (int k = 0; k < CP_OPTION_ROWS; ++k)
            n += IsShown(Box(k)) && IsShown(Label(k)) ? 1 : 0;
        return n;
    }
    // The answer rows shown.
    int RowsShown() {
        int n = 0;
        for (int k = 0; k < CP_OPTION_ROWS; ++k)
            n += IsShown(Radio(k)) && IsShown(Label(k)) ? 1 : 0;
        return n;
    }
    // Presses the next button as the investor does; answering the question shown with option k first
    // when k is 0 or more.
    void Answer(int k) {
        if (k >= 0)
            Check(Radio(k));
        Click(kNext);
    }
    // A click that reaches the screen however its button is (a press already in the queue when the
    // button was disabled).
    void PressAnyway(int id) {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
        Pump();
    }

    // ---- Texts and records -----------------------------------------------------------------------
    static std::string Str(UINT id) { return GetString(nullptr, id); }
    std::string Stored(const std::string& kind, const char* key) {
        const char* v = Profile(hostsim::ProfileKind::kUser).GetValue(std::string(kUser) + "_" + kind, key);
        return v ? v : "<none>";
    }
    // The names the screen stored content under.
    std::vector<std::string> CachePuts() {
        std::vector<std::string> out;
        for (const hostsim::CacheCall& c : Records().cache)
            if (c.put)
                out.push_back(c.name);
        return out;
    }
    const hostsim::BoxRecord& LastBox() { return Boxes().back(); }
    std::string Trace() { return debugsink::Text(); }
};

} // namespace cptest
