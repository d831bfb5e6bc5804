// The layout of the questionnaire's answer rows over the designed dialog 6039: the rows stacked
// under the question as high as their texts need in the view's width, the buttons under the last
// row, the labels stretched to the right edge on a resize, and a resize after the result.
#include "questionnaire_fixture.h"

#include "win/gdi.h"

using namespace cptest;
using orvtest::Ok;

namespace {

class QuestionnaireLayout : public QuestionnaireFixture {
protected:
    RECT ClientRectOf(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        ::MapWindowPoints(nullptr, Window(), reinterpret_cast<LPPOINT>(&rc), 2);
        return rc;
    }
    int ClientWidth() {
        RECT rc{};
        ::GetClientRect(Window(), &rc);
        return rc.right - rc.left;
    }
    // The question's font height in pixels, as the screen measures the rows with it.
    int FontHeight() {
        HFONT font = reinterpret_cast<HFONT>(::SendMessageA(Item(kQuestion), WM_GETFONT, 0, 0));
        LOGFONTA lf{};
        ::GetObjectA(font, sizeof lf, &lf);
        return -lf.lfHeight;
    }
};

// Expected rows: from the question's place in the template (20, 16, 380 x 24 dialog units: 30, 24,
// 570 x 36 pixels), a line unit of 36 / 3 + 1 = 13 pixels, and 6 pixels between rows.
struct RowBox {
    int top;
    int bottom;
};

std::vector<RowBox> ExpectedRows(const std::vector<size_t>& lengths, int width, int fontHeight) {
    std::vector<RowBox> rows;
    int y = 24 + 36 + 6;
    for (size_t len : lengths) {
        const int lines = (static_cast<int>(len) / 2 + 1) * fontHeight / width + 1;
        rows.push_back({y, y + 13 * lines});
        y += 13 * lines + 6;
    }
    return rows;
}

} // namespace

TEST_F(QuestionnaireLayout, RowsAreStackedAsHighAsTheirTextsNeed) {
    g_FirmVariant = 27; // shows the cancel button too
    const std::string shortText = "A. 是";
    const std::string twoLines(150, 'x');   // (75 + 1) * 12 / 840 = 1: two lines
    const std::string threeLines(300, 'y'); // (150 + 1) * 12 / 840 = 2: three lines
    ServeContent(0, {QuestionRow("问题", {shortText, twoLines, threeLines})});
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    ASSERT_EQ(ClientWidth(), 840);
    ASSERT_EQ(FontHeight(), 12);

    const RECT question = ClientRectOf(kQuestion);
    EXPECT_EQ(question.left, 30);
    EXPECT_EQ(question.top, 24);
    EXPECT_EQ(question.bottom, 60);

    const std::vector<RowBox> rows =
        ExpectedRows({shortText.size(), twoLines.size(), threeLines.size()}, 840, 12);
    ASSERT_EQ(rows[1].bottom - rows[1].top, 26);
    ASSERT_EQ(rows[2].bottom - rows[2].top, 39);
    for (int k = 0; k < 3; ++k) {
        const RECT label = ClientRectOf(Label(k));
        const RECT radio = ClientRectOf(Radio(k));
        EXPECT_EQ(label.top, rows[static_cast<size_t>(k)].top) << k;
        EXPECT_EQ(label.bottom, rows[static_cast<size_t>(k)].bottom) << k;
        EXPECT_EQ(radio.top, label.top) << k;
        EXPECT_EQ(radio.bottom, label.bottom) << k;
        // Left and right edges kept: the radio's from the template, the label stretched to the edge.
        EXPECT_EQ(radio.left, 30) << k;
        EXPECT_EQ(radio.right, 45) << k;
        EXPECT_EQ(label.left, 48) << k;
        EXPECT_EQ(label.right, 840) << k;
    }
    // The buttons keep their size (60 x 16 dialog units) and stand 6 pixels under the last row.
    const RECT next = ClientRectOf(kNext);
    const RECT cancel = ClientRectOf(kCancel);
    EXPECT_EQ(next.top, rows[2].bottom + 6);
    EXPECT_EQ(next.bottom - next.top, 24);
    EXPECT_EQ(next.left, 30);
    EXPECT_EQ(next.right - next.left, 90);
    EXPECT_EQ(cancel.top, next.top);
    EXPECT_EQ(cancel.left, 135);
    EXPECT_TRUE(IsShown(kNext));
    EXPECT_TRUE(IsShown(kCancel));

    // Narrower: the same texts need more lines.
    Host().ResizeView(420, 500);
    Pump();
    const std::vector<RowBox> narrow =
        ExpectedRows({shortText.size(), twoLines.size(), threeLines.size()}, 420, 12);
    ASSERT_EQ(narrow[1].bottom - narrow[1].top, 39);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(ClientRectOf(Label(k)).top, narrow[static_cast<size_t>(k)].top) << k;
        EXPECT_EQ(ClientRectOf(Label(k)).bottom, narrow[static_cast<size_t>(k)].bottom) << k;
        EXPECT_EQ(ClientRectOf(Label(k)).right, 420) << k;
        EXPECT_EQ(ClientRectOf(Radio(k)).bottom, narrow[static_cast<size_t>(k)].bottom) << k;
    }
    EXPECT_EQ(ClientRectOf(kNext).top, narrow[2].bottom + 6);
}

// A question without options puts the buttons right under the question.
TEST_F(QuestionnaireLayout, QuestionWithoutOptionsHasTheButtonsUnderIt) {
    ServeContent(0, {QuestionRow("声明", {})});
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(RowsShown(), 0);
    EXPECT_EQ(ClientRectOf(kNext).top, 60 + 6);
}

// A view without width cannot divide the texts into lines: every row takes one.
TEST_F(QuestionnaireLayout, ViewWithoutWidthGivesOneLinePerRow) {
    ServeContent(0, {QuestionRow("问题", {std::string(400, 'z'), "B"})});
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Host().ResizeView(0, 300);
    Pump();
    EXPECT_EQ(ClientRectOf(Label(0)).bottom - ClientRectOf(Label(0)).top, 13);
    EXPECT_EQ(ClientRectOf(Label(1)).top, ClientRectOf(Label(0)).bottom + 6);
}

TEST_F(QuestionnaireLayout, ResizeAfterTheResultShowsTheNextButtonAgain) {
    ServeContent(0, Questions({2}));
    ServeResult(0, "您的风险承受能力等级为：稳健型");
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    ExpectBox("您的风险承受能力等级为：稳健型", Ok());
    Answer(1);
    EXPECT_FALSE(IsShown(kNext));
    Host().ResizeView(700, 500);
    Pump();
    EXPECT_TRUE(IsShown(kNext));
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(IsShown(kCancel));
    EXPECT_FALSE(IsShown(kQuestion));
    // Pressing it then sends nothing: there are no answers to submit.
    Click(kNext);
    EXPECT_EQ(Requests(136).size(), 1u);
}
