// The notice and reading-confirmation dialogs driven as the host drives them:
// the module linked into the test program, attached to the simulated host,
// with a small screen of the test's own behind the entries of one feature
// class ("CDLG_JJRG": "fund.WT_JJRG" ...). The screen's button runs either
// dialog, the way the module's screens do, with the members the test sets, and
// keeps what the dialog gave back.
//
//   Notice().setUp = [](CNoticeDlg& d) { d.m_strText = "..."; d.m_nStyle = 12; };
//   Dialogs().On(IDD_NOTICE).Tick(IDC_NOTICE_TICK).Click(IDC_NOTICE_ACCEPT);
//   RunNotice();
//   EXPECT_EQ(IDOK, Screen()->result);
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/resources/dialogs_compliance.h"

#include "com/web_browser.h"

#include <functional>
#include <map>
#include <string>

namespace disclosuretest {

// The test screen's template and its button.
constexpr UINT kScreenDialogId = 6001;
constexpr int kRunButtonId = 6100;

// A screen that opens one of the dialogs when its button is pressed.
class CDisclosureScreen : public CFeatureDlg {
public:
    CDisclosureScreen() = default;

    // Which dialog the button runs, and how the test fills in its members before DoModal.
    bool runRead = false;
    std::function<void(CNoticeDlg&)> setUpNotice;
    std::function<void(CReadConfirmDlg&)> setUpRead;
    // When set, the reading dialog is made without an owner add-in (and so without a port).
    bool readWithoutOwner = false;
    // When set, the reading dialog gets no parent window.
    bool readWithoutParent = false;
    // When set, the notice gets no parent window.
    bool noticeWithoutParent = false;

    // What the last run gave back.
    INT_PTR result = -1;
    BOOL ticked = -1; // the notice's m_bTicked
    BOOL agreed = -1; // the reading dialog's m_bAgree
    CString text;     // the notice's m_strText after DoModal
    int seconds = -1; // the reading dialog's m_nSeconds after DoModal
    int runs = 0;

    // The dialog while it runs, for the test's checks from the dialog script.
    CNoticeDlg* notice = nullptr;
    CReadConfirmDlg* read = nullptr;

    afx_msg void OnRun();

protected:
    DECLARE_MESSAGE_MAP()
};

// What a control of the dialog shows: its text (a host control's too), whether it is shown
// and enabled, and its rectangle in the dialog's client coordinates.
struct ItemState {
    bool exists = false;
    bool shown = false;
    bool enabled = false;
    CString text; // GBK
    CRect rect;
};

class DisclosureFixture : public orvtest::HostFixture {
protected:
    void SetUp() override;

    COrvantaAddin& Module() { return TheApp().m_addin; }
    // The test screen, opened on first use.
    CDisclosureScreen* Screen();
    // Presses the screen's button so that it runs the notice (or the reading dialog) with the
    // set-up given; the dialog script must be ready.
    void RunNotice(std::function<void(CNoticeDlg&)> setUp);
    void RunRead(std::function<void(CReadConfirmDlg&)> setUp);

    // The state of a control of the topmost dialog (from a dialog-script step).
    ItemState State(int id);
    std::map<int, ItemState> States(std::initializer_list<int> ids);
    // The title of the topmost dialog.
    CString Title();
    // The host's view area in screen coordinates, as the module's screens pass it.
    CRect ViewOnScreen();
    // The browser stand-in of the running reading dialog (null when there is none).
    CWebBrowserStandIn* Browser();
    // Everything written to the debug output so far.
    std::string Trace();

private:
    CDisclosureScreen* m_screen = nullptr;
};

} // namespace disclosuretest
