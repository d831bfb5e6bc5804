// The list query screen's layout: the list under the top row, the top row
// aligned to the right edge, and buttons fitted to their captions.
#include "query_fixture.h"

#include "orvanta/frame/orvanta_app.h"
#include "orvanta/queries/cx_wtcx.h"

#include <gtest/gtest.h>

namespace querytest {
namespace {

class ListQueryLayout : public QueryScreenTest {
protected:
    RECT ClientRectOf(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        ::MapWindowPoints(nullptr, Window(), reinterpret_cast<LPPOINT>(&rc), 2);
        return rc;
    }
    // The list fills the screen under the top row; the top row stands 3 pixels apart from the
    // right edge leftwards, 4 pixels below the top, each control keeping its size.
    void ExpectLaidOut(int width, int height) {
        RECT client{};
        ::GetClientRect(Window(), &client);
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
        const RECT list = ClientRectOf(kListId);
        EXPECT_EQ(list.left, 3);
        EXPECT_EQ(list.top, 30);
        EXPECT_EQ(list.right, width);
        EXPECT_EQ(list.bottom, height);
        // Template sizes: buttons 36 x 14, the contract button 42 x 14, the count 40 x 16 dialog units.
        struct Expected {
            int id;
            int width;
            int height;
        };
        const Expected row[] = {{kExport, 54, 21}, {kRefresh, 54, 21}, {kContract, 63, 21}, {kCount, 60, 24}};
        int right = width - 3;
        for (const Expected& e : row) {
            SCOPED_TRACE(e.id);
            const RECT rc = ClientRectOf(e.id);
            EXPECT_EQ(rc.right, right);
            EXPECT_EQ(rc.top, 4);
            EXPECT_EQ(rc.right - rc.left, e.width);
            EXPECT_EQ(rc.bottom - rc.top, e.height);
            right -= e.width + 3;
        }
    }
};

TEST_F(ListQueryLayout, TheListAndTheTopRowFollowTheView) {
    Load();
    Server().On(2108, hostsim::RowsReply(FundRows(1)));
    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    ExpectLaidOut(840, 600);
    // The date row keeps its template places.
    const RECT start = ClientRectOf(kStartDate);
    EXPECT_EQ(start.left, 65); // 43 x 3 dialog units, rounded as MulDiv rounds
    EXPECT_EQ(start.top, 5);
    Host().ResizeView(500, 320);
    Pump();
    ExpectLaidOut(500, 320);
    Host().ResizeView(1280, 720);
    Pump();
    ExpectLaidOut(1280, 720);
}

// The module linked into the test program, so that the screen object itself can be reached.
class ListQueryButtonFit : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        RegisterListQueryScreen();
        UseAddin(TheApp().m_pAddin);
        Server().On(2126, hostsim::RowsReply({}));
    }
};

TEST_F(ListQueryButtonFit, AButtonTakesItsCaptionsWidthPlusTenPixels) {
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    CCX_WTCX* screen = dynamic_cast<CCX_WTCX*>(CFeatureDlg::FromFeature(Active()));
    ASSERT_NE(screen, nullptr);
    RECT before{};
    ::GetWindowRect(Item(kContract), &before);

    // The host's button has no font of the dialog's (WM_GETFONT gives none): it is measured in the
    // system font, 8 pixels an ASCII character and 16 a Chinese one.
    screen->SetButtonTextFit(kContract, "查看电子合同");
    RECT after{};
    ::GetWindowRect(Item(kContract), &after);
    EXPECT_EQ(after.right - after.left, 6 * 16 + 10);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(TextOf(kContract), "查看电子合同");

    screen->SetButtonTextFit(kContract, "PDF文本");
    ::GetWindowRect(Item(kContract), &after);
    EXPECT_EQ(after.right - after.left, 3 * 8 + 2 * 16 + 10);

    // An empty caption changes nothing.
    screen->SetButtonTextFit(kContract, "");
    RECT same{};
    ::GetWindowRect(Item(kContract), &same);
    EXPECT_EQ(same.right - same.left, after.right - after.left);
    EXPECT_EQ(TextOf(kContract), "PDF文本");
}

} // namespace
} // namespace querytest
