// Layout helpers: text heights, stacking, shifting and aligning dialog items,
// and the amount spin of the order screens.
#include "orvanta/frame/layout_helpers.h"

#include "fixture/printers.h"

#include "win/dlgtemplate.h"
#include "win/uidriver.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

// Creates a fresh dialog from an in-memory template for each fixture test and checks the item
// rectangles, in client pixels, that the helpers leave behind. Expected text heights are worked
// out from the controls' own font, so no font metrics are written down. The stacking, shifting and
// aligning tests first move their items to known pixel positions, which makes the template's
// dialog units irrelevant there. Amount texts are first checked without a window; the last test
// then follows a spin notification through OnSpin and OnAmountSpin to the bound member and the
// edit.
constexpr int kWide = 801;    // 60 x 10 dialog units: 90 x 15 pixels
constexpr int kNoWidth = 802; // 0 x 10 dialog units
constexpr int kItemA = 803;
constexpr int kItemB = 804;
constexpr int kItemC = 805;
constexpr int kAmount = 806;
constexpr int kSpin = 807;

constexpr DLGITEMDEF kItems[] = {
    LText(kWide, "", 10, 10, 60, 10),
    LText(kNoWidth, "", 10, 30, 0, 10),
    LText(kItemA, "A", 100, 10, 40, 10, 0, WS_VISIBLE),
    LText(kItemB, "B", 100, 30, 40, 10),
    LText(kItemC, "C", 100, 50, 40, 10),
    EditText(kAmount, 10, 60, 60, 14),
    DlgControl(kSpin, UPDOWN_CLASSA, "", 70, 60, 10, 14, WS_VISIBLE | UDS_ARROWKEYS),
};

constexpr DLGTEMPLATEDEF kTemplate = {
    0,       WS_POPUP | WS_VISIBLE | WS_CAPTION,
    0,       40,
    30,      200,
    120,     "layout",
    nullptr, 0,
    kItems,  static_cast<UINT>(sizeof(kItems) / sizeof(kItems[0])),
};

// A dialog with an amount text bound to its edit and the spin routed to the
// shared handler, as the order screens have it.
class CLayoutDlg : public CDialog {
public:
    CString m_strAmount;
    int m_lastDelta = 0;
    // Starts at -1 so that the 0 expected later can only come from a notification that was
    // handled.
    LRESULT m_lastResult = -1;

protected:
    // UpdateData runs this in either direction, from the edit to m_strAmount or back.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, kAmount, m_strAmount);
    }
    afx_msg void OnSpin(NMHDR* pNMHDR, LRESULT* pResult) {
        // The step is chosen by the control, so it is kept here for the test to compute its
        // expected text from.
        m_lastDelta = reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
        OnAmountSpin(this, m_strAmount, pNMHDR, pResult);
        m_lastResult = *pResult;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLayoutDlg, CDialog)
ON_NOTIFY(UDN_DELTAPOS, kSpin, &CLayoutDlg::OnSpin)
END_MESSAGE_MAP()

class LayoutHelpers : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use m_dlg's
    // window without checking it.
    void SetUp() override { ASSERT_TRUE(m_dlg.CreateIndirect(&kTemplate)); }
    void TearDown() override { m_dlg.DestroyWindow(); }

    // The ID must exist in the template, since the item pointer is used unchecked.
    CRect ClientRectOf(int id) {
        CRect rc;
        m_dlg.GetDlgItem(id)->GetWindowRect(&rc);
        m_dlg.ScreenToClient(&rc);
        return rc;
    }
    // The line height of the dialog's font (the controls' font).
    int LineHeight() {
        CClientDC dc(&m_dlg);
        // A new device context starts with the system font, so the control's font is selected
        // before measuring and the old one is put back before the context is released.
        CFont* pOld = dc.SelectObject(m_dlg.GetDlgItem(kWide)->GetFont());
        const int height = dc.GetTextExtent(CString("x")).cy;
        dc.SelectObject(pOld);
        return height;
    }
    // The width of a text in the controls' font.
    int WidthOf(const CString& text) {
        CClientDC dc(&m_dlg);
        CFont* pOld = dc.SelectObject(m_dlg.GetDlgItem(kWide)->GetFont());
        const int width = dc.GetTextExtent(text).cx;
        dc.SelectObject(pOld);
        return width;
    }

    CLayoutDlg m_dlg;
};

TEST_F(LayoutHelpers, TextHeightCountsRowsOfEveryLine) {
    const int L = LineHeight();
    const int W = ClientRectOf(kWide).Width();
    ASSERT_GT(L, 0);
    ASSERT_GT(W, 0);
    // One character more than fits. With a width of 90 and 7 pixels per character, 12 fit, so the
    // text gets 13 characters, 91 pixels, and needs two rows.
    const std::string twoRows(static_cast<size_t>(W / WidthOf("x") + 1), 'x');
    const std::string longLine(3000, 'x'); // longer than any fixed line buffer
    // Division rounded up. With the same 7 pixels, 3000 characters take 21000 pixels, and (21000 +
    // 89) / 90 gives 234 rows.
    const int longRows = (WidthOf(longLine.c_str()) + W - 1) / W;

    struct Case {
        const char* what;
        std::string text;
        int id;
        int rows; // -1: no height at all
    } cases[] = {
        {"three lines, one empty, no final break", "ab\r\n\r\ncd", kWide, 3},
        {"final break already there", "ab\r\n", kWide, 1},
        {"one line", "ab", kWide, 1},
        {"a line one character too wide", twoRows, kWide, 2},
        {"a very long line", longLine, kWide, longRows},
        {"Chinese text that fits", "尊敬的客户", kWide, 1},
        {"width 0: one row per line", "ab\r\n" + longLine + "\r\ncd", kNoWidth, 3},
        {"empty text", "", kWide, -1},
        {"no such control", "ab", 999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 4 pixels are added once per text, not per row: three rows of 13 pixels give 43.
        // Where no height is expected, these 4 are missing too.
        const int expected = c.rows < 0 ? 0 : L * c.rows + 4;
        EXPECT_EQ(CalcTextHeight(&m_dlg, c.text.c_str(), c.id), expected);
    }
    EXPECT_EQ(CalcTextHeight(nullptr, "ab", kWide), 0);
    EXPECT_EQ(CalcTextHeight(&m_dlg, nullptr, kWide), 0);
}

TEST_F(LayoutHelpers, StackControlPlacesItemsUnderEachOther) {
    for (int id : {kItemA, kItemB, kItemC}) {
        // All three start at the same place with the same size, so each later top comes from Y
        // alone, while left 100, width 50 and height 20 must survive.
        m_dlg.GetDlgItem(id)->MoveWindow(100, 0, 50, 20);
    }
    // Y is the bottom of the previous item and the gap goes in front of the next. From 10 the
    // first item spans 15 to 35, the second 40 to 60, the third 65 to 85, and Y ends at 85.
    int y = 10;
    StackControl(&m_dlg, kItemA, FALSE, &y, TRUE, 5);
    StackControl(&m_dlg, kItemB, FALSE, &y, TRUE, 5);
    StackControl(&m_dlg, kItemC, FALSE, &y, TRUE, 5);
    EXPECT_EQ(ClientRectOf(kItemA), CRect(100, 15, 150, 35));
    EXPECT_EQ(ClientRectOf(kItemB), CRect(100, 40, 150, 60));
    EXPECT_EQ(ClientRectOf(kItemC), CRect(100, 65, 150, 85));
    EXPECT_EQ(y, 85);
    EXPECT_TRUE(m_dlg.GetDlgItem(kItemA)->IsWindowVisible());

    // The extra gap moves the item 3 further but does not advance by it;
    // without the advance flag Y stays.
    y = 10;
    // The top is 10 + 5 + 3 = 18, but Y becomes 10 + 5 + 20 = 35, not 38. The next item then
    // starts at 35 + 5 + 3 = 43.
    StackControl(&m_dlg, kItemA, TRUE, &y, TRUE, 5);
    EXPECT_EQ(ClientRectOf(kItemA).top, 18);
    EXPECT_EQ(y, 35);
    StackControl(&m_dlg, kItemB, TRUE, &y, FALSE, 5);
    EXPECT_EQ(ClientRectOf(kItemB).top, 43);
    EXPECT_EQ(y, 35);

    // A null dialog, an unknown control and a null Y pointer must each be ignored, with Y left as
    // it was.
    StackControl(nullptr, kItemA, FALSE, &y, TRUE, 5);
    StackControl(&m_dlg, 999, FALSE, &y, TRUE, 5);
    StackControl(&m_dlg, kItemA, FALSE, nullptr, TRUE, 5);
    EXPECT_EQ(y, 35);
}

TEST_F(LayoutHelpers, ShiftControlUpMovesAndShowsOrHides) {
    m_dlg.GetDlgItem(kItemB)->MoveWindow(100, 100, 50, 20);
    ShiftControlUp(&m_dlg, kItemB, 30, FALSE, TRUE);
    EXPECT_EQ(ClientRectOf(kItemB), CRect(100, 70, 150, 90));
    EXPECT_FALSE(m_dlg.GetDlgItem(kItemB)->IsWindowVisible());
    // A negative distance moves the item down: the top goes from 70 to 80.
    ShiftControlUp(&m_dlg, kItemB, -10, TRUE, TRUE);
    EXPECT_EQ(ClientRectOf(kItemB), CRect(100, 80, 150, 100));
    EXPECT_TRUE(m_dlg.GetDlgItem(kItemB)->IsWindowVisible());

    // Without the conversion the screen rectangle is used as it is.
    CRect rcScreen;
    m_dlg.GetDlgItem(kItemB)->GetWindowRect(&rcScreen);
    // MoveWindow takes the parent's client coordinates, so an unconverted screen rectangle shifts
    // the item by the client area's origin as well. With that origin at screen Y 50, client top 80
    // is screen top 130 and the item lands at client top 125.
    ShiftControlUp(&m_dlg, kItemB, 5, TRUE, FALSE);
    EXPECT_EQ(ClientRectOf(kItemB),
              CRect(rcScreen.left, rcScreen.top - 5, rcScreen.right, rcScreen.bottom - 5));
}

TEST_F(LayoutHelpers, AlignControlToTakesTheReferenceEdgesAndShowsAndEnables) {
    m_dlg.GetDlgItem(kItemB)->MoveWindow(30, 10, 100, 20);
    CWnd* pItem = m_dlg.GetDlgItem(kItemA);
    pItem->MoveWindow(50, 200, 40, 25);
    // Disabled beforehand, so that the check at the end proves the helper enables it.
    pItem->EnableWindow(FALSE);
    // The bits above the low 16 must not hinder finding the controls. Item B supplies left 30 and
    // right 130; item A keeps its top 200 and height 25.
    AlignControlTo(&m_dlg, kItemB | 0x10000, kItemA | 0x30000);
    EXPECT_EQ(ClientRectOf(kItemA), CRect(30, 200, 130, 225));
    EXPECT_TRUE(pItem->IsWindowVisible());
    EXPECT_TRUE(pItem->IsWindowEnabled());
}

// A positive delta lowers the amount and a negative one raises it, by 100 per step. The fraction
// is dropped first: 250.75 with delta 1 is 250 - 100 = 150.00. Reading stops at the first
// character that is no digit, so 1e5 counts as 1, and text without a number counts as 0. A sign is
// honoured: -50 with delta -1 gives 50.00, while -500 gives -400 and is raised to 0.00.
TEST(SpinAmountText, WholePartMinusHundredStepsNeverBelowZero) {
    struct Case {
        const char* amount;
        int delta;
        const char* text;
    } cases[] = {
        {"250.75", 1, "150.00"},
        {"50", 1, "0.00"},
        {"50.75", -1, "150.00"},
        {"50.75", 1, "0.00"},
        {"100", 1, "0.00"},
        {"0", -2, "200.00"},
        {"", -1, "100.00"},
        {"abc", -1, "100.00"},
        {"  12.9", 0, "12.00"},
        {"007", -1, "107.00"},
        {"-50", -1, "50.00"},
        {"-500", -1, "0.00"},
        {"1e5", 0, "1.00"},
        // Beyond the 32- and 64-bit integers the amount is still exact.
        {"2147483647", -1, "2147483747.00"},
        {"9223372036854775807", -1, "9223372036854775907.00"},
        {"99999999999999999999999", -1, "100000000000000000000099.00"},
        {"100000000000000000000000", 1, "99999999999999999999900.00"},
        {"1", INT_MIN, "214748364801.00"},
        {"1", INT_MAX, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " step " + std::to_string(c.delta));
        // INT_MIN has no positive counterpart in an int, so the step must not be negated in that
        // type: 1 + 2147483648 * 100 is 214748364801.
        EXPECT_EQ(SpinAmountText(c.amount, c.delta), c.text);
    }
    EXPECT_EQ(SpinAmountText(nullptr, -1), "100.00");
}

TEST_F(LayoutHelpers, AmountSpinRewritesTheBoundAmount) {
    CWnd* pAmount = m_dlg.GetDlgItem(kAmount);
    pAmount->SetWindowText("250.75");
    ASSERT_TRUE(ui::Spin(m_dlg.GetDlgItem(kSpin)->GetSafeHwnd(), true));
    // A delta still at 0 would mean that no step reached OnSpin, and the comparison below would
    // prove nothing.
    ASSERT_NE(m_dlg.m_lastDelta, 0);
    const CString expected = SpinAmountText("250.75", m_dlg.m_lastDelta);
    EXPECT_EQ(m_dlg.m_strAmount, expected);
    CString shown;
    pAmount->GetWindowText(shown);
    EXPECT_EQ(shown, expected);
    // For UDN_DELTAPOS a result of 0 lets the up-down control carry out its own position change;
    // nonzero would prevent it.
    EXPECT_EQ(m_dlg.m_lastResult, 0);
}

} // namespace
