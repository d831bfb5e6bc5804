// The host list "AddinTList": rows of the answer it was given, filters that
// hide rows without renumbering them, check marks, the row reports to its
// parent in both forms, link and editable cells, and the recorded commands.
#include "sim_helpers.h"

#include "win/window.h"

#include <cstring>

namespace orvtest {
namespace {

using hostsim::ListControl;
using hostsim::RowsReply;

// Hands answered jobs to a host list, sends it commands, and checks what it shows and what it
// reports to its parent. The parent is the screen t.list, whose handler stores each report as one
// of these, with its texts copied; the tests then read them in order of arrival. A typical test
// sets a filter, passes a job through Show, and then picks, ticks or links a row. Row numbers are
// positions in the answer, from zero, whether or not other rows are hidden. The filter rules are
// also tested alone, without a host.
struct Report {
    UINT message;
    WPARAM wParam;
    std::string wText;
    std::string lText;
};

class HostList : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TestEntry& e = addin.AddView("t.list");
        // Set before the screen is opened, so the handler is there for the first report. An empty
        // result means that the message was not handled here.
        e.SetScreenHandler([this](TestFeature&, UINT msg, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            if (msg == WM_LIST_ROW_COUNT) {
                reports.push_back(Report{msg, w, "", ""});
                return 0;
            }
            if (msg == WM_LIST_ROW_ACTIVATE) {
                reports.push_back(Report{msg, w, "", reinterpret_cast<const char*>(l)});
                return 0;
            }
            if (msg == WM_LIST_CELL_LINK) {
                Report r{msg, w, "", reinterpret_cast<const char*>(l)};
                // This message comes in two forms: wParam is either the control id, here 100, or a
                // pointer to a text. Windows keeps the lowest 64 KB of addresses unused, so a
                // value below 0x10000 cannot be a pointer.
                if (w >= 0x10000) {
                    r.wText = reinterpret_cast<const char*>(w);
                }
                reports.push_back(r);
                return 0;
            }
            return std::nullopt;
        });
        UseAddin(&addin);
        screen = Open("t.list");
        ASSERT_NE(screen, nullptr);
        RECT rc{0, 0, 100, 100};
        control = Host().CreateControl("AddinTList", screen->GetHwnd(), &rc, 100, WS_CHILD | WS_VISIBLE, "");
        ASSERT_NE(control, nullptr);
        // Tests send commands to the window but read the resulting state from this object behind
        // it.
        list = Host().ListOf(control->GetHwnd());
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        Host().DestroyControl(control);
        HostFixture::TearDown();
    }
    LRESULT Send(UINT msg, WPARAM w, LPARAM l) { return SendMessage(control->GetHwnd(), msg, w, l); }
    LRESULT SendText(UINT msg, WPARAM w, const char* text) {
        return Send(msg, w, reinterpret_cast<LPARAM>(text));
    }
    // An answered job with the companies of five rows; handed to the list.
    IKxJob* Companies() {
        // The rows are uneven on purpose: row 2 has 88 without leading zeros, and row 3 has no
        // field 181.
        Server().Once(2116, RowsReply({hostsim::Row{{402, "F0"}, {426, "000088"}, {181, "1"}},
                                       hostsim::Row{{402, "F1"}, {426, "000099"}, {181, "3"}},
                                       hostsim::Row{{402, "F2"}, {426, "88"}, {181, "5"}},
                                       hostsim::Row{{402, "F3"}, {426, "000077"}},
                                       hostsim::Row{{402, "F4"}, {426, "000099"}, {181, "2"}}}));
        IKxClient* c = Host().GetClient();
        IKxJob* job = c->CreateJob(0, 0);
        job->SetFuncNo(2116);
        job->Send(nullptr, 0, 0, 0);
        EXPECT_EQ(job->Wait(10000, 1), 0);
        c->Release();
        return job;
    }
    // Uses up the caller's reference, so the job must not be touched afterwards. A flag of 1 asks
    // for check marks.
    void Show(IKxJob* job, int flag = 0) {
        Send(TLM_SETJOB, reinterpret_cast<WPARAM>(job), flag);
        job->Release(); // the list keeps its own reference
    }

    TestAddin addin;
    IFeature* screen = nullptr;
    IControl* control = nullptr;
    ListControl* list = nullptr;
    std::vector<Report> reports;
};

TEST_F(HostList, ReportsRowCountAndAChosenRowByItsPositionAfterAFilter) {
    // The filter is set before any job and applies once one arrives. Leading zeros do not count,
    // so 88 matches "000088" in row 0 and "88" in row 2, and the count reported is 2, not 5.
    SendText(TLM_SETCOLUMN, 426, "88");
    Show(Companies());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, static_cast<UINT>(WM_LIST_ROW_COUNT));
    EXPECT_EQ(reports[0].wParam, 2u);
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list->RowCount(), 5);
    // The number is the position in the answer: row 2 is the second row shown, yet the report says
    // "2,". Its wParam is the id of the list.
    PickRow(2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].message, static_cast<UINT>(WM_LIST_ROW_ACTIVATE));
    EXPECT_EQ(reports[1].wParam, 100u);
    EXPECT_EQ(reports[1].lText, "2,");
    EXPECT_EQ(Send(TLM_GETCURSEL, 0, 0), 2);
    // A hidden row cannot be chosen.
    EXPECT_FALSE(list->Activate(1));
}

// A filter is a list of values to show, a list of values to hide, each led by a minus, or a range
// in square brackets.
struct FilterCase {
    const char* filter;
    const char* value;
    bool passes;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << "filter " << Quote(c.filter) << ", value " << Quote(c.value);
}

class ListFilterRules : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ListFilterRules, ValuesPassOrNot) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(hostsim::ListFilterPasses(c.filter, c.value), c.passes) << c.filter << " / " << c.value;
}

// Numbers compare by value, so "-000088," also hides "88". The end of a range belongs to it:
// [-INFINITE,0] passes 0 and hides 0.01. A text that is no number fails a range, and an empty
// filter passes everything.
INSTANTIATE_TEST_SUITE_P(
    Rules, ListFilterRules,
    ::testing::Values(FilterCase{"88", "000088", true}, FilterCase{"88", "000089", false},
                      FilterCase{"1", "1", true}, FilterCase{"1", "0", false}, FilterCase{"1,2", "2", true},
                      FilterCase{"正常", "正常", true}, FilterCase{"-000088,", "88", false},
                      FilterCase{"-000088,-000099,", "000099", false}, FilterCase{"-000088,", "000077", true},
                      FilterCase{"-0", "7", true}, FilterCase{"-1", "1", false},
                      FilterCase{"[-INFINITE,0]", "-3.5", true}, FilterCase{"[-INFINITE,0]", "0", true},
                      FilterCase{"[-INFINITE,0]", "0.01", false}, FilterCase{"[-INFINITE,0]", "abc", false},
                      FilterCase{"[1,INFINITE]", "20260105", true}, FilterCase{"", "x", true}),
    [](const ::testing::TestParamInfo<FilterCase>& i) {
        // The index keeps the names unique; the filter texts hold characters that a test name may
        // not contain.
        return (i.param.passes ? "Passes" : "Hides") + std::to_string(i.index);
    });

TEST_F(HostList, ExclusionFilterHidesTheNamedCompaniesWithoutRenumbering) {
    SendText(TLM_SETCOLUMN, 426, "-000099,");
    Show(Companies());
    // Rows 1 and 4 hold 000099 and are hidden; the others keep their numbers.
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{0, 2, 3}));
    PickRow(3);
    EXPECT_EQ(reports.back().lText, "3,");
}

TEST_F(HostList, FiltersCombineAndClear) {
    SendText(TLM_SETCOLUMN, 426, "000099");
    // Filters on different fields must all pass: the first leaves rows 1 and 4, and of these only
    // row 4 has 2 in field 181.
    SendText(TLM_SETCOLUMN, 181, "2");
    Show(Companies());
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{4}));
    // A row without the field is not filtered on it.
    SendText(TLM_SETCOLUMN, 426, "000077");
    // A second filter on the same field replaces the first. Row 3 has no field 181, so the filter
    // still set there does not hide it.
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{3}));
    // An empty text removes the filter of this one field; the one on 426 stays, so the same row is
    // shown.
    SendText(TLM_SETCOLUMN, 181, "");
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{3}));
    // An empty text in both parameters clears every filter.
    Send(TLM_SETCOLUMN, reinterpret_cast<WPARAM>(""), reinterpret_cast<LPARAM>(""));
    EXPECT_EQ(list->ShownRows().size(), 5u);
}

TEST_F(HostList, ANewJobIsFilteredAfreshAndAHiddenRowCannotBeChosen) {
    SendText(TLM_SETCOLUMN, 426, "88");
    Show(Companies());
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(list->IsShown(1));
    // The next answer, under the same filter: its own rows, not the earlier ones.
    Server().Once(2116, RowsReply({hostsim::Row{{426, "000099"}}, hostsim::Row{{426, "99"}},
                                   hostsim::Row{{426, "0088"}}}));
    IKxClient* c = Host().GetClient();
    IKxJob* job = c->CreateJob(0, 0);
    job->SetFuncNo(2116);
    job->Send(nullptr, 0, 0, 0);
    ASSERT_EQ(job->Wait(10000, 1), 0);
    c->Release();
    Show(job);
    // Only "0088" in row 2 passes the filter kept from before, so the count reported is 1.
    EXPECT_EQ(reports.back().wParam, 1u);
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{2}));
    EXPECT_FALSE(list->Select(0));
    EXPECT_TRUE(list->Select(2));
    // A changed filter works on the job already shown, without setting it again.
    SendText(TLM_SETCOLUMN, 426, "99");
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Send(TLM_GETCURSEL, 0, 0), -1); // the selected row is hidden now
}

TEST_F(HostList, CheckMarksAndTheTickedRowsReport) {
    Show(Companies(), 1);
    EXPECT_TRUE(list->CheckMarks());
    Tick(1);
    Tick(4);
    // Sent to the list, this message is a command; the list answers by sending the same message to
    // its parent. With zeros in both parameters it reports the ticked rows.
    Send(WM_LIST_ROW_ACTIVATE, 0, 0);
    EXPECT_EQ(reports.back().wParam, 0u);
    EXPECT_EQ(reports.back().lText, "1,4,");
    // The last parameter ticks every row when 1 and clears all ticks when 0.
    Send(TLM_SETFLAGS2, 0, 1);
    Send(WM_LIST_ROW_ACTIVATE, 0, 0);
    EXPECT_EQ(reports.back().lText, "0,1,2,3,4,");
    Send(TLM_SETFLAGS2, 0, 0);
    Send(WM_LIST_ROW_ACTIVATE, 0, 0);
    // With check marks on and nothing ticked, the text is empty.
    EXPECT_EQ(reports.back().lText, "");
}

TEST_F(HostList, CommandFormReportsTheCurrentRowWithTheNumberSent) {
    Show(Companies());
    // The number in wParam comes back in the report, so the parent can tell which command it
    // answers. With no row selected the text is "-1".
    Send(WM_LIST_ROW_ACTIVATE, 3, -1);
    EXPECT_EQ(reports.back().wParam, 3u);
    EXPECT_EQ(reports.back().lText, "-1");
    EXPECT_EQ(Send(TLM_GETCURSEL, 0, 0), -1);
    ASSERT_TRUE(list->Select(4));
    Send(WM_LIST_ROW_ACTIVATE, 1, 0);
    EXPECT_EQ(reports.back().wParam, 1u);
    EXPECT_EQ(reports.back().lText, "4,");
    // Without check marks there is nothing to tick.
    EXPECT_FALSE(list->Tick(1));
}

TEST_F(HostList, LinkCellCarriesTheRowNumberThenItsValues) {
    Show(Companies());
    Link(1);
    EXPECT_EQ(reports.back().message, static_cast<UINT>(WM_LIST_CELL_LINK));
    EXPECT_EQ(reports.back().wParam, 100u);
    // The row number comes first, then the values of row 1 in the order of its fields.
    EXPECT_EQ(reports.back().lText, "1,F1,000099,3");
}

TEST_F(HostList, EditRowAnswersWithTheCellRectangleAndKind) {
    Show(Companies());
    Send(TLM_EDITROW, 0, 2);
    ASSERT_EQ(reports.back().message, static_cast<UINT>(WM_LIST_CELL_LINK));
    // Here wParam points to a text, so the handler stores it as wText; in a link report it is the
    // control id.
    EXPECT_EQ(reports.back().wText, "60,80,0,100");
    EXPECT_EQ(reports.back().lText, "1,2");
}

TEST_F(HostList, UnsentJobShowsColumnsOnlyAndEmptyingReportsZero) {
    // The job is never sent, so the list takes its columns from this definition of the function.
    Server().DefineColumns(160, {391, 392, 393});
    IKxClient* c = Host().GetClient();
    IKxJob* job = c->CreateJob(0, 0);
    job->Reset(0);
    job->SetFuncNo(160);
    Show(job);
    c->Release();
    EXPECT_TRUE(list->ColumnsOnly());
    EXPECT_EQ(list->Columns(), (std::vector<int>{391, 392, 393}));
    EXPECT_EQ(reports.back().wParam, 0u);
    // With this special wParam the text names the columns to show and is no filter. The trailing
    // comma adds no empty column.
    SendText(TLM_SETCOLUMN, TLM_COLUMN_LIST, "402,403,");
    EXPECT_EQ(list->Columns(), (std::vector<int>{402, 403}));
    // A null job empties the list and lets go of the job, and the parent still hears of zero rows.
    Send(TLM_SETJOB, 0, 0);
    EXPECT_EQ(list->Job(), nullptr);
    EXPECT_EQ(reports.back().wParam, 0u);
}

TEST_F(HostList, RefusedAnswerWithFlagOneShowsTheFailure) {
    Server().Once(2108, hostsim::ErrorReply(1, -5, "拒绝"));
    IKxClient* c = Host().GetClient();
    IKxJob* job = c->CreateJob(0, 0);
    job->SetFuncNo(2108);
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 1);
    c->Release();
    // The flag would bring check marks, but a refused answer shows the failure instead.
    Show(job, 1);
    EXPECT_TRUE(list->ShowsFailure());
    EXPECT_FALSE(list->CheckMarks());
    EXPECT_TRUE(list->ShownRows().empty());
}

TEST_F(HostList, ListKeepsItsOwnCopyOfTheRows) {
    IKxJob* job = Companies();
    // Show is not used because it would release the job, which the test still has to walk and
    // reset.
    Send(TLM_SETJOB, reinterpret_cast<WPARAM>(job), 0);
    // The module walks and resets its job; the list is not disturbed.
    job->FirstRow();
    job->NextRow();
    job->Reset(0);
    job->Release();
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_EQ(list->Field(3, 402), "F3");
}

TEST_F(HostList, OtherCommandsAreRecorded) {
    Show(Companies());
    Send(TLM_SETOPTION, 18, 1);
    Send(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 0x800000);
    SendText(TLM_SETSTYLEVALUE, 5, "余额");
    Send(TLM_MSG8026, 142, 1);
    Send(TLM_EXPORT, 0, 0);
    EXPECT_EQ(list->Options(), 18);
    EXPECT_EQ(list->Color(), 0x800000u);
    EXPECT_EQ(list->Exports(), 1);
    ASSERT_GE(list->Commands().size(), 5u);
    // Counted from the end: TLM_MSG8026 and TLM_EXPORT came after this command. The size check
    // above keeps the index in range.
    const hostsim::ListCommand& style = list->Commands()[list->Commands().size() - 3];
    EXPECT_EQ(style.message, static_cast<UINT>(TLM_SETSTYLEVALUE));
    EXPECT_EQ(style.lText, "余额");
    // Options are bits: 18 is 16 + 2, and a zero in the last parameter clears bit 2, leaving 16.
    Send(TLM_SETOPTION, 2, 0);
    EXPECT_EQ(list->Options(), 16);
}

} // namespace
} // namespace orvtest
