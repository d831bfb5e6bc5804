// The placeholder screens "fund.DEFAULT", "BlankView" and "FundBlankView",
// opened on the simulated host from the loaded module as the terminal does.
#include "fixture/host_fixture.h"
#include "fixture/printers.h"
#include "frame/module_texts.h"

#include "orvanta/frame/default.h"
#include "orvanta/resources/dialogs_frame.h"
#include "orvanta/resources/strings_frame.h"

#include "win/gdi.h"
#include "win/shell.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kNotice = IDC_BLANKVIEW_NOTICE;
constexpr int kJump = IDC_BLANKVIEW_JUMP;
constexpr int kList = IDC_DEFAULT_LIST;

class PlaceholderScreens : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
    }

    // An item's rectangle in the screen's client coordinates.
    RECT ClientRectOf(HWND hItem) {
        RECT rc{};
        ::GetWindowRect(hItem, &rc);
        ::MapWindowPoints(nullptr, Window(), reinterpret_cast<LPPOINT>(&rc), 2);
        return rc;
    }
    int ClientWidth() {
        RECT rc{};
        ::GetClientRect(Window(), &rc);
        return rc.right - rc.left;
    }
    // The height the first line of the notice needs in the notice's control:
    // one line of the font it measures with, plus 4.
    int NoticeLineHeight() {
        HDC hdc = ::GetDC(Window());
        HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(Item(kNotice), WM_GETFONT, 0, 0));
        HGDIOBJ hOld = hFont ? ::SelectObject(hdc, hFont) : nullptr;
        SIZE size{};
        ::GetTextExtentPoint32A(hdc, "尊敬的客户您好！", 16, &size);
        if (hOld) {
            ::SelectObject(hdc, hOld);
        }
        ::ReleaseDC(Window(), hdc);
        return size.cy + 4;
    }
    // The notice ends 50 pixels short of the right edge, two measured lines
    // high; the button keeps its size 10 pixels under it.
    void ExpectLaidOut(POINT noticeAt, SIZE buttonSize) {
        const RECT notice = ClientRectOf(Item(kNotice));
        const RECT button = ClientRectOf(Item(kJump));
        const int width = ClientWidth() - noticeAt.x - 50;
        EXPECT_EQ(notice.left, noticeAt.x);
        EXPECT_EQ(notice.top, noticeAt.y);
        EXPECT_EQ(notice.right - notice.left, width < 0 ? 0 : width);
        EXPECT_EQ(notice.bottom - notice.top, 2 * NoticeLineHeight());
        EXPECT_EQ(button.left, notice.left);
        EXPECT_EQ(button.top, notice.bottom + 10);
        EXPECT_EQ(button.right - button.left, buttonSize.cx);
        EXPECT_EQ(button.bottom - button.top, buttonSize.cy);
    }
};

TEST_F(PlaceholderScreens, FundBlankViewShowsTheRedTwoLineNoticeAboveTheButton) {
    ASSERT_NE(Open("FundBlankView"), nullptr);
    hostsim::HostControl* notice = HostCtl(kNotice);
    hostsim::HostControl* jump = HostCtl(kJump);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(jump, nullptr);

    // The host controls stand where the placeholders were; these are gone.
    EXPECT_EQ(notice->ClassName(), "Label");
    EXPECT_EQ(jump->ClassName(), "ButtonEx");
    EXPECT_EQ(Item(kNotice), notice->Hwnd());
    EXPECT_EQ(Item(kJump), jump->Hwnd());
    EXPECT_EQ(Host().Controls().size(), 2u);

    EXPECT_TRUE(IsShown(kNotice));
    EXPECT_THAT(notice->Text(), orvtest::TextIs(frametest::ModuleText(IDS_BLANKVIEW_NOTICE)));
    EXPECT_THAT(notice->Text(),
                orvtest::HasText("开放式基金功能请在行情交易模式下进入【快捷交易】--【场外基金】模块！"));
    EXPECT_EQ(notice->TextColor(), 255u);
    EXPECT_EQ(notice->Op7Value(), 20);
    EXPECT_EQ(notice->Op3Value(), 1);
    EXPECT_TRUE(IsShown(kJump));
    EXPECT_EQ(jump->Text(), "点此跳转");
    EXPECT_EQ(jump->TextColor(), 255u);

    // Laid out in the view from the template's places: the notice at 20, 20
    // dialog units (30, 30 pixels), the button 60 x 16 dialog units (90 x 24).
    const POINT noticeAt = {30, 30};
    const SIZE buttonSize = {90, 24};
    ExpectLaidOut(noticeAt, buttonSize);
    // In the 840-pixel view: 840 - 30 - 50 wide; the host label measures with
    // the 16-pixel system font, so two rows of 16 + 4.
    EXPECT_EQ(ClientRectOf(Item(kNotice)), (RECT{30, 30, 790, 70}));
    EXPECT_EQ(ClientRectOf(Item(kJump)), (RECT{30, 80, 120, 104}));

    // Narrower and wider views keep the margin and the gap.
    Host().ResizeView(500, 400);
    Pump();
    EXPECT_EQ(ClientWidth(), 500);
    ExpectLaidOut(noticeAt, buttonSize);
    Host().ResizeView(1200, 700);
    Pump();
    ExpectLaidOut(noticeAt, buttonSize);
    // Narrower than the margin: the notice has no width left, and its height
    // is still measured (one row per line).
    Host().ResizeView(60, 300);
    Pump();
    ExpectLaidOut(noticeAt, buttonSize);
}

TEST_F(PlaceholderScreens, BlankViewShowsOnlyTheJumpButton) {
    ASSERT_NE(Open("BlankView"), nullptr);
    hostsim::HostControl* notice = HostCtl(kNotice);
    hostsim::HostControl* jump = HostCtl(kJump);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(jump, nullptr);

    // The notice's host label took the hidden placeholder's style and text.
    EXPECT_FALSE(IsShown(kNotice));
    EXPECT_EQ(notice->Text(), "空白页面");
    EXPECT_FALSE(notice->TextColorSet());
    EXPECT_EQ(Item(kNotice), notice->Hwnd());

    EXPECT_TRUE(IsShown(kJump));
    EXPECT_EQ(jump->TextColor(), 255u);
    ExpectLaidOut({30, 30}, {90, 24});
}

// The jump page is a page of the host's page server: it goes to the host's view even where web
// addresses otherwise go to the system.
TEST_F(PlaceholderScreens, JumpButtonOpensTheJumpPageInTheHostsView) {
    ASSERT_NE(Open("BlankView"), nullptr);
    Click(kJump);
    ASSERT_EQ(Records().urls.size(), 1u);
    EXPECT_EQ(Records().urls[0], "http://localhost/fund/index.html");

    shellsink::Clear();
    Settings().hasWebView = TRUE;
    Click(kJump);
    ASSERT_EQ(Records().urls.size(), 2u);
    EXPECT_EQ(Records().urls[1], "http://localhost/fund/index.html");
    EXPECT_EQ(shellsink::Calls().Count(), 0u);
}

TEST_F(PlaceholderScreens, DestroyingTheScreenDestroysItsHostControlsThroughThePort) {
    IFeature* screen = Open("FundBlankView");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Host().Controls().size(), 2u);
    Close(screen);
    for (const auto& control : Host().Controls()) {
        EXPECT_TRUE(control->DestroyedByPort()) << control->Describe();
        EXPECT_TRUE(control->WindowGone());
    }
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(PlaceholderScreens, DefaultScreenShowsAnEmptyListAtItsPlaceWhateverTheViewSize) {
    ASSERT_NE(Open("fund.DEFAULT"), nullptr);
    hostsim::ListControl* list = List();
    ASSERT_NE(list, nullptr);
    hostsim::HostControl* control = HostCtl(kList);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ClassName(), "AddinTList");
    EXPECT_TRUE(IsShown(kList));
    EXPECT_EQ(control->InitCalls(), 0);

    // At 180, 35, 620 x 565 pixels of the screen, in any view.
    const RECT expected = {180, 35, 800, 600};
    EXPECT_EQ(ClientRectOf(control->Hwnd()), expected);
    Host().ResizeView(400, 300);
    Pump();
    EXPECT_EQ(ClientRectOf(control->Hwnd()), expected);

    EXPECT_EQ(list->Job(), nullptr);
    EXPECT_EQ(list->RowCount(), 0);
    // The template's own items stay as they are.
    EXPECT_NE(Item(IDOK), nullptr);
    EXPECT_NE(Item(IDCANCEL), nullptr);

    IFeature* screen = Active();
    Close(screen);
    EXPECT_TRUE(control->DestroyedByPort());
}

} // namespace
