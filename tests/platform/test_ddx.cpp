// Dialog data exchange between members and controls.
#include "mfc/afxcmn.h"
#include "fixture/gbk_text.h"

#include <gtest/gtest.h>

namespace {

enum {
    IDC_CODE = 6072,
    IDC_NAME = 6090,
    IDC_AMOUNT = 6091,
    IDC_COUNT = 6092,
    IDC_AGREE = 6183,
    IDC_R1 = 6131,
    IDC_R2 = 6132,
    IDC_R3 = 6133,
    IDC_KIND = 7393,
    IDC_FIRM = 7394,
    IDC_LIST = 7395,
    IDC_DATE = 6058,
    IDC_TIP = 6197
};

// The order matters for the radio buttons. WS_GROUP on IDC_R1 starts their group and the next
// WS_GROUP, on IDC_KIND, ends it, so the exchange can find all three from the first id. List
// entries are separated by line breaks and count from 0.
const DLGITEMDEF kItems[] = {
    EditText(IDC_CODE, 5, 5, 60, 12),
    EditText(IDC_NAME, 5, 20, 60, 12),
    EditText(IDC_AMOUNT, 5, 35, 60, 12),
    EditText(IDC_COUNT, 5, 50, 60, 12),
    AutoCheckBox(IDC_AGREE, "同意", 5, 65, 60, 10),
    AutoRadioButton(IDC_R1, "一", 5, 80, 20, 10, WS_GROUP | WS_TABSTOP),
    AutoRadioButton(IDC_R2, "二", 30, 80, 20, 10),
    AutoRadioButton(IDC_R3, "三", 55, 80, 20, 10),
    ComboBox(IDC_KIND, 80, 5, 60, 60, CBS_DROPDOWNLIST | WS_GROUP, 0, "股票型\n债券型\n货币型"),
    ComboBox(IDC_FIRM, 80, 20, 60, 60, CBS_DROPDOWN, 0, "华夏\n南方"),
    ListBox(IDC_LIST, 80, 35, 60, 30, 0, 0, "甲\n乙"),
    DlgControl(IDC_DATE, DATETIMEPICK_CLASSA, "", 80, 70, 60, 12, WS_VISIBLE | WS_TABSTOP),
    DlgControl(IDC_TIP, RICHEDIT_CLASSA, "", 5, 95, 135, 30, WS_VISIBLE | ES_MULTILINE | ES_READONLY),
    DefPushButton(IDOK, "确定", 5, 130, 40, 14),
    PushButton(IDCANCEL, "取消", 50, 130, 40, 14),
};
const DLGTEMPLATEDEF kTemplate = {
    6036,   WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 150, 150, "交换", nullptr, 0,
    kItems, sizeof kItems / sizeof kItems[0]};

// The initial values are what the first exchange writes into the controls, so the tests compare
// against them. Most are chosen to be visible there: m_radio = 1 ticks the second button, and
// m_kind = -1 leaves the list without a selection.
class CExchangeDlg : public CDialog {
public:
    CExchangeDlg() : CDialog(6036) {}

    CString m_code;
    CString m_name = "华夏成长";
    double m_amount = 1000.5;
    int m_count = 3;
    BOOL m_agree = TRUE;
    int m_radio = 1;
    int m_kind = -1;
    CString m_firm = "南方";
    int m_list = 1;
    COleDateTime m_date{2026, 1, 5, 0, 0, 0};
    CString m_tip = "风险提示";
    CEdit m_editCode;
    CComboBox m_comboKind;
    CRichEditCtrl m_richTip;
    // Counted in bytes, so 8 allows four Chinese characters.
    int m_nameLimit = 8;
    int m_exchanges = 0;
    int m_codeChanges = 0;
    // Off by default, so that the handler only counts; the re-entry test turns on the correction.
    bool m_fixCode = false;

protected:
    // One list serves both directions, and pDX says whether members are read or written. A failed
    // step throws, which ends the exchange there: members listed earlier may already be changed,
    // those after it keep their values.
    void DoDataExchange(CDataExchange* pDX) override {
        ++m_exchanges;
        // The control members come first so that they are attached before any handler set off by
        // the text exchange below uses them.
        DDX_Control(pDX, IDC_CODE, m_editCode);
        DDX_Control(pDX, IDC_KIND, m_comboKind);
        DDX_Control(pDX, IDC_TIP, m_richTip);
        DDX_Text(pDX, IDC_CODE, m_code);
        DDX_Text(pDX, IDC_NAME, m_name);
        // A check must directly follow the exchange of its own field, because on failure the focus
        // goes to the control exchanged last.
        DDV_MaxChars(pDX, m_name, m_nameLimit);
        DDX_Text(pDX, IDC_AMOUNT, m_amount);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDX_Check(pDX, IDC_AGREE, m_agree);
        DDX_Radio(pDX, IDC_R1, m_radio);
        DDX_CBIndex(pDX, IDC_KIND, m_kind);
        DDX_CBString(pDX, IDC_FIRM, m_firm);
        DDX_LBIndex(pDX, IDC_LIST, m_list);
        DDX_DateTimeCtrl(pDX, IDC_DATE, m_date);
        DDX_Text(pDX, IDC_TIP, m_tip);
    }
    // The screens' input check: a code is digits only; a wrong character is
    // taken out again through the members, which re-enters this handler.
    void OnCodeChange() {
        ++m_codeChanges;
        UpdateData(TRUE);
        // The length is tested before the last character is looked at, since an empty text has no
        // index -1 to read.
        if (m_fixCode && m_code.GetLength() > 0 &&
            (m_code[m_code.GetLength() - 1] < '0' || m_code[m_code.GetLength() - 1] > '9')) {
            m_code = m_code.Left(m_code.GetLength() - 1);
            UpdateData(FALSE);
            // Replacing the text moves the caret to the start. Without this the next typed digit
            // would go in front of the others.
            m_editCode.SetSel(m_code.GetLength(), m_code.GetLength());
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExchangeDlg, CDialog)
ON_EN_CHANGE(IDC_CODE, &CExchangeDlg::OnCodeChange)
END_MESSAGE_MAP()

class DdxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Module, template and resource handle must be in place before Create, which looks up 6036
        // through them. 936 is the GBK code page of the dialog's texts.
        module_ = RegisterResourceModule("h6.ddx", 936);
        RegisterDialogTemplate(module_, &kTemplate);
        AfxSetResourceHandle(module_);
        // Emptied so that Last() in a test gives a box from that test.
        msgbox::Boxes().Clear();
        ASSERT_TRUE(dlg_.Create(6036));
        dlg_.ShowWindow(SW_SHOW); // a user reaches visible dialogs only
    }
    void TearDown() override {
        dlg_.DestroyWindow();
        // An answer queued for a box that did not appear would otherwise be used up by a later
        // test.
        msgbox::ClearAnswers();
    }
    std::string Text(int id) { return testText(dlg_.GetDlgItem(id)->GetSafeHwnd()); }
    static std::string testText(HWND h) {
        char buf[256];
        ::GetWindowTextA(h, buf, sizeof buf);
        return buf;
    }
    HWND Item(int id) { return ::GetDlgItem(dlg_.GetSafeHwnd(), id); }

    HINSTANCE module_ = nullptr;
    CExchangeDlg dlg_;
};

TEST_F(DdxTest, FirstExchangeFillsTheControls) {
    EXPECT_EQ(dlg_.m_exchanges, 1); // OnInitDialog's UpdateData(FALSE)
    EXPECT_EQ(Text(IDC_NAME), "华夏成长");
    EXPECT_EQ(Text(IDC_AMOUNT), "1000.5");
    EXPECT_EQ(Text(IDC_COUNT), "3");
    EXPECT_EQ(::SendMessageA(Item(IDC_AGREE), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageA(Item(IDC_R2), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageA(Item(IDC_KIND), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(Text(IDC_FIRM), "南方");
    // For a combo box with an edit, exchanging the string also selects the matching entry, here
    // the second.
    EXPECT_EQ(::SendMessageA(Item(IDC_FIRM), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(::SendMessageA(Item(IDC_LIST), LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Text(IDC_TIP), "风险提示");
    SYSTEMTIME st{};
    ::SendMessageA(Item(IDC_DATE), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    EXPECT_EQ(st.wDay, 5);
    // DDX_Control attached the members, once.
    EXPECT_EQ(dlg_.m_editCode.GetSafeHwnd(), Item(IDC_CODE));
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(IDC_KIND)), &dlg_.m_comboKind);
    // A second exchange passes through DDX_Control again, which must accept members that are
    // attached already.
    EXPECT_TRUE(dlg_.UpdateData(FALSE));
    EXPECT_EQ(dlg_.m_editCode.GetSafeHwnd(), Item(IDC_CODE));
    // DDV_MaxChars limits the edit.
    EXPECT_EQ(::SendMessageA(Item(IDC_NAME), EM_GETLIMITTEXT, 0, 0), 8);
}

TEST_F(DdxTest, SavingReadsEveryKindOfControl) {
    ui::Type(Item(IDC_CODE), "510300");
    // Typing replaces the old text, and blanks around a number are ignored when it is read.
    ui::Type(Item(IDC_AMOUNT), " 2.25 ");
    ui::Type(Item(IDC_COUNT), "-12");
    ui::Click(Item(IDC_AGREE));
    ui::Click(Item(IDC_R3));
    ui::Select(Item(IDC_KIND), 2);
    ui::Type(Item(IDC_FIRM), "博时");
    ui::Select(Item(IDC_LIST), 0);
    // The third field of SYSTEMTIME is the weekday, left at 0, so this is 31 December 2026, 10:00.
    const SYSTEMTIME pick{2026, 12, 0, 31, 10, 0, 0, 0};
    ui::PickDate(Item(IDC_DATE), &pick);
    ASSERT_TRUE(dlg_.UpdateData(TRUE));
    EXPECT_STREQ(dlg_.m_code, "510300");
    EXPECT_DOUBLE_EQ(dlg_.m_amount, 2.25);
    EXPECT_EQ(dlg_.m_count, -12);
    EXPECT_EQ(dlg_.m_agree, FALSE);
    EXPECT_EQ(dlg_.m_radio, 2);
    EXPECT_EQ(dlg_.m_kind, 2);
    EXPECT_STREQ(dlg_.m_firm, "博时");
    EXPECT_EQ(dlg_.m_list, 0);
    EXPECT_EQ(dlg_.m_date.GetMonth(), 12);
    EXPECT_EQ(dlg_.m_date.GetHour(), 10);
    // No radio ticked reads -1.
    ::SendMessageA(Item(IDC_R3), BM_SETCHECK, BST_UNCHECKED, 0);
    ASSERT_TRUE(dlg_.UpdateData(TRUE));
    EXPECT_EQ(dlg_.m_radio, -1);
}

TEST_F(DdxTest, TextIsSetOnlyWhenItDiffers) {
    int changes = 0;
    // Count the code edit's EN_CHANGE through the dialog's handler.
    const int before = dlg_.m_codeChanges;
    dlg_.m_code = "000001";
    ASSERT_TRUE(dlg_.UpdateData(FALSE));
    changes = dlg_.m_codeChanges - before;
    // The text is set in one go, so six characters raise a single EN_CHANGE.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(dlg_.UpdateData(FALSE)); // the same text: nothing set, no EN_CHANGE
    EXPECT_EQ(dlg_.m_codeChanges - before, 1);
    // A text set by the program does not count as an edit by the user, so the modify flag stays
    // off.
    EXPECT_EQ(dlg_.m_editCode.GetModify(), FALSE);
}

TEST_F(DdxTest, EnChangeReentersThroughUpdateDataFalseOnce) {
    dlg_.m_fixCode = true;
    const int before = dlg_.m_codeChanges;
    ui::Type(Item(IDC_CODE), "51a");
    // '5', '1', 'a' and the correction of 'a' that UpdateData(FALSE) puts in.
    EXPECT_EQ(dlg_.m_codeChanges - before, 4);
    EXPECT_EQ(Text(IDC_CODE), "51");
    EXPECT_STREQ(dlg_.m_code, "51");
    int a = 0, b = 0;
    dlg_.m_editCode.GetSel(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_GE(ctl::ScrollCaretCount(Item(IDC_CODE)), 1); // SetSel scrolled the caret into view
}

TEST_F(DdxTest, BadNumbersFailTheSaveWithABox) {
    // The count rows cover an empty field, trailing letters and a number too large for an int. The
    // amount rows cover a second decimal point and "inf", which common parsers take for a number.
    const struct {
        int id;
        const char* text;
        const char* box;
    } cases[] = {
        {IDC_COUNT, "", "请输入一个整数。"},
        {IDC_COUNT, "12abc", "请输入一个整数。"},
        {IDC_COUNT, "99999999999", "请输入一个整数。"},
        {IDC_AMOUNT, "1.2.3", "请输入一个数字。"},
        {IDC_AMOUNT, "inf", "请输入一个数字。"},
    };
    for (const auto& c : cases) {
        // Writes valid texts into all controls again, so that the one field changed below is the
        // only cause of the failure.
        ASSERT_TRUE(dlg_.UpdateData(FALSE));
        const int countBefore = dlg_.m_count;
        ::SetWindowTextA(Item(c.id), c.text);
        // The box opens inside UpdateData, so its answer has to be waiting beforehand.
        msgbox::QueueAnswer(IDOK);
        EXPECT_FALSE(dlg_.UpdateData(TRUE)) << c.text;
        ASSERT_FALSE(msgbox::Boxes().IsEmpty());
        EXPECT_EQ(msgbox::Boxes().Last().text, c.box) << c.text;
        EXPECT_EQ(::GetFocus(), Item(c.id)); // the control that failed gets the focus
        // A failed count must leave the member alone; the amount rows make no demand on it.
        EXPECT_EQ(dlg_.m_count, c.id == IDC_COUNT ? countBefore : dlg_.m_count);
        dlg_.m_amount = 1.0;
        dlg_.m_count = 3;
    }
}

TEST_F(DdxTest, UnsignedAndLongNumbers) {
    // Filling writes the value; saving reads it back, or fails with the box of its kind.
    UINT count = 4000000000u;
    long big = -1234567;
    {
        // Built by hand to reach the overloads for UINT and long, which the dialog has no members
        // for. FALSE fills the controls and TRUE saves from them.
        CDataExchange fill(&dlg_, FALSE);
        DDX_Text(&fill, IDC_COUNT, count);
        DDX_Text(&fill, IDC_AMOUNT, big);
    }
    EXPECT_EQ(Text(IDC_COUNT), "4000000000");
    EXPECT_EQ(Text(IDC_AMOUNT), "-1234567");
    // 4294967295 is the largest 32-bit value and one more must fail. So must -1, which would
    // otherwise wrap round to that same number.
    const struct {
        const char* text;
        bool ok;
        UINT value;
    } cases[] = {
        {" 42 ", true, 42}, {"0", true, 0},           {"4294967295", true, 4294967295u},
        {"-1", false, 0},   {"4294967296", false, 0}, {"7x", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        ::SetWindowTextA(Item(IDC_COUNT), c.text);
        // 99 is a marker: finding it afterwards proves that a failed save wrote nothing.
        UINT got = 99;
        msgbox::QueueAnswer(IDOK);
        bool ok = true;
        try {
            // UpdateData would catch the exception itself. Here the exchange is called directly,
            // so the test must catch it and release it with Delete(), as MFC exceptions are thrown
            // by pointer.
            CDataExchange save(&dlg_, TRUE);
            DDX_Text(&save, IDC_COUNT, got);
        } catch (CUserException* e) {
            e->Delete();
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, c.value) << c.text;
        } else {
            EXPECT_EQ(got, 99u) << c.text; // the member keeps its value
            EXPECT_EQ(msgbox::Boxes().Last().text, "请输入一个正整数。") << c.text;
        }
    }
    // The rows that succeeded opened no box and left their answers in the queue.
    msgbox::ClearAnswers();
    ::SetWindowTextA(Item(IDC_AMOUNT), "-1234567");
    long back = 0;
    CDataExchange save(&dlg_, TRUE);
    DDX_Text(&save, IDC_AMOUNT, back);
    EXPECT_EQ(back, -1234567);
}

TEST_F(DdxTest, MaxCharsLimitsTypingAndRefusesLongerTexts) {
    ui::Type(Item(IDC_NAME), "一二三四五");
    // Five characters would need 10 bytes; the fifth does not fit into the limit of 8 that the
    // first exchange set.
    EXPECT_EQ(Text(IDC_NAME), "一二三四"); // 8 bytes
    ASSERT_TRUE(dlg_.UpdateData(TRUE));
    EXPECT_STREQ(dlg_.m_name, "一二三四");
    // A program may put a longer text in; saving it then fails there, and the
    // members after it keep their values.
    ::SetWindowTextA(Item(IDC_NAME), "一二三四五");
    ::SetWindowTextA(Item(IDC_AMOUNT), "7");
    msgbox::QueueAnswer(IDOK);
    EXPECT_FALSE(dlg_.UpdateData(TRUE));
    EXPECT_EQ(msgbox::Boxes().Last().text, "请输入不超过 8 个字符。");
    // The amount comes after the name in DoDataExchange, so the "7" in its control was not read.
    EXPECT_DOUBLE_EQ(dlg_.m_amount, 1000.5);
    EXPECT_EQ(::GetFocus(), Item(IDC_NAME));
}

TEST_F(DdxTest, MissingControlFailsTheExchange) {
    // Uses the same template but exchanges an id that the template does not have.
    class CBrokenDlg : public CDialog {
    public:
        CBrokenDlg() : CDialog(6036) {}
        CString m_text;
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 4242, m_text); }
    } broken;
    debugsink::Clear();
    ASSERT_TRUE(broken.Create(6036)); // the dialog exists although its first exchange failed
    EXPECT_FALSE(broken.UpdateData(TRUE));
    // The failure is reported in the debug output, which names the id that was not found.
    EXPECT_THAT(debugsink::Text(), orvtest::HasText("4242"));
    broken.DestroyWindow();
}

} // namespace
