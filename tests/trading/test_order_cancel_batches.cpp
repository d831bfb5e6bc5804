// The order-cancellation screen's batches: ticked rows and a double-clicked row, the summaries of a
// batch with refusals in the cancel and termination forms and the firm variants' wording, and the
// answers of a batch held, reordered, foreign or arriving with a list answer between them.
#include "order_cancel_fixture.h"

#include <gtest/gtest.h>

namespace canceltest {
namespace {

using hostsim::Text;

// The confirmation of fund row i of FundRow.
std::string FundConfirm(int i) {
    // The number goes into the code, the name and the order number, so a confirmation of the wrong
    // row can't match. The fund code has six digits only for i below 10.
    const std::string n = std::to_string(i);
    return "操作类别: 基金撤单\t\t\r\n买卖方向: 申购\r\n基金代码: 88000" + n + "\r\n基金名称: 基金" + n +
           "\r\n委托编号: ORD" + n + "\r\n";
}

TEST_F(OrderCancelTest, TickedRowsZeroAndTwoGoOutAsOneBatchOfTwo) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(4)), nullptr);
    // An answer without rows and without an error counts as an accepted cancel.
    Server().On(2102, hostsim::RowsReply({}));
    Tick(0);
    Tick(2);
    // The boxes are queued before the click, in the order they must appear, because the click
    // itself runs through the confirmation and the summary.
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    ExpectBox("您的申请已提交", Ok());
    Click(kCancelButton);
    const std::vector<hostsim::Request> sent = Requests(2102);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Get(146), "ORD0");
    EXPECT_EQ(sent[1].Get(146), "ORD2");
    // Each request is tagged with the size of the batch, not with its own place in it, so both
    // carry 2.
    EXPECT_EQ(sent[0].tag, 2);
    EXPECT_EQ(sent[1].tag, 2);
    ASSERT_EQ(Boxes().size(), 2u) << "one confirmation, one summary";
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(Boxes()[1].caption, "信息提示");
    // MB_OK is 0, so the icon flag alone means a box with just an OK button.
    EXPECT_EQ(Boxes()[1].flags, static_cast<UINT>(MB_ICONINFORMATION));
    // One query came from opening the screen, the other follows the end of the batch.
    EXPECT_EQ(CountOf(2108), 2u) << "the list is asked again";
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kCancelButton));
}

// Rows count from zero, so row 3 is the one with ORD3. A batch of one shows the row's own fields
// in its confirmation instead of a count.
TEST_F(OrderCancelTest, ADoubleClickOnRowThreeConfirmsTheFourthRowAndSendsOneRequest) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(5)), nullptr);
    Server().On(2102, hostsim::RowsReply({}));
    ExpectBox(FundConfirm(3), Ok());
    ExpectBox("您的申请已提交", Ok());
    PickRow(3);
    ASSERT_EQ(CountOf(2102), 1u);
    EXPECT_EQ(LastRequest(2102).Get(146), "ORD3");
    EXPECT_EQ(LastRequest(2102).tag, 1);
    EXPECT_EQ(Boxes()[0].caption, "提示");
}

TEST_F(OrderCancelTest, SelectAllAndNoneTickTheListAndExportHandsItOver) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(3)), nullptr);
    Click(kSelectAll);
    EXPECT_EQ(List(kListId)->TickedRows(), (std::vector<int>{0, 1, 2}));
    Click(kSelectNone);
    EXPECT_TRUE(List(kListId)->TickedRows().empty());
    // Two commands for two clicks: the list is ticked or cleared as a whole, with lParam 1 or 0,
    // and not row by row.
    const std::vector<hostsim::ListCommand> flags = ListCommands(TLM_SETFLAGS2);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].wParam, 0u);
    EXPECT_EQ(flags[0].lParam, 1);
    EXPECT_EQ(flags[1].lParam, 0);
    Click(kExport);
    EXPECT_EQ(List(kListId)->Exports(), 1);
    // Nothing ticked: the fund mode's request to choose.
    ExpectBox("请选择你要撤消的开放式基金交易单!\r\n您可以在此页面双击记录进行撤单,"
              "也可以在基金委托查询界面双击记录进行撤单!",
              Ok());
    Click(kCancelButton);
    EXPECT_EQ(CountOf(2102), 0u);
}

// Export needs rows, but refresh must stay on, or the user could not ask for the list again.
TEST_F(OrderCancelTest, AnEmptyListTurnsTheExportOff) {
    Load();
    ASSERT_NE(OpenWith("DZHTJY", 158, {}), nullptr);
    EXPECT_EQ(TextOf(kCount), "共0条");
    EXPECT_FALSE(IsEnabled(kExport));
    EXPECT_TRUE(IsEnabled(kRefresh));
}

struct SummaryCase {
    const char* name;
    const char* feature;
    int listFunc;
    int cancelFunc;
    int variant;
    bool weakTip;
    int rows;
    // Requests past the end of this list are accepted, so an empty list means that nothing is
    // refused.
    std::vector<bool> refused; // per request, in the order sent
    const char* summary;
};

class CancelSummaryTable : public OrderCancelTest, public ::testing::WithParamInterface<SummaryCase> {};

// The rows are handed over as one report and the server refuses some of the requests. Whatever the
// mix, exactly one summary is expected after the confirmation, then one new list query and an idle
// host.
TEST_P(CancelSummaryTable, TheLastAnswerOfTheBatchShowsOneSummary) {
    const SummaryCase& c = GetParam();
    Variant(c.variant);
    if (c.weakTip)
        Key("WTCONTROL", "WEAKTIP", "YES");
    Load();
    ASSERT_NE(OpenWith(c.feature, c.listFunc, FundRows(c.rows)), nullptr);
    int n = 0;
    // The handler keeps references to the counter and the case, so both must outlive the last
    // request, as they do in this body. k counts from zero: the third request is refused with -101
    // - 2 = -103 and 原因3, which lets a summary show whose error it took.
    Server().Handle(c.cancelFunc, [&n, &c](const hostsim::Request&) -> std::optional<hostsim::Reply> {
        const int k = n++;
        // The size is tested first, so a short list is never read past its end.
        if (k < static_cast<int>(c.refused.size()) && c.refused[static_cast<size_t>(k)])
            return hostsim::ErrorReply(1, -101 - k, "原因" + std::to_string(k + 1));
        return hostsim::RowsReply({});
    });
    // Three rows give "0,1,2,". The comma after the last row is needed, since a number without one
    // names no row.
    std::string report;
    for (int i = 0; i < c.rows; ++i)
        report += std::to_string(i) + ",";
    // Several rows are confirmed by their count alone. A single row is confirmed with its fields,
    // whose wording differs by mode and is checked elsewhere, so here whatever box comes is
    // accepted.
    if (c.rows > 1)
        ExpectBox("共有" + std::to_string(c.rows) + "笔委托需要撤单,请确认", Ok());
    else
        ExpectAnyBox(Ok());
    ExpectBox(c.summary, Ok());
    Report(report);
    EXPECT_EQ(CountOf(c.cancelFunc), static_cast<size_t>(c.rows));
    // The second query shows that the list is asked again even when all the cancels were refused.
    EXPECT_EQ(CountOf(c.listFunc), 2u);
    EXPECT_FALSE(Host().IsBusy());
}

// Both mixed forms describe three requests with two accepted and one refused; only the word for
// the action differs, and it follows the mode and not the function number.
const char kCancelMixed[] = "撤单请求发送完成，总撤单次数3,成功次数2,失败次数1";
const char kTerminateMixed[] = "撤单请求发送完成，总解约次数3,成功次数2,失败次数1";
// When all are refused, no counts are shown but the error of the last answer: with three rows that
// is -103 and 原因3, not the first one's -101.
const char kLastError[] = "错误种类:1 错误代码:-103 错误信息:原因3";

// Without a variant, no refusal gives the plain notice, a mix gives the counts and a full refusal
// gives the last error. Variant 18 rewords the first and the last of these for cancels, but keeps
// the usual mixed text and the usual termination texts. Variant 40 puts its own lead before the
// bare server text for a cancel, while a termination keeps the type and code. The weak tip drops
// both and shows the server text alone. A change to one wording must leave the neighbouring rows
// as they are.
INSTANTIATE_TEST_SUITE_P(
    Batches, CancelSummaryTable,
    ::testing::Values(
        SummaryCase{"CancelNoneRefused", "fund.WT_WTCD", 2108, 2102, 0, false, 3, {}, "您的申请已提交"},
        SummaryCase{
            "CancelOneRefused", "fund.WT_WTCD", 2108, 2102, 0, false, 3, {false, true, false}, kCancelMixed},
        SummaryCase{
            "CancelAllRefused", "fund.WT_WTCD", 2108, 2102, 0, false, 3, {true, true, true}, kLastError},
        SummaryCase{"TerminateNoneRefused", "ZZJHJY", 2216, 2224, 0, false, 3, {}, "您的申请已提交"},
        SummaryCase{
            "TerminateOneRefused", "ZZJHJY", 2216, 2224, 0, false, 3, {true, false, false}, kTerminateMixed},
        SummaryCase{"TerminateAllRefused", "DZHTJY", 158, 156, 0, false, 3, {true, true, true}, kLastError},
        SummaryCase{
            "ContractOneRefused", "DZHTJY", 158, 156, 0, false, 3, {false, false, true}, kTerminateMixed},
        SummaryCase{"Variant18CancelNoneRefused", "fund.WT_WTCD", 2108, 2102, 18, false, 3, {}, "撤单已提交"},
        SummaryCase{"Variant18CancelOneRefused",
                    "financ.LCCD",
                    2202,
                    2102,
                    18,
                    false,
                    3,
                    {true, false, false},
                    kCancelMixed},
        SummaryCase{"Variant18CancelAllRefused",
                    "fund.WT_WTCD",
                    2108,
                    2102,
                    18,
                    false,
                    3,
                    {true, true, true},
                    "撤单已提交\r\n\r\n证券系统返回的原因:\r\n错误种类:1 错误代码:-103 错误信息:原因3"},
        SummaryCase{
            "Variant18TerminateNoneRefused", "ZZJHJY", 2216, 2224, 18, false, 3, {}, "您的申请已提交"},
        SummaryCase{"Variant18TerminateAllRefused",
                    "ZZJHJY",
                    2216,
                    2224,
                    18,
                    false,
                    3,
                    {true, true, true},
                    kLastError},
        SummaryCase{"Variant40CancelRefused",
                    "fund.WT_WTCD",
                    2108,
                    2102,
                    40,
                    false,
                    1,
                    {true},
                    "基金撤单请求处理失败,证券系统返回的原因是:\r\n原因1"},
        SummaryCase{"Variant40TerminateRefused",
                    "DZHTJY",
                    158,
                    156,
                    40,
                    false,
                    1,
                    {true},
                    "错误种类:1 错误代码:-101 错误信息:原因1"},
        SummaryCase{"WeakTipShowsTheServerText", "banklc.WT_WTCD", 2260, 2102, 0, true, 1, {true}, "原因1"},
        SummaryCase{"SingleRowAccepted", "financ.LCCD", 2202, 2102, 0, false, 1, {false}, "您的申请已提交"}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST_F(OrderCancelTest, HeldAndReorderedAnswersEndTheBatchOnceWithAListAnswerBetweenThem) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(3)), nullptr);
    Server().On(2102, hostsim::RowsReply({}));
    // The one-time reply is used up by the first request, ORD0, and the standing one serves ORD1
    // and later requests. Reversed below, the refusal is therefore the last answer to arrive.
    Server().Once(2102, hostsim::ErrorReply(2, -7, "已成交"));
    HoldAnswers();
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    Report("0,1,");
    ASSERT_EQ(CountOf(2102), 2u);
    EXPECT_TRUE(Host().IsBusy());
    // The whole top row and the list are locked while the batch waits, so that neither the rows
    // nor the kept answer can be changed by a click.
    for (int id : {kCancelButton, kSelectAll, kSelectNone, kRefresh, kExport, kListId})
        EXPECT_FALSE(IsEnabled(id)) << id;

    // While the batch waits: a further report sends nothing, a foreign cancel answer counts nothing,
    // and an activation's list answer only replaces the list.
    Report("2,");
    EXPECT_EQ(CountOf(2102), 2u);
    // This request uses the same function number as the batch's own cancels, so that number can't
    // tell whether an answer belongs to the batch. If it were counted, the batch would end on the
    // foreign answer and ORD1's, both accepted, and show the plain notice before the refusal of
    // ORD0 came in.
    SendTo(Window(), 2102, 2);
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    // The opening query and the one from the activation; the batch has not asked yet.
    ASSERT_EQ(CountOf(2108), 2u);
    // The answers come last first: the list answer, the foreign one, then the two cancels reversed.
    Host().Answers().Reverse();
    // Holding ends before the release, so that the list query sent after the batch is answered at
    // once and doesn't keep the host busy.
    HoldAnswers(false);
    // A refusal that comes last still gives the counts and not its error text, as the other cancel
    // was accepted.
    ExpectBox("撤单请求发送完成，总撤单次数2,成功次数1,失败次数1", Ok());
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Boxes().size(), 2u) << "one confirmation, one summary";
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kCancelButton));
    EXPECT_EQ(CountOf(2108), 3u) << "the list is asked again once the batch ended";

    // An answer after the batch changes nothing and shows nothing.
    SendTo(Window(), 2102, 2);
    Pump();
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(OrderCancelTest, ListAnswerDuringABatchKeepsTheWaitUntilTheLastCancelAnswer) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(2)), nullptr);
    Server().On(2102, hostsim::RowsReply({}));
    HoldAnswers();
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    Report("0,1,");
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    // The list answer goes first, then one cancel answer: the batch still waits for the other one.
    const std::deque<hostsim::PendingAnswer>& waiting = Host().Answers().Waiting();
    // The two cancels were sent first and the activation's list query last, so the places are 0, 1
    // and 2.
    ASSERT_EQ(waiting.size(), 3u);
    // The sequence numbers are copied now because the queue is held by reference and shrinks with
    // each release.
    const int listSeq = waiting[2].request.seq;
    const int firstCancel = waiting[0].request.seq;
    const int secondCancel = waiting[1].request.seq;
    ASSERT_TRUE(Host().Answers().Release(listSeq));
    Pump();
    // A list answer normally ends the wait. Here it must not, or the buttons would come back while
    // two cancels are still open.
    EXPECT_TRUE(Host().IsBusy());
    EXPECT_FALSE(IsEnabled(kCancelButton));
    // The second cancel is answered before the first: the end of the batch depends on how many
    // answers are in, not on which one.
    ASSERT_TRUE(Host().Answers().Release(secondCancel));
    Pump();
    EXPECT_TRUE(Host().IsBusy());
    HoldAnswers(false);
    ExpectBox("您的申请已提交", Ok());
    ASSERT_TRUE(Host().Answers().Release(firstCancel));
    Pump();
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kCancelButton));
}

TEST_F(OrderCancelTest, AnErrorTextOfTwentyKilobytesIsShownWhole) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(1)), nullptr);
    // The text is 20480 characters long, so a message built in a small fixed buffer would be cut
    // and fail the exact comparison.
    const std::string text(20 * 1024, 'x');
    Server().On(2102, hostsim::ErrorReply(1, -1, text));
    ExpectBox(FundConfirm(0), Ok());
    ExpectBox("错误种类:1 错误代码:-1 错误信息:" + text, Ok());
    Report("0,");
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(OrderCancelTest, NoAnswerJobShowsItsMessageAndEndsTheWait) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(1)), nullptr);
    // The message below is posted by hand with job 77, for which the screen finds no usable
    // handle. It must report this and end any wait, since no real answer will follow.
    ExpectBox("未能获得可用的工作句柄", Ok());
    ::PostMessageA(Window(), WM_JOB_ANSWER, 77, 2108);
    Pump();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kRefresh));
}

TEST_F(OrderCancelTest, AnAnswerWithoutAJobEndsTheRunningBatchSoItNeverHangs) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(3)), nullptr);
    Server().On(2102, hostsim::RowsReply({}));
    HoldAnswers();
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    Report("0,1,");
    ASSERT_TRUE(Host().IsBusy());
    // An answer that can't be tied to a job can't be counted either, so the running batch is given
    // up instead of waiting for a count that might never be reached.
    ExpectBox("未能获得可用的工作句柄", Ok());
    ::PostMessageA(Window(), WM_JOB_ANSWER, 77, 2);
    Pump();
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kCancelButton));
    // The batch's answers that still come show no summary; a new batch can begin.
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Boxes().size(), 2u);
    ExpectBoxContaining("委托编号: ORD2", Ok());
    ExpectBox("您的申请已提交", Ok());
    // The new batch must start from clean counters: a leftover from the abandoned one would change
    // its summary or its end.
    Report("2,");
    // Two requests from the abandoned batch and one from the new one.
    EXPECT_EQ(CountOf(2102), 3u);
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(OrderCancelTest, TheListFillsTheViewUnderTheTopRowLaidFromTheRight) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(1)), nullptr);
    RECT client{};
    ASSERT_TRUE(::GetClientRect(Window(), &client));
    // GetWindowRect gives screen coordinates, so both corners are turned into client ones before
    // they are compared with the client area.
    auto rectOf = [this](int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        POINT tl{rc.left, rc.top};
        POINT br{rc.right, rc.bottom};
        ::ScreenToClient(Window(), &tl);
        ::ScreenToClient(Window(), &br);
        return RECT{tl.x, tl.y, br.x, br.y};
    };
    const RECT list = rectOf(kListId);
    EXPECT_EQ(list.left, 5);
    EXPECT_EQ(list.top, 30);
    EXPECT_EQ(list.right, client.right);
    EXPECT_EQ(list.bottom, client.bottom);
    // The controls are walked from right to left, with 3 pixels between neighbours and at the
    // edge. In a client area 600 wide, the export button ends at 597; if it were 60 wide it would
    // start at 537, and the refresh button would end at 534.
    int right = client.right - 3;
    for (int id : {kExport, kRefresh, kSelectNone, kSelectAll, kCancelButton, kCount}) {
        const RECT rc = rectOf(id);
        EXPECT_EQ(rc.right, right) << id;
        EXPECT_EQ(rc.top, 4) << id;
        right = rc.left - 3;
    }
}

TEST_F(OrderCancelTest, AnAccountChangeEmptiesTheListAndAsksAgainOnlyWhenActive) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(2)), nullptr);
    // The handle is kept because another screen is opened later, and this one must still get a
    // message and have its list examined.
    const HWND fundScreen = Window();
    ::SendMessageA(fundScreen, WM_ACCOUNT_CHANGED, 0, 0);
    Pump();
    const std::vector<hostsim::ListCommand> jobs = ListCommands(TLM_SETJOB);
    // At least three settings of the list: the first answer, the emptying and the new answer. The
    // emptying is therefore the last but one, with wParam 0.
    ASSERT_GE(jobs.size(), 3u);
    EXPECT_EQ(jobs[jobs.size() - 2].wParam, 0u) << "emptied before the new answer";
    EXPECT_EQ(CountOf(2108), 2u);

    // Behind another screen it only empties its list.
    ASSERT_NE(OpenWith("DZHTJY", 158, FundRows(1)), nullptr);
    ::SendMessageA(fundScreen, WM_ACCOUNT_CHANGED, 0, 0);
    Pump();
    // The count is unchanged: a screen in the background must not send queries for the new
    // account.
    EXPECT_EQ(CountOf(2108), 2u);
    hostsim::ListControl* fundList = Host().ListOf(::GetDlgItem(fundScreen, kListId));
    ASSERT_NE(fundList, nullptr);
    // The old account's rows must be gone even though no new answer replaces them.
    EXPECT_TRUE(fundList->ShownRows().empty());
}

} // namespace
} // namespace canceltest
