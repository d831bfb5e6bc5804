// Typing into filtered edit fields: a change that breaks the field's rule is
// undone, and a digit with a point enters ten-thousands.
#include "orvanta/frame/edit_input_check.h"

#include "fixture/printers.h"

#include "win/dlgtemplate.h"
#include "win/uidriver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Types into a dialog holding one edit control and checks what CheckEditInput lets stand. Every
// change notification reaches CFilteredDlg::OnEditChange, which passes the edit on with the kind
// and decimals given at construction. The tests then compare three things that have to agree: the
// edit's text, the bound member and the caret. Make builds a new dialog for each case, so no text
// carries over from one kind to the next.
constexpr int kEdit = 701;

constexpr DLGITEMDEF kItems[] = {
    EditText(kEdit, 10, 10, 100, 14, ES_AUTOHSCROLL),
};

constexpr DLGTEMPLATEDEF kTemplate = {
    0, WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0, 0, 160, 60, "input", nullptr, 0, kItems, 1,
};

// A dialog whose edit is bound to a member and filtered on every change, as
// the order screens do it.
class CFilteredDlg : public CDialog {
public:
    CFilteredDlg(int kind, int decimals) : m_kind(kind), m_decimals(decimals) {}

    CString m_strValue;
    int m_kind;
    int m_decimals;
    int m_changes = 0;

protected:
    // The tests read m_strValue without calling UpdateData, so the member can follow the edit only
    // because CheckEditInput runs this exchange.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, kEdit, m_strValue);
    }
    afx_msg void OnEditChange() {
        ++m_changes;
        CheckEditInput(this, GetDlgItem(kEdit), m_kind, m_decimals);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFilteredDlg, CDialog)
ON_EN_CHANGE(kEdit, &CFilteredDlg::OnEditChange)
END_MESSAGE_MAP()

struct Typing {
    int kind;
    int decimals;
    const char* first; // typed into the empty edit
    const char* then;  // typed after it
    const char* shown; // what the edit and the member then hold
};

class EditInputCheck : public ::testing::Test {
protected:
    // The creation check has to be an EXPECT, since a fatal assertion cannot be used in a function
    // that returns a value.
    std::unique_ptr<CFilteredDlg> Make(int kind, int decimals) {
        auto dlg = std::make_unique<CFilteredDlg>(kind, decimals);
        EXPECT_TRUE(dlg->CreateIndirect(&kTemplate));
        return dlg;
    }
    static CString EditText(CDialog& dlg) {
        CString text;
        dlg.GetDlgItem(kEdit)->GetWindowText(text);
        return text;
    }
    // EM_GETSEL packs the start of the selection into the low word and its end into the high word.
    // Equal halves mean a bare caret, so MAKELONG(2, 2) is a caret after "12".
    static DWORD Selection(CDialog& dlg) {
        return static_cast<DWORD>(dlg.GetDlgItem(kEdit)->SendMessage(EM_GETSEL));
    }
};

TEST_F(EditInputCheck, RejectedChangesRevertWithTheCaretAtTheEnd) {
    // With two decimals "12.34" refuses a third one, while "12.3" still takes the 4. With none,
    // even the point is undone. A lone "0" is refused as ten-thousands and leaves the edit empty.
    // Kinds 0 and 11 let everything in these rows through.
    const Typing cases[] = {
        {INPUT_DIGITS, 0, "12", "a", "12"},
        {INPUT_DIGITS, 0, "", "x", ""},
        {INPUT_DECIMAL, 2, "12.34", "5", "12.34"},
        {INPUT_DECIMAL, 2, "12.3", "4", "12.34"},
        {INPUT_DECIMAL, 0, "12", ".", "12"},
        {INPUT_ALNUM, 0, "AB12", "-", "AB12"},
        {INPUT_TENTHOUSANDS, 0, "55", ".", "55"},
        {INPUT_TENTHOUSANDS, 0, "0", "", ""},
        {0, 0, "ab", ".c", "ab.c"},
        {11, 0, "x", "-", "x-"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.then);
        auto dlg = Make(c.kind, c.decimals);
        HWND hEdit = dlg->GetDlgItem(kEdit)->GetSafeHwnd();
        if (*c.first) {
            ASSERT_TRUE(ui::Type(hEdit, c.first));
        }
        // The false argument makes the text continue what is already there, as "12.3" and then "4"
        // giving "12.34" shows.
        if (*c.then) {
            ASSERT_TRUE(ui::Type(hEdit, c.then, false));
        }
        EXPECT_EQ(EditText(*dlg), c.shown);
        EXPECT_EQ(dlg->m_strValue, c.shown);
        const WORD end = static_cast<WORD>(std::strlen(c.shown));
        EXPECT_EQ(Selection(*dlg), MAKELONG(end, end));
        dlg->DestroyWindow();
    }
}

TEST_F(EditInputCheck, DigitAndPointEnterTenThousands) {
    auto dlg = Make(INPUT_TENTHOUSANDS, 0);
    HWND hEdit = dlg->GetDlgItem(kEdit)->GetSafeHwnd();
    ASSERT_TRUE(ui::Type(hEdit, "5"));
    EXPECT_EQ(dlg->m_strValue, "5");
    ASSERT_TRUE(ui::Type(hEdit, ".", false));
    EXPECT_EQ(EditText(*dlg), "50000");
    EXPECT_EQ(dlg->m_strValue, "50000");
    EXPECT_EQ(Selection(*dlg), MAKELONG(5, 5));

    // Further digits follow the expanded amount; a point later is refused.
    ASSERT_TRUE(ui::Type(hEdit, "1", false));
    // Only the point triggers the expansion, so a 1 typed after "50000" is simply appended.
    EXPECT_EQ(dlg->m_strValue, "500001");
    ASSERT_TRUE(ui::Type(hEdit, ".", false));
    EXPECT_EQ(EditText(*dlg), "500001");
    dlg->DestroyWindow();
}

TEST_F(EditInputCheck, OnlyTheTenThousandsKindExpands) {
    auto dlg = Make(INPUT_DECIMAL, 2);
    HWND hEdit = dlg->GetDlgItem(kEdit)->GetSafeHwnd();
    // A trailing point has to be accepted where decimals are allowed, or no fraction could ever be
    // typed.
    ASSERT_TRUE(ui::Type(hEdit, "5."));
    EXPECT_EQ(EditText(*dlg), "5.");
    EXPECT_EQ(dlg->m_strValue, "5.");
    dlg->DestroyWindow();
}

TEST_F(EditInputCheck, ChineseTextIsRefusedByEveryKindAndPassesOtherwise) {
    const int kinds[] = {INPUT_DIGITS, INPUT_ALNUM, INPUT_DECIMAL, INPUT_TENTHOUSANDS, 0};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        auto dlg = Make(kind, -1);
        CWnd* pEdit = dlg->GetDlgItem(kEdit);
        // Every kind accepts "8", which gives the filtered ones a valid value to return to when
        // the whole text is replaced next.
        ASSERT_TRUE(ui::Type(pEdit->GetSafeHwnd(), "8"));
        // Text that arrives at once (pasted), as the host's input method gives it.
        pEdit->SetWindowText("8中");
        EXPECT_EQ(EditText(*dlg), kind == 0 ? "8中" : "8");
        EXPECT_EQ(dlg->m_strValue, kind == 0 ? "8中" : "8");
        dlg->DestroyWindow();
    }
}

TEST_F(EditInputCheck, WithoutDialogOrEditNothingHappens) {
    auto dlg = Make(INPUT_DIGITS, 0);
    CheckEditInput(nullptr, dlg->GetDlgItem(kEdit), INPUT_DIGITS, 0);
    CheckEditInput(dlg.get(), nullptr, INPUT_DIGITS, 0);
    // A CWnd that was never attached has no window handle, which is a different case from a null
    // pointer.
    CWnd unattached;
    CheckEditInput(dlg.get(), &unattached, INPUT_DIGITS, 0);
    // Any write to the edit's text would have raised a change notification, so a count of 0 shows
    // that none of the three calls touched it.
    EXPECT_EQ(dlg->m_changes, 0);
    dlg->DestroyWindow();
}

} // namespace
