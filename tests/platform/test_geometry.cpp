// Window geometry: the fixed non-client model, coordinate conversion, moving and
// sizing with their messages, Z order and the system metrics.
#include "window_log.h"

#include <gtest/gtest.h>

#include <string>

using testwin::Log;
using testwin::Make;
using testwin::MessagesOf;

namespace {

// Builds small window trees, moves, sizes and restyles them through the Win32 calls, and compares
// the resulting rectangles, messages and sibling order with fixed pixel values. Rectangles are
// compared as text through Str. Message checks clear the shared Log first, act, then query it by
// window handle, which keeps creation messages out of the result. Top-level windows are visible to
// later order and hit-test checks, so tests destroy the windows they make; destroying a parent
// takes its children along.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// "left,top,right,bottom", so that failures show the rectangle.
std::string Str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// All cases start from a 300 x 200 window, so the difference is the non-client part. A caption
// brings a 3 pixel frame and 18 pixels of title: 300 - 6 = 294 and 200 - 6 - 18 = 176. A sizing
// frame is 4 pixels wide, a tool window's title 15 high, a plain border 1, and each scroll bar
// takes 16. Client edge and static edge add up, 2 + 1 on each side.
TEST(Geometry, ClientAreaOfCaptionedAndBorderedWindows) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        LONG cx, cy;
    };
    const Case cases[] = {
        {WS_POPUP, 0, 300, 200},
        {WS_POPUP | WS_BORDER, 0, 298, 198},
        {WS_POPUP | WS_CAPTION, 0, 294, 176},
        {WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 292, 174},
        {WS_POPUP, WS_EX_DLGMODALFRAME, 294, 194},
        {WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, 294, 179},
        {WS_POPUP, WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, 294, 194},
        {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 284, 184},
    };
    for (const Case& c : cases) {
        HWND h = Make(c.style, nullptr, 100, 50, 300, 200, 0, "", c.exStyle);
        RECT rc;
        ASSERT_TRUE(GetClientRect(h, &rc));
        EXPECT_EQ(Str(rc), Str(RECT{0, 0, c.cx, c.cy})) << std::hex << c.style << " " << c.exStyle;
        DestroyWindow(h);
    }
}

TEST(Geometry, WindowRectsAreOnScreenAndConvertToTheParentsClientCoordinates) {
    HWND dlg = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, nullptr, 100, 50, 300, 200);
    HWND panel = Make(kChild, dlg, 10, 20, 200, 100, 0, "", WS_EX_CLIENTEDGE);
    HWND item = Make(kChild, panel, 5, 6, 50, 30);

    RECT rc;
    GetWindowRect(dlg, &rc);
    EXPECT_EQ(Str(rc), "100,50,400,250");
    // The child's position counts from the parent's client origin, here 103,71, so the panel
    // starts at 103 + 10, 71 + 20. Its width and height are outer sizes, edge included.
    GetWindowRect(panel, &rc);
    // Client origin of the dialog: 100 + 3, 50 + 3 + 18.
    EXPECT_EQ(Str(rc), "113,91,313,191");
    GetWindowRect(item, &rc);
    // Inside the panel's client edge (2 pixels).
    EXPECT_EQ(Str(rc), "120,99,170,129");

    // "Client coordinates from window rectangles": both corners to the parent.
    POINT tl{rc.left, rc.top};
    POINT br{rc.right, rc.bottom};
    ScreenToClient(panel, &tl);
    ScreenToClient(panel, &br);
    EXPECT_EQ(tl.x, 5);
    EXPECT_EQ(tl.y, 6);
    EXPECT_EQ(br.x, 55);
    EXPECT_EQ(br.y, 36);
    ClientToScreen(panel, &tl);
    EXPECT_EQ(tl.x, 120);
    EXPECT_EQ(tl.y, 99);

    POINT pts[2] = {{0, 0}, {10, 10}};
    // The result packs the shift that was added to each point, x in the low word and y in the high
    // word. The item's client origin is 120,99 and the dialog's 103,71, which gives 17,28. The
    // words are read as short because a shift can be negative.
    const int delta = MapWindowPoints(item, dlg, pts, 2);
    EXPECT_EQ(pts[0].x, 17);
    EXPECT_EQ(pts[0].y, 28);
    EXPECT_EQ(pts[1].x, 27);
    EXPECT_EQ(static_cast<short>(LOWORD(delta)), 17);
    EXPECT_EQ(static_cast<short>(HIWORD(delta)), 28);
    POINT screen{0, 0};
    // A null target window stands for the screen, so the dialog's client origin itself comes out.
    MapWindowPoints(dlg, nullptr, &screen, 1);
    EXPECT_EQ(screen.x, 103);
    EXPECT_EQ(screen.y, 71);
    DestroyWindow(dlg);
}

TEST(Geometry, MoveAndSizeSendSizeAndMoveOnlyForWhatChanged) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 400, 300);
    HWND h = Make(kChild | WS_BORDER, top, 10, 10, 100, 50);
    const std::vector<UINT> watched = {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE};

    Log().clear();
    // Only the left edge changes, so WM_SIZE must stay away. WM_MOVE reports the client origin in
    // the parent's client coordinates: 20 + 1 and 10 + 1 for the border.
    MoveWindow(h, 20, 10, 100, 50, TRUE);
    EXPECT_EQ(MessagesOf(h, watched),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
    EXPECT_EQ(testwin::Last(h, WM_MOVE)->lParam, MAKELPARAM(21, 11)) << "the client area's origin";

    Log().clear();
    // Same position, new size. WM_SIZE carries the client size, 120 - 2 by 60 - 2, not the outer
    // one that was passed in.
    MoveWindow(h, 20, 10, 120, 60, TRUE);
    EXPECT_EQ(MessagesOf(h, watched),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}));
    EXPECT_EQ(testwin::Last(h, WM_SIZE)->lParam, MAKELPARAM(118, 58));
    EXPECT_EQ(testwin::Last(h, WM_SIZE)->wParam, static_cast<WPARAM>(SIZE_RESTORED));

    Log().clear();
    MoveWindow(h, 20, 10, 120, 60, FALSE);
    // SWP_NOMOVE and SWP_NOSIZE make the call ignore the 99 and 999 values, so neither call
    // changes the rectangle.
    SetWindowPos(h, nullptr, 99, 99, 999, 999, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(testwin::Count(h, WM_SIZE) + testwin::Count(h, WM_MOVE), 0);
    RECT rc;
    GetClientRect(h, &rc);
    EXPECT_EQ(Str(rc), "0,0,118,58");

    // Negative sizes count as 0.
    MoveWindow(h, 0, 0, -5, -5, TRUE);
    GetWindowRect(h, &rc);
    EXPECT_EQ(rc.right - rc.left, 0);
    GetClientRect(h, &rc);
    EXPECT_EQ(Str(rc), "0,0,0,0");
    DestroyWindow(top);
}

TEST(Geometry, WindowPosChangingMayAlterThePlacement) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 400, 300);
    HWND h = Make(kChild, top, 0, 0, 100, 50);
    // The hook edits the WINDOWPOS behind lParam in place, before the placement is applied. Only
    // cx is limited, so the requested 500 x 40 ends as 150 x 40.
    testwin::Reactions()[h] = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT*) {
        if (m == WM_WINDOWPOSCHANGING) {
            WINDOWPOS* wp = reinterpret_cast<WINDOWPOS*>(l);
            if (wp->cx > 150) {
                wp->cx = 150;
            }
        }
        return false;
    };
    MoveWindow(h, 0, 0, 500, 40, TRUE);
    RECT rc;
    GetWindowRect(h, &rc);
    EXPECT_EQ(rc.right - rc.left, 150);
    EXPECT_EQ(rc.bottom - rc.top, 40);
    DestroyWindow(top);
}

TEST(Geometry, FrameChangesTakeEffectOnSwpFrameChanged) {
    HWND h = Make(WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 0, 0, 200, 100);
    RECT rc;
    GetClientRect(h, &rc);
    EXPECT_EQ(rc.bottom, 76);
    // Changing the style bits alone does not recompute the client area: it keeps the 100 - 6 - 18
    // = 76 rows of the captioned frame.
    SetWindowLongA(h, GWL_STYLE, static_cast<LONG>(WS_POPUP));
    GetClientRect(h, &rc);
    EXPECT_EQ(rc.bottom, 76) << "the frame stays until SWP_FRAMECHANGED";
    Log().clear();
    // The zero position and size are ignored because of the flags. WM_SIZE still arrives although
    // the outer size is unchanged, since the client area grows to the full 200 x 100.
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    GetClientRect(h, &rc);
    EXPECT_EQ(Str(rc), "0,0,200,100");
    // An assertion that ends the test, so the logged message is read only when there is one.
    ASSERT_EQ(testwin::Count(h, WM_SIZE), 1);
    EXPECT_EQ(testwin::Last(h, WM_SIZE)->lParam, MAKELPARAM(200, 100));
    DestroyWindow(h);
}

TEST(Geometry, AdjustWindowRectExGrowsByTheNonClientParts) {
    RECT r{10, 10, 110, 60};
    // The reverse of the client area calculation: the input is the wanted client rectangle, and
    // the 2 pixel edge is added on all four sides.
    AdjustWindowRectEx(&r, WS_CHILD, FALSE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(Str(r), "8,8,112,62");
    r = {0, 0, 100, 100};
    AdjustWindowRectEx(&r, WS_POPUP | WS_CAPTION | WS_VSCROLL, TRUE, 0);
    // Frame 3, caption 18, menu 19; scroll bars do not count.
    EXPECT_EQ(Str(r), "-3,-40,103,103");
}

// Lists the children from front to back: a window sent to HWND_TOP comes first, one sent to
// HWND_BOTTOM last.
std::vector<HWND> Children(HWND h) {
    return wm::ChildWindows(h);
}

TEST(Geometry, ZOrderAfterAWindowAndAtTheEnds) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 100, 100);
    HWND a = Make(kChild, top, 0, 0, 1, 1);
    HWND b = Make(kChild, top, 0, 0, 1, 1);
    HWND c = Make(kChild, top, 0, 0, 1, 1);
    HWND other = Make(kChild, a, 0, 0, 1, 1);
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE;

    // The host-control replacement: the new window goes right after the placeholder.
    SetWindowPos(c, a, 0, 0, 0, 0, keep);
    EXPECT_EQ(Children(top), (std::vector<HWND>{a, c, b}));
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_EQ(Children(top), (std::vector<HWND>{b, a, c}));
    SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_EQ(Children(top), (std::vector<HWND>{a, c, b}));
    // Not a sibling: the order stays. SWP_NOZORDER: the order stays.
    SetWindowPos(b, other, 0, 0, 0, 0, keep);
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, keep | SWP_NOZORDER);
    EXPECT_EQ(Children(top), (std::vector<HWND>{a, c, b}));
    EXPECT_EQ(GetNextWindow(a, GW_HWNDNEXT), c);
    DestroyWindow(top);
}

TEST(Geometry, TopmostWindowsStayAboveTheOthers) {
    HWND a = Make(WS_POPUP, nullptr, 0, 0, 1, 1);
    HWND b = Make(WS_POPUP, nullptr, 0, 0, 1, 1);
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    HWND c = Make(WS_POPUP, nullptr, 0, 0, 1, 1);
    // A snapshot taken once c exists; it does not follow later changes of the order.
    std::vector<HWND> order = wm::TopLevelWindows();
    // Index in the front-to-back list, so a smaller number means nearer to the front. A handle
    // that is not in the list gets the list's size.
    auto pos = [&](HWND h) { return std::find(order.begin(), order.end(), h) - order.begin(); };
    EXPECT_LT(pos(a), pos(c)) << "a new window goes below the topmost band";
    // Among ordinary windows the newest goes in front, which puts c before b.
    EXPECT_LT(pos(c), pos(b));
    // Leaving the topmost band also has to clear WS_EX_TOPMOST, so that the style bit keeps
    // matching the band.
    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    for (HWND h : {a, b, c}) {
        DestroyWindow(h);
    }
}

TEST(Geometry, FixedSystemMetricsAndWorkArea) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1280);
    // The work area height less one caption: 984 - 18.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 966);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 18);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(Str(work), "0,0,1280,984");
    RECT desk;
    GetWindowRect(GetDesktopWindow(), &desk);
    EXPECT_EQ(Str(desk), "0,0,1280,1024");
}

TEST(Geometry, WindowsUnderAPoint) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, 100, 100, 200, 200);
    HWND a = Make(kChild, top, 10, 10, 50, 50);
    HWND hidden = Make(WS_CHILD, top, 100, 100, 50, 50);
    // Takes screen coordinates. The popup has no frame, so 115,115 is 15,15 in its client area,
    // inside a's 10 to 60.
    EXPECT_EQ(WindowFromPoint(POINT{115, 115}), a);
    EXPECT_EQ(WindowFromPoint(POINT{205, 205}), top) << "hidden windows are passed over";
    // Takes client coordinates of the parent: 105,105 here is the same spot as 205,205 on the
    // screen above. A point inside the parent but on no child gives the parent, and a point
    // outside it gives null.
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{105, 105}), hidden) << "any child, shown or not";
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{5, 5}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{500, 5}), nullptr);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
    DestroyWindow(top);
}

} // namespace
