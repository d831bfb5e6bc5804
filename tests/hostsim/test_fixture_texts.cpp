// The fixture's own verbs for texts, screens and time: failures print GBK as
// UTF-8, TextOf reads a text whole, ExpectScreen compares what `show` prints,
// SetClock and Wait keep to the clock's dates.
#include "sim_helpers.h"

#include "win/clock.h"
#include "win/unsupported.h"
#include "win/window_styles.h"

#include <gtest/gtest-spi.h>

namespace orvtest {
namespace {

// Runs the fixture's helpers where they should pass and, inside EXPECT_NONFATAL_FAILURE, where
// they should fail. That macro swallows one expected failure and checks that its message contains
// the given text. Tests that read controls first call Open and then AddControls, which needs the
// open screen as parent. The remaining tests need no screen and work on matchers, the clock or the
// record of unsupported calls.
class FixtureTexts : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        addin.AddView("t.form", "Form");
        UseAddin(&addin);
    }
    // An edit and a button on the open screen.
    void AddControls() {
        HWND screen = Window();
        ASSERT_NE(screen, nullptr);
        // For a child window the HMENU argument is the control id: 2001 for the edit, and IDOK,
        // which is 1, for the button.
        CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 100, 20, screen,
                        reinterpret_cast<HMENU>(2001), nullptr, nullptr);
        CreateWindowExA(0, "Button", "确定", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 40,
                        60, 20, screen, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    }
    TestAddin addin;
};

TEST_F(FixtureTexts, AFailedComparisonPrintsBothTextsInUtf8) {
    // The plain literals are GBK and the u8 ones UTF-8, so the expected text is found only if the
    // message was converted.
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(GbkText("提示"), TextIs("确认")), u8"reads \"确认\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(GbkText("提示"), TextIs("确认")), u8"\"提示\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(GbkText("提示"), GbkText("确认")), u8"\"确认\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(std::string("提示信息"), HasText("确认")),
                            u8"which reads \"提示信息\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(CString("提示"), Not(TextIs("提示"))), u8"does not read \"提示\"");
    // A byte that is no GBK character shows as its value.
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(std::string("a\xB2"), TextIs("a")), "\"a\\xB2\"");
}

TEST_F(FixtureTexts, MatchersPassOnTheTextOrAPart) {
    EXPECT_THAT(GbkText("提示"), TextIs("提示"));
    EXPECT_THAT("提示信息", HasText("信息"));
    EXPECT_THAT(CString("提示信息"), Not(HasText("确认")));
    hostsim::Request r;
    r.fields = {Text(132, "-1"), Int(113, 2)};
    EXPECT_THAT(r, HasField(113, "2"));
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(r, HasField(120, "x")), "which has no field 120");
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(r, HasField(132, "确认")), u8"reading \"确认\"");
}

TEST_F(FixtureTexts, TextOfReadsALongTextWhole) {
    Open("t.form");
    AddControls();
    std::string text;
    // Each piece carries its own number, so a lost or repeated stretch changes the text and not
    // just its length. In GBK a piece is 6 bytes plus its digits; the loop ends after number 2110,
    // at 20000 bytes.
    for (int i = 0; text.size() < 20000; ++i) {
        text += "第" + std::to_string(i) + "条；";
    }
    SetWindowTextA(Item(2001), text.c_str());
    EXPECT_EQ(TextOf(2001).size(), text.size());
    EXPECT_THAT(TextOf(2001), TextIs(text));
    // An id with no control reads as empty and is no failure.
    EXPECT_THAT(TextOf(4242), TextIs(""));
}

TEST_F(FixtureTexts, ExpectScreenFindsLinesInARowAsShowPrintsThem) {
    Open("t.form");
    AddControls();
    Type(2001, "备注");
    // Runs of spaces do not count: the printed line pads its columns, the expected one need not.
    ExpectScreen({"2001 edit \"备注\"", "1   button   \"确定\" default"});
    ExpectScreen({"1 button \"确定\""});
    // Both lines are on the screen, but the edit stands above the button, so this order is not
    // found.
    EXPECT_NONFATAL_FAILURE(ExpectScreen({"1 button \"确定\"", "2001 edit"}), "in a row");
    EXPECT_NONFATAL_FAILURE(ExpectScreen({"2001 edit \"取消\""}), u8"2001  edit          \"备注\"");
}

TEST_F(FixtureTexts, SetClockAndWaitKeepToTheClocksDates) {
    SetClock("2026-03-02", "14:59:30");
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(st.wYear, 2026);
    EXPECT_EQ(st.wMonth, 3);
    EXPECT_EQ(st.wHour, 14);
    EXPECT_EQ(st.wSecond, 30);
    SetClock("20260303");
    GetLocalTime(&st);
    EXPECT_EQ(st.wDay, 3);
    EXPECT_EQ(st.wHour, 0);

    EXPECT_NONFATAL_FAILURE(SetClock("10000-01-01"), "SetClock");
    EXPECT_NONFATAL_FAILURE(SetClock("2026-02-30", "10:00"), "SetClock");
    // The date alone would be valid; the hour refuses the whole call, so the day must not become
    // 1.
    EXPECT_NONFATAL_FAILURE(SetClock("2026-02-01", "24:00"), "SetClock");
    GetLocalTime(&st);
    EXPECT_EQ(st.wDay, 3) << "a refused date leaves the clock";

    SetClock("9999-12-31", "23:59:59");
    const int64_t before = vclock::Now();
    // One second more would reach 10000-01-01. The wait is refused whole and not cut short at the
    // limit; 999 ms still fits.
    EXPECT_NONFATAL_FAILURE(Wait(1000), "past 9999-12-31");
    EXPECT_EQ(vclock::Now(), before);
    Wait(999);
    EXPECT_EQ(vclock::Now(), vclock::Latest());
}

TEST_F(FixtureTexts, ACallThePlatformDoesNotSupportFailsAStrictTest) {
    RECT work{};
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) > 0, true);
    int value = 0;
    EXPECT_FALSE(SystemParametersInfoA(0x0029, 0, &value, 0));
    // FinishHost is called here so that its failure falls inside the macro.
    EXPECT_NONFATAL_FAILURE(FinishHost(), "does not support: SystemParametersInfoA (action 0x0029)");
}

TEST_F(FixtureTexts, ANonStrictTestLetsUnsupportedCallsPass) {
    SetStrict(false);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
    // Without strictness the call is still recorded; it just does not fail the test.
    EXPECT_EQ(unsupported::Calls().Count(), 1u);
    EXPECT_EQ(unsupported::Describe(unsupported::Calls().Last()), "GetSystemMetrics (index 9999)");
}

} // namespace
} // namespace orvtest
