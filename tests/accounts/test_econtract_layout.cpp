// The e-contract screen's layout over the host's view, by group of firm variants.
#include "accounts/econtract_fixture.h"

#include <gtest/gtest.h>

using namespace econtracttest;

namespace {

// Checks where the screen puts its controls once the host's view is 900 by 600. A test sets the
// product answer, opens a variant, resizes the view, pumps the messages and reads the rectangles
// back. Controls whose size isn't fixed here are checked against a neighbour, such as the buttons
// against the text above them.
constexpr int kW = 900;
constexpr int kH = 600;

// Takes edges, not width and height; each is checked by EXPECT, so one failure still reports the
// others.
void ExpectRect(const RECT& rc, int left, int top, int right, int bottom) {
    EXPECT_EQ(rc.left, left);
    EXPECT_EQ(rc.top, top);
    EXPECT_EQ(rc.right, right);
    EXPECT_EQ(rc.bottom, bottom);
}

} // namespace

TEST_F(EContractTest, ListOneByVariantGroup) {
    struct Case {
        int variant;
        int right;
        int bottom;
    };
    // With a width of 900 the first case ends at 900 - 300 - 15 = 585 and variant 12 a hundred
    // further left, at 485.
    const Case cases[] = {
        {0, kW - kW / 3 - 15, kH},   // the text area at the right
        {12, kW - kW / 3 - 115, kH}, // the document rows take more room
        {16, 250, kH},               // no text area of its own
        {36, 250, kH},
        {3, kW, kH},
        {42, kW, kH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Answer(160, {Product("391001", "稳盈一号")});
        IFeature* f = OpenScreen(c.variant);
        ASSERT_NE(f, nullptr);
        Host().ResizeView(kW, kH);
        Pump();
        ExpectRect(RectOf(kList1), 0, 30, c.right, c.bottom);
        Close(f);
        Pump();
    }
}

TEST_F(EContractTest, TextAreaAndButtonsFollowIt) {
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(0), nullptr);
    Host().ResizeView(kW, kH);
    Pump();
    const RECT text = RectOf(kText);
    EXPECT_EQ(text.right, kW - 10);
    // The text runs from 590 to 890, which leaves 5 between it and the list ending at 585 in this
    // variant.
    EXPECT_EQ(text.left, kW - kW / 3 - 10);
    EXPECT_EQ(text.top, 50);
    const RECT title2 = RectOf(kTitle2);
    // The titles are stacked upwards from the text: the second ends at 47, the first 3 above the
    // second's top.
    EXPECT_EQ(title2.bottom, text.top - 3);
    EXPECT_EQ(RectOf(kTitle1).bottom, title2.top - 3);
    EXPECT_EQ(RectOf(kAgree).left, text.left);
    EXPECT_EQ(RectOf(kAgree).top, text.bottom + 2);
    EXPECT_EQ(RectOf(kDisagree).right, text.right);
}

TEST_F(EContractTest, BrowserAreaInVariants36And70) {
    Answer(160, {Product("391001", "stable")});
    ASSERT_NE(OpenScreen(70), nullptr);
    Host().ResizeView(kW, kH);
    Pump();
    const RECT area = RectOf(kBrowser);
    ExpectRect(area, 255, 30, kW, kH - 50);
    // The buttons part around the middle at 450, from 447 to 453, under a browser area that ends
    // at 550.
    EXPECT_EQ(RectOf(kAgree).right, kW / 2 - 3);
    EXPECT_EQ(RectOf(kDisagree).left, kW / 2 + 3);
    EXPECT_EQ(RectOf(kAgree).top, area.bottom + 5);
    EXPECT_EQ(RectOf(kRead).right, RectOf(kAgree).left - 3);
    EXPECT_EQ(RectOf(kRead).top, area.bottom + 8);
}

TEST_F(EContractTest, DocumentRowsBuiltFromTheRight) {
    Answer(160, {Product("391001", "stable")});
    ASSERT_NE(OpenScreen(12), nullptr);
    Host().ResizeView(kW, kH);
    Pump();
    const RECT first = RectOf(7314);
    // The chain starts here at 875; each control further left ends 3 before the next one's left
    // edge, so moving one shifts those after it.
    EXPECT_EQ(first.right, kW - 25);
    EXPECT_EQ(first.top, 30 + 30);
    EXPECT_EQ(RectOf(kCheckRisk).right, first.left - 3);
    EXPECT_EQ(RectOf(7302).right, RectOf(kCheckRisk).left - 3);
    EXPECT_EQ(RectOf(7305).right, RectOf(7302).left - 3);
    // Each confirmation below the one before, right-aligned.
    int above = 7314;
    for (int id : {7315, 7316, 7295}) {
        EXPECT_EQ(RectOf(id).top, RectOf(above).bottom + 5) << id;
        EXPECT_EQ(RectOf(id).right, RectOf(above).right) << id;
        above = id;
    }
    EXPECT_EQ(RectOf(kAgree).left, RectOf(7307).left);
    EXPECT_EQ(RectOf(kAgree).top, RectOf(7307).bottom + 5);
    EXPECT_EQ(RectOf(kDisagree).right, RectOf(7295).right);
}

TEST_F(EContractTest, SignedListVariantsSplitTheView) {
    UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
    Answer(160, {Product("391001", "stable")});
    Answer(158, {});
    ASSERT_NE(OpenScreen(24), nullptr);
    Host().ResizeView(kW, kH);
    Pump();
    const RECT line = RectOf(kAgreement);
    EXPECT_EQ(line.left, 0);
    EXPECT_EQ(line.top, 3);
    // The list starts 22 below the line: the line ends at h + 3 and the list begins at h + 25.
    const int h = line.bottom - line.top;
    const RECT list1 = RectOf(kList1);
    EXPECT_EQ(list1.top, h + 25);
    EXPECT_EQ(list1.bottom, kH / 2 + 3);
    EXPECT_EQ(list1.right, kW);
    const RECT count = RectOf(kSignedCount);
    EXPECT_EQ(count.top, kH / 2 + 3);
    EXPECT_TRUE(IsShown(kSignedCount));
    const RECT view = RectOf(kViewButton);
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, count.bottom + 2);
    ExpectRect(RectOf(kList2), 0, view.bottom + 3, kW, kH);
    // Variant 24: 7318 right of 7310, 7320 right of 7318.
    EXPECT_EQ(RectOf(7318).left, view.right + 3);
    EXPECT_EQ(RectOf(7320).left, RectOf(7318).right + 3);
}

TEST_F(EContractTest, WithoutTheAgreementNoProductCanBeChosen) {
    Answer(160, {Product("391001", "stable")});
    ASSERT_NE(OpenScreen(71), nullptr);
    Host().ResizeView(kW, kH);
    Pump();
    // No user flag is set here, unlike in the test of variant 24, and both the hint and the
    // product list stay hidden although a product was returned.
    EXPECT_FALSE(IsShown(kHint));
    EXPECT_FALSE(IsShown(kList1));
}

TEST_F(EContractTest, NarrowTextKeepsTheButtonWidth) {
    Answer(160, {Product("391001", "stable")});
    ASSERT_NE(OpenScreen(3), nullptr);
    // Read before the resize, since the check is that the button moves to the right edge with its
    // width unchanged.
    const RECT before = RectOf(kViewButton);
    Host().ResizeView(kW, kH);
    Pump();
    const RECT after = RectOf(kViewButton);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.right, kW - 3);
    EXPECT_EQ(after.top, 5);
    EXPECT_EQ(RectOf(kSignButton).right, after.left - 3);
}
