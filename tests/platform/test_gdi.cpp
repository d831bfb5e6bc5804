// The GDI model: the fixed font metrics, device contexts and their selections,
// DrawText's layout, colours and brushes, and the class-library wrappers.
#include "window_log.h"

#include "fixture/printers.h"
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks a GDI model that computes text sizes from fixed rules and records drawing calls in a log.
// The early tests measure text through a context and the font selected into it, where a
// double-byte character is twice as wide as a single byte. Others compare the draw log, the counts
// of open contexts and live objects, and the paint state of a window. Those counts and the log are
// shared, so tests take a starting count or clear the log before the step they check. The
// GdiClasses tests repeat this through the class-library wrappers, whose destructors give handles
// back.
HFONT MakeFont(LONG height, const char* face = "宋体", LONG width = 0) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

// The length passed is in bytes, so a double-byte character counts as two. The size starts at -1
// to expose a call that fills in nothing.
SIZE Extent(HDC hdc, const char* text) {
    SIZE s{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32A(hdc, text, static_cast<int>(std::strlen(text)), &s));
    return s;
}

TEST(Gdi, TextExtentsFollowTheFixedFontModel) {
    HDC hdc = GetDC(nullptr);
    HFONT dialog = wm::DefaultDialogFont();
    HGDIOBJ old = SelectObject(hdc, dialog);
    EXPECT_EQ(old, GetStockObject(SYSTEM_FONT)) << "a fresh context has the system font";
    struct Case {
        const char* text;
        LONG cx;
    };
    // At height 12 a single byte is 6 wide and a double-byte character 12: "a提b" is 6 + 12 + 6 =
    // 24, and "100元" is 18 + 12 = 30.
    const Case cases[] = {
        {"", 0},
        {"abc", 18},
        {"提示", 24},
        {"a提b", 24},
        {"100元", 30},
        {"\x81", 6},          // a lead byte with nothing after it counts as one byte
        {"\x81\x20", 12},     // a lead byte without a valid trail byte, then a blank
        {"\xB0\xA1\x7F", 18}, // a character, then DEL
    };
    for (const Case& c : cases) {
        const SIZE s = Extent(hdc, c.text);
        EXPECT_EQ(s.cx, c.cx) << c.text;
        EXPECT_EQ(s.cy, 12);
    }
    // The same text in other fonts scales with |lfHeight|; lfWidth sets the byte width.
    HFONT big = MakeFont(20);
    SelectObject(hdc, big);
    // Height 20 makes a byte 10 wide: 10 + 10 + 20 = 40.
    EXPECT_EQ(Extent(hdc, "ab提").cx, 40);
    EXPECT_EQ(Extent(hdc, "ab提").cy, 20);
    HFONT narrow = MakeFont(-12, "宋体", 4);
    SelectObject(hdc, narrow);
    // The explicit width of 4 overrides half the height: 4 + 4 + 8 = 16.
    EXPECT_EQ(Extent(hdc, "ab提").cx, 16);
    // Takes narrow out of the context, so neither font is selected when both are deleted below.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(Extent(hdc, "ab").cx, 16) << "the system font is 16 pixels high";
    SIZE s;
    EXPECT_FALSE(GetTextExtentPoint32A(hdc, "x", -1, &s));
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "x", 1, &s));
    DeleteObject(big);
    DeleteObject(narrow);
    EXPECT_EQ(ReleaseDC(nullptr, hdc), 1);
}

TEST(Gdi, TextMetricsAndTheFontObject) {
    HFONT f = MakeFont(-12);
    LOGFONTA lf{};
    // With no buffer the call only reports the size needed.
    EXPECT_EQ(GetObjectA(f, 0, nullptr), static_cast<int>(sizeof(LOGFONTA)));
    EXPECT_EQ(GetObjectA(f, sizeof lf, &lf), static_cast<int>(sizeof(LOGFONTA)));
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_STREQ(lf.lfFaceName, "宋体");
    EXPECT_EQ(GetObjectType(f), static_cast<DWORD>(OBJ_FONT));

    HDC hdc = GetDC(nullptr);
    SelectObject(hdc, f);
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(hdc, &tm));
    // The negative height is stored as given, but measuring uses its magnitude.
    EXPECT_EQ(tm.tmHeight, 12);
    EXPECT_EQ(tm.tmAveCharWidth, 6);
    EXPECT_EQ(tm.tmMaxCharWidth, 12);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 12);
    // A font deleted while selected: measuring falls back to the system font.
    DeleteObject(f);
    EXPECT_EQ(GetObjectType(f), 0u);
    EXPECT_EQ(Extent(hdc, "ab").cx, 16);
    ReleaseDC(nullptr, hdc);

    // The shared dialog font and the stock GUI font stay whatever is deleted.
    EXPECT_TRUE(DeleteObject(wm::DefaultDialogFont()));
    EXPECT_EQ(GetObjectType(wm::DefaultDialogFont()), static_cast<DWORD>(OBJ_FONT));
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -12);
}

TEST(Gdi, DrawTextMeasuresLinesAndBreaksWords) {
    HDC hdc = GetDC(nullptr);
    SelectObject(hdc, wm::DefaultDialogFont());
    RECT r{10, 20, 70, 20}; // 60 pixels wide: ten ASCII bytes or five characters
    int h = DrawTextA(hdc, "abc def ghij klm", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    // "abc def" (42) | "ghij klm" (48)
    EXPECT_EQ(h, 24);
    // Adding "ghij" to the first line would need 12 bytes, 72 pixels, more than 60. Two lines of
    // 12 below top 20 end at 44, and the wider line of 48 from left 10 ends at 58.
    EXPECT_EQ(r.bottom, 44);
    EXPECT_EQ(r.right, 58) << "narrowed to the widest line";

    r = {0, 0, 30, 0};
    h = DrawTextA(hdc, "一二三四五六", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    // Two characters take 24 of the 30 pixels; a third would need 36.
    EXPECT_EQ(h, 36) << "double-byte characters break between each other: 2 + 2 + 2";

    r = {0, 0, 30, 0};
    h = DrawTextA(hdc, "abcdefghij", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, 12) << "a word wider than the line stays whole";
    // The rectangle grows from 30 to 60, so a caller cannot rely on the width it passed in as an
    // upper limit.
    EXPECT_EQ(r.right, 60);

    r = {0, 0, 200, 0};
    h = DrawTextA(hdc, "ab\r\n\r\ncd", -1, &r, DT_CALCRECT);
    EXPECT_EQ(h, 36) << "three lines, one of them empty";
    r = {0, 0, 200, 0};
    // DT_SINGLELINE keeps the line break from starting a second line.
    EXPECT_EQ(DrawTextA(hdc, "ab\r\ncd", -1, &r, DT_CALCRECT | DT_SINGLELINE), 12);
    r = {0, 0, 200, 0};
    DrawTextA(hdc, "&Save && go", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.right, 54) << "'Save & go': the prefix mark is not drawn";
    r = {0, 0, 200, 0};
    DrawTextA(hdc, "&Save", -1, &r, DT_CALCRECT | DT_NOPREFIX);
    // With DT_NOPREFIX the mark is ordinary text: five bytes of 6 make 30.
    EXPECT_EQ(r.right, 30);
    r = {0, 0, 200, 0};
    EXPECT_EQ(DrawTextA(hdc, "", 0, &r, DT_CALCRECT), 0);
    ReleaseDC(nullptr, hdc);
}

TEST(Gdi, DrawingIsRecordedWithTheContextsColours) {
    HWND h = testwin::Make(WS_POPUP, nullptr, 0, 0, 100, 50);
    // Cleared after the window is made, so the log holds only the two drawing calls below.
    wm::ClearDrawLog();
    HDC hdc = GetDC(h);
    // The setters return the previous value, which here shows the defaults of a fresh context:
    // black text on an opaque background.
    EXPECT_EQ(SetTextColor(hdc, RGB(255, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkMode(hdc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(hdc, 7), 0) << "not a mode";
    // The refused mode left the earlier setting in place.
    EXPECT_EQ(GetBkMode(hdc), TRANSPARENT);
    TextOutA(hdc, 5, 6, "提示", 4);
    RECT rc{0, 0, 100, 50};
    FillRect(hdc, &rc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    ASSERT_EQ(wm::DrawLog().size(), 2u);
    const wm::DrawRecord& text = wm::DrawLog()[0];
    EXPECT_EQ(text.kind, wm::DrawRecord::Text);
    EXPECT_EQ(text.hwnd, h);
    EXPECT_EQ(text.text, "提示");
    EXPECT_EQ(text.textColor, RGB(255, 0, 0));
    EXPECT_EQ(text.bkMode, TRANSPARENT);
    EXPECT_EQ(wm::DrawLog()[1].object, GetSysColorBrush(COLOR_BTNFACE))
        << "COLOR_ + 1 names the system brush";
    ReleaseDC(h, hdc);
    DestroyWindow(h);
}

TEST(Gdi, ContextsAndObjectsAreCountedAndStockObjectsStay) {
    // Counts are compared with these starting values, so objects that already exist do not matter.
    const int dcs = wm::OpenDCCount();
    const int objects = wm::LiveObjectCount();
    HDC a = GetDC(nullptr);
    HDC b = GetWindowDC(nullptr);
    EXPECT_EQ(wm::OpenDCCount(), dcs + 2);
    ReleaseDC(nullptr, a);
    ReleaseDC(nullptr, b);
    EXPECT_EQ(ReleaseDC(nullptr, b), 0) << "released once";
    EXPECT_EQ(wm::OpenDCCount(), dcs);

    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_EQ(wm::LiveObjectCount(), objects + 2);
    LOGBRUSH lb{};
    GetObjectA(brush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    DeleteObject(brush);
    DeleteObject(pen);
    EXPECT_EQ(wm::LiveObjectCount(), objects);
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    // Deleting a stock object reports success, yet the handle keeps working.
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));
    GetObjectA(GetStockObject(NULL_BRUSH), sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_NULL));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    // Nine points at 96 dots per inch: 9 * 96 / 72 = 12 pixels.
    EXPECT_EQ(MulDiv(9, 96, 72), 12);
    // The exact result is -1.5.
    EXPECT_EQ(MulDiv(-3, 1, 2), -2) << "rounds half away from zero";
    // Division by zero is reported as -1, which a caller cannot tell from a true result of -1.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(Gdi, BeginPaintErasesAndValidates) {
    HWND h = testwin::Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 100, 50);
    InvalidateRect(h, nullptr, TRUE);
    EXPECT_TRUE(wm::GetPaintState(h).invalid);
    // Drops the messages from creation, leaving those that UpdateWindow causes.
    testwin::Log().clear();
    UpdateWindow(h);
    // The erase comes inside the paint: the default handler begins painting, and that sends
    // WM_ERASEBKGND because the invalidation asked for it.
    EXPECT_EQ(testwin::MessagesOf(h, {WM_PAINT, WM_ERASEBKGND}),
              (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    const wm::PaintState ps = wm::GetPaintState(h);
    EXPECT_FALSE(ps.invalid) << "the default WM_PAINT validated";
    EXPECT_EQ(ps.paints, 1);
    EXPECT_EQ(ps.erasingInvalidations, 1);
    UpdateWindow(h);
    EXPECT_EQ(wm::GetPaintState(h).paints, 1) << "nothing to paint";
    EXPECT_EQ(wm::OpenDCCount(), 0);
    DestroyWindow(h);
}

// ---- The class-library wrappers --------------------------------------------------------

class CPainting : public CWnd {
public:
    CString m_face;
    CSize m_extent;
    // Results go into members because the context lives only until the end of this handler. Its
    // destructor ends the paint, which leaves the window valid.
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CFont* old = dc.SelectObject(GetFont());
        m_extent = dc.GetTextExtent(CString("ab提示"));
        dc.GetTextFace(m_face);
        dc.SetBkMode(TRANSPARENT);
        dc.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 255));
        // Puts the previous font back before the context is destroyed.
        dc.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPainting, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(GdiClasses, PaintContextMeasuresInTheWindowsFont) {
    CPainting wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, nullptr, nullptr));
    CFont font;
    // The size is in tenths of a point: 90 means 9 points, which is 12 pixels at 96 dots per inch.
    ASSERT_TRUE(font.CreatePointFont(90, "宋体"));
    wnd.SetFont(&font, FALSE);
    // Cleared after creation and SetFont, so that painting they may have caused is not counted.
    wm::ClearDrawLog();
    wnd.Invalidate();
    wnd.UpdateWindow();
    // 6 + 6 + 12 + 12 = 36 wide, in the font set above.
    EXPECT_EQ(wnd.m_extent, CSize(36, 12));
    EXPECT_EQ(wnd.m_face, CString("宋体"));
    ASSERT_FALSE(wm::DrawLog().empty());
    // The fill is the last drawing call in OnPaint, so it is the last record.
    const wm::DrawRecord& fill = wm::DrawLog().back();
    EXPECT_EQ(fill.kind, wm::DrawRecord::FillRect);
    EXPECT_EQ(fill.bkColor, RGB(0, 0, 255));
    EXPECT_EQ(fill.bkMode, TRANSPARENT);
    EXPECT_EQ(wm::OpenDCCount(), 0) << "the paint context was given back";
    EXPECT_FALSE(wm::GetPaintState(wnd.m_hWnd).invalid);
    wnd.DestroyWindow();
}

TEST(GdiClasses, ClientContextsAndTemporaryObjects) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr));
    {
        // The inner block ends the context's life, and the count after it checks that the
        // destructor released it.
        CClientDC dc(&wnd);
        EXPECT_EQ(wm::OpenDCCount(), 1);
        EXPECT_EQ(CDC::FromHandle(dc.m_hDC), &dc) << "the attached object";
        CFont* sys = dc.GetCurrentFont();
        ASSERT_NE(sys, nullptr);
        EXPECT_EQ(sys->m_hObject, GetStockObject(SYSTEM_FONT));
        EXPECT_EQ(dc.GetCurrentFont(), sys) << "one temporary object per handle";
        EXPECT_EQ(dc.GetWindow(), &wnd);
    }
    EXPECT_EQ(wm::OpenDCCount(), 0);

    CDC* pDC = wnd.GetDC();
    ASSERT_NE(pDC, nullptr);
    // Saved before the release, since pDC must not be used afterwards.
    HDC raw = pDC->m_hDC;
    EXPECT_EQ(CDC::FromHandle(raw), pDC);
    EXPECT_EQ(wnd.ReleaseDC(pDC), 1);
    EXPECT_EQ(CDC::FromHandle(raw), nullptr) << "a released context has no object";
    EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);

    CBrush red(RGB(255, 0, 0));
    LOGBRUSH lb{};
    red.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, RGB(255, 0, 0));
    // The conversion only lends the handle; red still owns it, and looking it up finds red itself
    // and not a temporary object.
    HBRUSH hbr = red;
    EXPECT_EQ(CBrush::FromHandle(hbr), &red);
    // Taken after red was made, so the difference below comes from the pen alone.
    const int live = wm::LiveObjectCount();
    {
        CPen pen(PS_SOLID, 2, RGB(1, 1, 1));
        EXPECT_EQ(wm::LiveObjectCount(), live + 1);
    }
    EXPECT_EQ(wm::LiveObjectCount(), live) << "an object deletes the handle it made";
    CGdiObject stock;
    EXPECT_TRUE(stock.CreateStockObject(WHITE_BRUSH));
    EXPECT_EQ(stock.GetObjectType(), static_cast<UINT>(OBJ_BRUSH));
    wnd.DestroyWindow();
}

} // namespace
