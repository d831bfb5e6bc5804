// The bank-wealth, OTC and cash-product list screen's rows and links: a cash-product fund code
// handed to the purchase screen, the query-only mode, the assessment results of firm variant 61 in
// the second list, and no cancel from any kind.
#include "bank_list_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace banklisttest {
namespace {

using orvtest::SameFields;
using orvtest::Text;
using querytest::kCount;
using querytest::kListId;

// Fund codes with their companies: 402 = "00000i", 426 = "C0i".
std::vector<hostsim::Row> CodeRows(int n) {
    std::vector<hostsim::Row> rows;
    for (int i = 0; i < n; ++i) {
        // 100000 + 2 gives "100002", and dropping the first digit leaves "00002": five digits with
        // the leading zeros kept, as long as n stays within 100000.
        rows.push_back(hostsim::Row{{402, std::to_string(100000 + i).substr(1)},
                                    {403, "现金宝" + std::to_string(i)},
                                    {426, "C0" + std::to_string(i)}});
    }
    return rows;
}

class BankListRows : public BankListTest {
protected:
    // Variant and mode have to be in the profiles before Load reads them, and the answer to 2116
    // has to be in place before Open, which queries at once. The list then holds rows 0 to 2.
    void Start(int variant = 0, bool queryMode = false) {
        Variant(variant);
        if (queryMode) {
            ASSERT_TRUE(Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "1"));
        }
        Server().On(2116, hostsim::RowsReply(CodeRows(3)));
        Load();
        ASSERT_NE(Open("fund_XJBDMCX"), nullptr);
    }
    RECT SecondList() { return ClientRectOf(kSecondList); }
};

// Rows count from 0, so row 2 is the third one, with code "00002". Its name (403) and company
// (426) are not handed over: the parameters hold field 402 alone.
TEST_F(BankListRows, AFundCodeRowOpensThePurchaseScreenWithItsCode) {
    Start();
    PickRow(2, kListId);
    Pump();
    EXPECT_EQ(Params().Current().name, "JJDM");
    EXPECT_EQ(Params().Current().tag, "123");
    ASSERT_EQ(Params().Current().values.size(), 1u);
    EXPECT_EQ(Params().Current().values.front(), (std::pair<int, std::string>{402, "00002"}));
    // Stops the test here if nothing was opened, since back() on an empty vector is undefined.
    ASSERT_FALSE(Records().opened.empty());
    EXPECT_EQ(Records().opened.back().id, "fund.WT_JJSG");
    EXPECT_EQ(Records().opened.back().flag, 1);
}

// Two outcomes are kept apart: a readable row number beyond the three rows still hands over
// parameters, with an empty code, while a text that gives no usable row is refused with -1 and
// hands over nothing.
TEST_F(BankListRows, ARowPastTheEndHandsOverAnEmptyCodeAndNoRowTextsNothing) {
    Start();
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("7,"));
    Pump();
    ASSERT_EQ(Params().History().size(), 1u);
    EXPECT_EQ(Params().Current().values.front(), (std::pair<int, std::string>{402, ""}));
    // The last text does not fit a 32-bit integer and must count as no row, not wrap round to some
    // other number.
    for (const char* text : {"", "-1", "abc", "99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>(text)),
                  -1);
    }
    Pump();
    // Still the single entry from row 7, so none of the four texts added one.
    EXPECT_EQ(Params().History().size(), 1u);
}

TEST_F(BankListRows, ARowOfAListTheHostEmptiedShowsTheBrokenHandlerAndOpensNothing) {
    Start();
    // Takes the answer away from the list while the screen stays open, which leaves row 0 with
    // nothing behind it.
    Host().SendFeatureRefresh();
    Pump();
    // Has to come before the message: SendMessageA returns only after the window has handled it,
    // and the box appears during that handling.
    ExpectBox("JobHandler已损坏");
    EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0,")), -1);
    Pump();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(Params().History().empty());
    EXPECT_TRUE(Records().opened.empty());
}

// The same kind of activation that opens the purchase screen in normal mode; only the CXMode value
// written before loading differs.
TEST_F(BankListRows, TheQueryOnlyModeOpensNothing) {
    Start(0, true);
    PickRow(1, kListId);
    Pump();
    EXPECT_TRUE(Params().History().empty());
    EXPECT_TRUE(Records().opened.empty());
}

// Does not use Start, which would script three rows. Row 0 of an empty answer hands over nothing
// at all, unlike row 7 of a filled list, which hands over an empty code.
TEST_F(BankListRows, AnEmptyCodeListHandsNothingOver) {
    Server().On(2116, hostsim::RowsReply({}));
    Load();
    ASSERT_NE(Open("fund_XJBDMCX"), nullptr);
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0,"));
    Pump();
    EXPECT_TRUE(Params().History().empty());
}

TEST_F(BankListRows, InVariant61ALinkSplitsTheListsAndLooksUpTheRowsAssessment) {
    Start(61);
    // Can follow Start because the lookup goes out only when a link is clicked.
    Server().On(2178, hostsim::RowsReply({hostsim::Row{{402, "00001"}, {400, "C3"}}}));
    EXPECT_TRUE(IsShown(kHint));
    const size_t busy = Records().busy.size();
    // Kept from before the link, to show later that the second list's answer does not overwrite
    // it.
    const std::string count = std::string(TextOf(kCount));
    Link(1, kListId);
    Pump();
    ASSERT_EQ(CountOf(2178), 1u);
    // Row 1 supplies both fields: its code "00001" and its company "C01".
    EXPECT_TRUE(SameFields(LastRequest(2178), {Text(402, "00001"), Text(426, "C01")}));
    EXPECT_EQ(Records().busy.size(), busy) << "the lookup sets no wait";
    RECT client{};
    ::GetClientRect(Window(), &client);
    // The code list gets two thirds of the width, with a gap of 4 pixels around the dividing line:
    // at a width of 900 it would end at 598 and the second list start at 602.
    const int third = client.right * 2 / 3;
    EXPECT_EQ(ClientRectOf(kListId).right, third - 2);
    EXPECT_EQ(SecondList().left, third + 2);
    EXPECT_EQ(SecondList().right, client.right);
    EXPECT_EQ(List(kSecondList)->RowCount(), 1);
    EXPECT_EQ(List(kListId)->RowCount(), 3) << "the code list stays";
    ::SendMessageA(Window(), WM_LIST_ROW_COUNT, 1, 0);
    EXPECT_EQ(std::string(TextOf(kCount)), count) << "the count stays with the code list";

    // A row of the second list returns to one list and hands nothing over.
    PickRow(0, kSecondList);
    Pump();
    // A hidden second list shows as a rectangle of zero width, and the code list takes back the
    // full width.
    EXPECT_EQ(SecondList().right - SecondList().left, 0);
    EXPECT_EQ(ClientRectOf(kListId).right, client.right);
    EXPECT_TRUE(Params().History().empty());
}

// Covers the order link, activation, answer: the late answer still fills the second list but must
// not split the screen again.
TEST_F(BankListRows, ALookupAnswerAfterAnActivationGoesToTheHiddenSecondList) {
    Start(61);
    Server().On(2178, hostsim::RowsReply({hostsim::Row{{402, "00001"}}}));
    // Set after Start, so the code list already has its rows and only the answers from here on
    // wait.
    HoldAnswers();
    Link(1, kListId);
    ASSERT_NE(Open("fund_XJBDMCX"), nullptr);
    EXPECT_EQ(SecondList().right - SecondList().left, 0) << "an activation returns to one list";
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(List(kSecondList)->RowCount(), 1);
    EXPECT_EQ(SecondList().right - SecondList().left, 0);
    // The activation does not repeat the lookup.
    EXPECT_EQ(CountOf(2178), 1u);
}

// Both variants run on one host, so the request count at the end of the second pass covers the
// first pass as well.
TEST_F(BankListRows, LinksWithoutARowFromTheSecondListOrInOtherVariantsOnlyMoveTheFocus) {
    for (int variant : {61, 0}) {
        SCOPED_TRACE(variant);
        Variant(variant);
        Load();
        Server().On(2116, hostsim::RowsReply(CodeRows(2)));
        ASSERT_NE(Open("fund_XJBDMCX"), nullptr);
        // None of these starts with a row number that can be used; in "x,1" the number stands only
        // after the comma.
        for (const char* text : {"-1", "", "x,1"}) {
            EXPECT_EQ(::SendMessageA(Window(), WM_LIST_CELL_LINK, kListId, reinterpret_cast<LPARAM>(text)),
                      -1);
        }
        ::SendMessageA(Window(), WM_LIST_CELL_LINK, kSecondList, reinterpret_cast<LPARAM>("0,"));
        // In variant 61 a link on a real row would send the lookup, so only the other variant may
        // try one here.
        if (variant != 61) {
            Link(0, kListId);
        }
        Pump();
        EXPECT_EQ(CountOf(2178), 0u);
        // The code list gets the focus even though a link of the second list was sent as well.
        EXPECT_EQ(::GetFocus(), Item(kListId));
        EXPECT_EQ(SecondList().right - SecondList().left, 0);
    }
}

TEST_F(BankListRows, NoKindCancelsAnOrderRowEvenWithAnOrderListHeld) {
    // An order list another screen keeps under "JJWTCX"; this screen never offers its cancel.
    Load();
    ASSERT_NE(Open("fund_XJBWTCX"), nullptr);
    ASSERT_NE(Open(kUnknownName), nullptr);
    // Row 0 is activated in two order kinds and in the unknown one. None of them may send 2102,
    // show a box or hand over parameters.
    for (const char* id : {"fund_XJBWTCX", kUnknownName, "CX_YHLCWTCX"}) {
        ASSERT_NE(Open(id), nullptr);
        ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0,"));
        Pump();
    }
    EXPECT_EQ(CountOf(2102), 0u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Params().History().empty());
}

} // namespace
} // namespace banklisttest
