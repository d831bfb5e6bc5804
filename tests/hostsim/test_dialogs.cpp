// Modal dialogs during a test: the fixture's script answers them, and a dialog
// nobody answers fails the test.
#include "sim_helpers.h"

#include "win/dialog.h"
#include "win/dlgtemplate.h"

#include <gtest/gtest-spi.h>

namespace orvtest {
namespace {

// Runs a real modal dialog from a feature handler and checks who answers it. Opening "t.ask"
// blocks inside DialogBoxIndirectParamA until a step scripted for dialog 900 types and clicks;
// DialogProc then saves the edit's text in g_typed, and the button's id comes back as result.
// Steps must therefore be scripted before Open. Dialogs without a step and steps without a dialog
// are reported by FinishHost.
const DLGITEMDEF kItems[] = {
    EditText(101, 10, 10, 80, 12),
    DefPushButton(IDOK, "OK", 10, 30, 40, 14),
    PushButton(IDCANCEL, "Cancel", 60, 30, 40, 14),
};
const DLGTEMPLATEDEF kDialog = {
    900, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 120, 60, "Password", nullptr, 0, kItems, 3};

// DialogProc is a plain callback without the fixture, so the text travels through this global,
// which SetUp clears for each test.
std::string g_typed;

INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        char text[64] = "";
        GetDlgItemTextA(hDlg, 101, text, sizeof text);
        g_typed = text;
        EndDialog(hDlg, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class ModalDialogs : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        g_typed.clear();
        addin.AddHandler("t.ask", [this](TestEntry&, HWND, IFeature*, IFeature**) {
            result = static_cast<int>(
                DialogBoxIndirectParamA(nullptr, &kDialog, Host().MainWindow(), DialogProc, 0));
            return 1;
        });
        UseAddin(&addin);
    }
    TestAddin addin;
    int result = 0;
};

TEST_F(ModalDialogs, ScriptTypesAndConfirms) {
    Dialogs().On(900).Type(101, "abc").Click(IDOK);
    Open("t.ask");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_typed, "abc");
}

TEST_F(ModalDialogs, DialogNobodyAnswersFailsTheTest) {
    Open("t.ask");
    // The unanswered dialog is still cancelled, so Open returns; the failure is reported only by
    // FinishHost.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_NONFATAL_FAILURE(FinishHost(), "left unattended");
}

TEST_F(ModalDialogs, StepNeverUsedFailsTheTest) {
    Dialogs().On(901).Click(IDOK);
    EXPECT_NONFATAL_FAILURE(FinishHost(), "never ran");
}

} // namespace
} // namespace orvtest
