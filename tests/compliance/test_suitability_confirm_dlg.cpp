// The suitability confirmation dialog: its captions from the caller's list, the
// answers of its buttons and keys, and its title.
#include "compliance/compliance_dialog_fixture.h"

#include "orvanta/compliance/suitability_confirm_dlg.h"
#include "orvanta/resources/dialogs_compliance.h"

#include "win/window.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvtest;

namespace {

// Each test queues its steps for the dialog through Step and then calls Run, which blocks until
// one of those steps ends the dialog and hands back its result.
class ConfirmDialog : public compliancetest::ComplianceDialogs {
protected:
    // Mode, text and button list are set before DoModal, because the dialog fills its controls
    // from them while it opens. Each run also checks that the initialization was completed.
    INT_PTR Run(const char* buttons, const char* text = "该产品有风险，是否继续？") {
        CSuitabilityConfirmDlg dlg(Owner(), MainWnd());
        dlg.m_nMode = SUITCONF_MODE_TEXT;
        dlg.m_strText = text;
        dlg.m_strButtons = buttons;
        AFX_MANAGE_STATE(Module().GetModuleState());
        const INT_PTR result = dlg.DoModal();
        EXPECT_TRUE(dlg.m_bInitialized);
        return result;
    }
    ui::Script& Step() { return Dialogs().On(IDD_SUITABILITY_CONFIRM); }
};

TEST_F(ConfirmDialog, CaptionsComeFromTheListAndTheTemplateKeepsWhatItLacks) {
    struct Case {
        const char* buttons;
        const char* first;
        const char* second;
    };
    // The list is split at the comma, and an empty or missing part leaves the template's caption,
    // "下一步" or "取消". So ",只改第二个" keeps the first button as it is and renames only the second.
    const Case cases[] = {
        {"确认委托,取消委托", "确认委托", "取消委托"},
        {"确认委托", "确认委托", "取消"},
        {"", "下一步", "取消"},
        {",只改第二个", "下一步", "只改第二个"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        Step()
            .Do([&](HWND h) {
                EXPECT_EQ(TextOf(IDOK), c.first);
                EXPECT_EQ(TextOf(IDCANCEL), c.second);
                EXPECT_TRUE(IsShown(IDC_SUITCONF_TEXT));
                EXPECT_EQ(TextOf(IDC_SUITCONF_TEXT), "该产品有风险，是否继续？");
                // In text mode the document and agreement controls stay hidden and only the
                // warning is shown.
                EXPECT_FALSE(IsShown(IDC_SUITCONF_DOC1));
                EXPECT_FALSE(IsShown(IDC_SUITCONF_AGREE1));
                char title[64];
                GetWindowTextA(h, title, sizeof(title));
                EXPECT_STREQ(title, "信息提示");
            })
            .Click(IDOK);
        EXPECT_EQ(Run(c.buttons), IDOK);
    }
}

TEST_F(ConfirmDialog, ButtonsAndKeys) {
    struct Case {
        const char* what;
        std::function<void(ui::Script&)> act;
        INT_PTR result;
    };
    // Enter presses the button that has the focus, so on the second button it cancels. From the
    // warning text it goes to the default button and gives IDOK. Escape and the close box both
    // count as the second button.
    const Case cases[] = {
        {"the first button", [](ui::Script& s) { s.Click(IDOK); }, IDOK},
        {"the second button", [](ui::Script& s) { s.Click(IDCANCEL); }, IDCANCEL},
        {"Enter on the second button",
         [](ui::Script& s) { s.Do([](HWND h) { SetFocus(GetDlgItem(h, IDCANCEL)); }).Key(0, VK_RETURN); },
         IDCANCEL},
        {"Enter on the first button",
         [](ui::Script& s) { s.Do([](HWND h) { SetFocus(GetDlgItem(h, IDOK)); }).Key(0, VK_RETURN); }, IDOK},
        {"Enter in the text: the default button",
         [](ui::Script& s) {
             s.Do([](HWND h) { SetFocus(GetDlgItem(h, IDC_SUITCONF_TEXT)); }).Key(0, VK_RETURN);
         },
         IDOK},
        {"Escape", [](ui::Script& s) { s.Key(0, VK_ESCAPE); }, IDCANCEL},
        {"the close box", [](ui::Script& s) { s.Close(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case adds its own input to a fresh step, which must be queued before Run opens the
        // dialog.
        c.act(Step());
        EXPECT_EQ(Run("确认委托,取消委托"), c.result);
    }
}

TEST_F(ConfirmDialog, TheWarningCannotBeEdited) {
    std::string warning;
    // Sixty numbered lines make a long warning in which a cut or a changed line would show up.
    // They end in \r\n because a multi-line edit control breaks lines only there.
    for (int i = 0; i < 60; ++i)
        warning += "第" + std::to_string(i) + "行风险提示\r\n";
    Step()
        .Type(IDC_SUITCONF_TEXT, "改掉")
        .Do([&](HWND) {
            // The typed text must leave no trace, so the control still holds the whole warning,
            // byte for byte.
            EXPECT_EQ(TextOf(IDC_SUITCONF_TEXT), warning);
            // The vertical scroll bar is what lets the investor reach the lines that do not fit.
            EXPECT_NE(GetWindowLongA(Item(IDC_SUITCONF_TEXT), GWL_STYLE) & WS_VSCROLL, 0);
        })
        .Click(IDCANCEL);
    EXPECT_EQ(Run("确认委托,取消委托", warning.c_str()), IDCANCEL);
}

} // namespace
