// The module linked into the test program, driven through the simulated host,
// with a screen class of the test's own behind the entries of one feature
// class ("CDLG_JJRG": "fund.WT_JJRG", "fund.WT_JJSG" ... over dialog 6001).
#pragma once

#include "fixture/host_fixture.h"

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/orvanta_app.h"

#include <functional>
#include <utility>
#include <vector>

namespace frametest {

// Controls of the test screen's template.
constexpr int kEditId = 6100;
constexpr int kSecondEditId = 6101;
constexpr int kTradeButtonId = IDC_TRADE_BUTTON;
constexpr int kCancelButtonId = 6162;
constexpr UINT kTestDialogId = 6001;
// The entries of the test class, and one class's entry without a template.
constexpr const char kTestClass[] = "CDLG_JJRG";

// A screen of the test: records what reaches it.
class CTestScreen : public CFeatureDlg {
public:
    CTestScreen();
    ~CTestScreen() override;

    void EnableControls(BOOL bEnable) override;
    void OnOK() override { ++okCalls; }
    void OnCancel() override { ++cancelCalls; }

    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    // How many test screens exist now.
    static int Live();

    std::vector<std::pair<WPARAM, LPARAM>> activations;
    std::vector<BOOL> enableCalls;
    std::vector<UINT> commands; // WM_COMMAND IDOK / IDCANCEL that reached the window procedure
    int okCalls = 0;
    int cancelCalls = 0;
    LRESULT lastRefreshResult = -1;
    // The WM_JOB_ANSWER handler's work (none: ReadFeatureAnswer only).
    std::function<LRESULT(CTestScreen&, WPARAM, LPARAM)> answerHandler;
    ANSWER_TEXTS answerTexts;
    // What the default answer handler read.
    AnswerResult lastAnswer = ANSWER_NO_JOB;
    int lastFuncNo = 0;
    int lastTag = 0;
    std::vector<CString> rows; // field 417 of each row

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()
};

class ModuleFixture : public orvtest::HostFixture {
protected:
    void SetUp() override;

    COrvantaAddin& Module() { return TheApp().m_addin; }
    CTestScreen* Screen(IFeature* feature);
    // The entry with that feature ID of the module.
    IFeatureEntry* Entry(const char* featureId);
    // Everything written to the debug output so far.
    std::string Trace();
};

} // namespace frametest
