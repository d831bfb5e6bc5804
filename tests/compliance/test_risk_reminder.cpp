// The timed risk reminder on the virtual clock: the quiet window of a workday, weekends, a missed
// second, midnight, the host's own prompts, the stop, and what the answers do.
#include "compliance/hooks_fixture.h"

#include "orvanta/compliance/risk_reminder.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/screen_utils.h"

#include "win/window.h"

namespace hooktest {
namespace {

// The weekdays are real ones, from the week of 5 to 11 January 2026. They matter because the quiet
// window applies to workdays and not to the weekend.
constexpr char kWednesday[] = "2026-01-07";
constexpr char kThursday[] = "2026-01-08";
constexpr char kSaturday[] = "2026-01-10";
constexpr char kSunday[] = "2026-01-11";
constexpr char kMonday[] = "2026-01-05";

// Seconds since midnight, the unit of g_TSFXNextTime: 15:40:01 is 54000 + 2400 + 1 = 56401.
LONG Hms(int h, int m, int s = 0) {
    return h * 3600 + m * 60 + s;
}

class RiskReminder : public HooksFixture {
protected:
    void SetUp() override {
        HooksFixture::SetUp();
        // The test drives every tick itself.
        Settings().reminderTicks = false;
        // Both switches must be on; with either at 0 a due tick does nothing.
        g_GPCP = 1;
        g_FXDSQ = 1;
        // The investor has not taken the stock assessment.
        ASSERT_TRUE(WriteFreshStockStatus(&Host(), 0));
    }
    // One tick of the host at that moment.
    void TickAt(const char* date, const char* time) {
        // The clock is set first because the tick reads the time from it. Pump then lets whatever
        // the tick has set going finish before the test checks anything.
        SetClock(date, time);
        Addin().OnRiskReminderTick(0);
        Pump();
    }
    // The reminder box, answered.
    void ExpectReminder(hostsim::BoxAnswer answer = orvtest::Cancel()) {
        // Must be called before the tick that opens the box. Cancel is the default because OK
        // would go on to open the assessment.
        ExpectString(IDS_OWN_STOCK_NOT_ASSESSED, answer);
    }
    size_t BoxCount() { return Boxes().size(); }
};

TEST_F(RiskReminder, WednesdayWindowIsQuietAndTheBoxComesOnePeriodAfterIt) {
    // Both ends belong to the quiet window, 08:30:00 as well as 15:30:00. Throughout it the next
    // time rests at the window's end, which also serves as the mark for nothing scheduled yet.
    for (const char* time : {"08:30:00", "12:00:00", "15:30:00"}) {
        TickAt(kWednesday, time);
        EXPECT_EQ(g_TSFXNextTime, Hms(15, 30)) << time;
    }
    TickAt(kWednesday, "15:30:01");
    // The first tick past the window schedules one period ahead: 15:30:01 plus ten minutes. The
    // tick at 15:40:00 is therefore one second early.
    EXPECT_EQ(g_TSFXNextTime, Hms(15, 40, 1));
    TickAt(kWednesday, "15:40:00");
    EXPECT_EQ(BoxCount(), 0u);
    ExpectReminder(orvtest::Cancel());
    TickAt(kWednesday, "15:40:01");
    ASSERT_EQ(BoxCount(), 1u);
    // MB_OKCANCEL (0x1) with the information icon (0x40).
    EXPECT_EQ(Boxes()[0].flags, 0x41u);
    EXPECT_EQ(Boxes()[0].owner, Host().MainWindow());
    // Cancel only reschedules, one period after the answer.
    EXPECT_EQ(g_TSFXNextTime, Hms(15, 50, 1));
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_EQ(Addin().m_dwReminderBox, 0u);
}

TEST_F(RiskReminder, WalkOnTheHostsTickOnceASecond) {
    Settings().reminderTicks = true;
    SetClock(kWednesday, "15:29:58");
    // Four seconds lead to 15:30:02, and the tick at 15:30:01 sets 15:40:01. The next wait ends at
    // 15:39:57, still too early, and the last one runs past the due second.
    Wait(4000); // the window ends; the first tick after it sets the next time
    EXPECT_EQ(g_TSFXNextTime, Hms(15, 40, 1));
    Wait(9 * 60 * 1000 + 55 * 1000);
    EXPECT_EQ(BoxCount(), 0u);
    ExpectReminder(orvtest::Ok());
    Wait(10 * 1000);
    ASSERT_EQ(BoxCount(), 1u);
    // OK opens the assessment, where Cancel would just have set the next time.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"CP_TZFXCP/1"}));
}

TEST_F(RiskReminder, SaturdayHasNoWindow) {
    TickAt(kSaturday, "10:00:00");
    // On a workday 10:00 would be inside the quiet window. On Saturday the same tick schedules at
    // once.
    EXPECT_EQ(g_TSFXNextTime, Hms(10, 10));
    EXPECT_EQ(Addin().m_dwWorkday, 0u);
    ExpectReminder();
    TickAt(kSaturday, "10:10:00");
    EXPECT_EQ(BoxCount(), 1u);
    EXPECT_EQ(g_TSFXNextTime, Hms(10, 20));
}

TEST_F(RiskReminder, MissedSecondStillFires) {
    TickAt(kSaturday, "10:00:00");
    ExpectReminder();
    // Due means at or after the next time, not exactly on it; an equality test would lose the
    // reminder here.
    TickAt(kSaturday, "10:10:03"); // the tick of 10:10:00 never came
    EXPECT_EQ(BoxCount(), 1u);
}

TEST_F(RiskReminder, AnswerBeforeMidnightWrapsToTheNextDay) {
    TickAt(kSaturday, "23:45:00");
    EXPECT_EQ(g_TSFXNextTime, Hms(23, 55));
    ExpectReminder();
    TickAt(kSaturday, "23:55:00");
    // 23:55 plus ten minutes is 86700 seconds, less a day of 86400 gives 300, or 00:05. The stored
    // value is a bare time of day, so the reminder must also keep track of which day it belongs
    // to.
    EXPECT_EQ(g_TSFXNextTime, Hms(0, 5));
    // Not due again before midnight, though the time of day is past 00:05.
    TickAt(kSaturday, "23:59:59");
    TickAt(kSunday, "00:04:59");
    EXPECT_EQ(BoxCount(), 1u);
    ExpectReminder();
    TickAt(kSunday, "00:05:00");
    EXPECT_EQ(BoxCount(), 2u);
}

TEST_F(RiskReminder, PushesPastMidnightAreNotLost) {
    // Step 6 late in the evening: 23:58 + 10 minutes belongs to the next day.
    TickAt(kSaturday, "23:58:00");
    EXPECT_EQ(g_TSFXNextTime, Hms(0, 8));
    TickAt(kSaturday, "23:59:00");
    EXPECT_EQ(BoxCount(), 0u);
    ExpectReminder();
    TickAt(kSunday, "00:08:00");
    EXPECT_EQ(BoxCount(), 1u);
    // Offline late in the evening (step 4) pushes the same way.
    Settings().online = FALSE;
    // The old next time has long passed, but offline the tick shows nothing and moves it on: 23:57
    // plus ten minutes wraps to 00:07. The tick at 23:59:59 must not take that for overdue.
    TickAt(kSunday, "23:57:00");
    EXPECT_EQ(g_TSFXNextTime, Hms(0, 7));
    Settings().online = TRUE;
    TickAt(kSunday, "23:59:59");
    EXPECT_EQ(BoxCount(), 1u);
    ExpectReminder();
    TickAt("2026-01-12", "00:07:30");
    EXPECT_EQ(BoxCount(), 2u);
}

TEST_F(RiskReminder, HostPromptsPushTheReminderAhead) {
    for (UINT title : {IDS_CAPTION_TIP, IDS_EXIT_CONFIRM_CAPTION}) {
        // Back to the window's end, so that each round starts unscheduled and its first tick sets
        // 10:10.
        g_TSFXNextTime = Hms(15, 30);
        TickAt(kSaturday, "10:00:00");
        // The prompt appears after the first tick, so it affects the due tick alone: no box, and
        // 10:10 moves to 10:20.
        HWND hDialog = Host().ShowHostDialog(GetString(nullptr, title));
        TickAt(kSaturday, "10:10:00");
        EXPECT_EQ(BoxCount(), 0u);
        EXPECT_EQ(g_TSFXNextTime, Hms(10, 20)) << title;
        DestroyWindow(hDialog);
    }
}

TEST_F(RiskReminder, NoStoredFlagsGiveNoBoxAndKeepTheNextTime) {
    // Removes the status that SetUp wrote. Without it the reminder cannot tell whether the
    // investor is assessed, so it shows nothing and, unlike with a busy host, leaves the next time
    // where it is.
    Profile(hostsim::ProfileKind::kUser).Clear("ROOT");
    TickAt(kSaturday, "10:00:00");
    TickAt(kSaturday, "10:10:00");
    TickAt(kSaturday, "10:30:00");
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(g_TSFXNextTime, Hms(10, 10));
}

TEST_F(RiskReminder, AssessedOrCompletedInvestorsAreNotReminded) {
    for (LONG state : {1L, 3L}) {
        ASSERT_TRUE(WriteFreshStockStatus(&Host(), state));
        g_TSFXNextTime = Hms(15, 30);
        TickAt(kSaturday, "10:00:00");
        TickAt(kSaturday, "10:10:00");
    }
    // The status goes back to not assessed, so that the completed flag alone keeps the box away in
    // the last round.
    ASSERT_TRUE(WriteFreshStockStatus(&Host(), 0));
    ASSERT_TRUE(WriteUserFlag(&Host(), UF_STOCK_COMPLETED, 1));
    g_TSFXNextTime = Hms(15, 30);
    TickAt(kSaturday, "11:00:00");
    TickAt(kSaturday, "11:10:00");
    EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(RiskReminder, StyleOfTscolorTwoAndTheConfiguredText) {
    // The value has to be in the client profile before LoadSettings reads it.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("Configs/WTCONTROL/TSCOLOR", "Val", "2"));
    HoldAnswers();
    Addin().LoadSettings(0);
    Pump();
    EXPECT_EQ(Addin().m_dwReminderStyle, 0x400000u);
    // Set again after LoadSettings, so that the test does not depend on what loading leaves in the
    // switches.
    g_GPCP = 1;
    g_FXDSQ = 1;
    OWN_SET_TEXT(g_DSQTSTIPE, "请尽快完成股票风险测评");
    TickAt(kSaturday, "10:00:00");
    ExpectBox("请尽快完成股票风险测评", orvtest::Cancel());
    TickAt(kSaturday, "10:10:00");
    ASSERT_EQ(BoxCount(), 1u);
    // The configured style is added to the usual flags: 0x400000 with 0x41 gives 0x400041.
    EXPECT_EQ(Boxes()[0].flags, 0x400041u);
}

TEST_F(RiskReminder, StopEndsItForGood) {
    TickAt(kSaturday, "10:00:00");
    Addin().StopRiskReminder(0);
    TickAt(kSaturday, "10:10:00");
    TickAt(kSaturday, "12:00:00");
    EXPECT_EQ(BoxCount(), 0u);
    // The next time keeps its old value. The later ticks are past it, so it is the stop that
    // silences them and not the schedule.
    EXPECT_EQ(g_TSFXNextTime, Hms(10, 10));
}

TEST_F(RiskReminder, SwitchedOffOrBusyHost) {
    struct Case {
        const char* name;
        std::function<void()> set;
        // A switch that is off leaves 10:10 alone, while a host that is busy or offline defers the
        // reminder to 10:20.
        bool moves; // the next time moves one period ahead
    };
    const Case cases[] = {
        {"GPCP 0", [] { g_GPCP = 0; }, false},
        {"FXDSQ 0", [] { g_FXDSQ = 0; }, false},
        {"offline", [this] { Settings().online = FALSE; }, true},
        {"Op64", [this] { Settings().op64 = TRUE; }, true},
        {"assessment opening", [] { g_TZFXCPInProgress = 1; }, true},
    };
    for (const Case& c : cases) {
        // All conditions are restored before each case, so exactly one of them differs when the
        // tick comes.
        g_GPCP = 1;
        g_FXDSQ = 1;
        Settings().online = TRUE;
        Settings().op64 = FALSE;
        g_TZFXCPInProgress = 0;
        g_TSFXNextTime = Hms(10, 10);
        c.set();
        TickAt(kSaturday, "10:10:00");
        EXPECT_EQ(BoxCount(), 0u) << c.name;
        EXPECT_EQ(g_TSFXNextTime, c.moves ? Hms(10, 20) : Hms(10, 10)) << c.name;
    }
    // The last case leaves this global at 1, and it outlives the test.
    g_TZFXCPInProgress = 0;
}

TEST_F(RiskReminder, TicksWhileTheBoxIsOpenShowNoSecondBox) {
    TickAt(kSaturday, "10:00:00");
    hostsim::BoxExpectation e;
    e.text = GetString(nullptr, IDS_OWN_STOCK_NOT_ASSESSED);
    e.answer = orvtest::Cancel();
    // Runs while the box is up. The ticks are called directly, and each is already past 10:10, so
    // only the open box holds them back.
    e.whileOpen = [this] {
        for (const char* time : {"10:10:01", "10:10:30", "10:11:00"}) {
            SetClock(kSaturday, time);
            Addin().OnRiskReminderTick(0);
        }
    };
    Expect(e);
    TickAt(kSaturday, "10:10:00");
    EXPECT_EQ(BoxCount(), 1u);
    // The clock stood at 10:11:00 when the answer came. Counting from the opening would have given
    // 10:20.
    EXPECT_EQ(g_TSFXNextTime, Hms(10, 21)); // one period after the answer
}

TEST_F(RiskReminder, HostBusyAfterTheAnswerLeavesTheBoxFlagSet) {
    TickAt(kSaturday, "10:00:00");
    hostsim::BoxExpectation e;
    e.text = GetString(nullptr, IDS_OWN_STOCK_NOT_ASSESSED);
    e.answer = orvtest::Ok();
    // The host turns busy between the opening of the box and its answer. OK then opens no
    // assessment, and the box flag stays at 1, which blocks later ticks even once the host is free
    // again.
    e.whileOpen = [this] { Settings().op64 = TRUE; };
    Expect(e);
    TickAt(kSaturday, "10:10:00");
    EXPECT_EQ(Addin().m_dwReminderBox, 1u);
    EXPECT_TRUE(Records().opened.empty());
    Settings().op64 = FALSE;
    TickAt(kSaturday, "11:00:00");
    TickAt(kSaturday, "12:00:00");
    EXPECT_EQ(BoxCount(), 1u) << "no further reminder while the add-in lives";
}

TEST_F(RiskReminder, PeriodBelowOneMinuteCountsAsOne) {
    for (LONG period : {0L, -5L}) {
        g_TSFXTIMEZQ = period;
        // The setting is in minutes and the result in seconds, so anything below one minute gives
        // 60.
        EXPECT_EQ(RiskReminderPeriod(), 60);
    }
    g_TSFXTIMEZQ = 0;
    TickAt(kSaturday, "10:00:00");
    EXPECT_EQ(g_TSFXNextTime, Hms(10, 1));
    ExpectReminder();
    TickAt(kSaturday, "10:01:00");
    // The answer at 10:01:00 set 10:02:00, so this tick and the next are both early.
    TickAt(kSaturday, "10:01:01"); // not a box every second
    TickAt(kSaturday, "10:01:59");
    EXPECT_EQ(BoxCount(), 1u);
    g_TSFXTIMEZQ = 2000000000; // a huge period is at most a day
    // 2000000000 minutes in seconds would not fit a 32-bit LONG, so the limit has to apply before
    // the multiplication can overflow.
    EXPECT_EQ(RiskReminderPeriod(), 86400);
}

TEST_F(RiskReminder, UsersOffsetMovesTheTimeOfDay) {
    struct Case {
        // Seconds added to the clock's time: 3600 turns 10:00 into 11:00, and one period later is
        // 11:10.
        int offset;
        const char* time;
        LONG next;
    };
    const Case cases[] = {
        {3600, "10:00:00", Hms(11, 10)},
        {-36000, "05:00:00", Hms(19, 10)}, // back over midnight: Friday 19:00, a workday outside the window
        {2000000000, "10:00:00", -1},      // a huge offset: any day, never a crash
    };
    for (const Case& c : cases) {
        Host().CurrentUser()->SetOp39(c.offset);
        g_TSFXNextTime = Hms(15, 30);
        TickAt(kSaturday, c.time);
        // A next time of -1 marks the case without an exact expectation; it gets just the range
        // checks below.
        if (c.next >= 0) {
            EXPECT_EQ(g_TSFXNextTime, c.next) << c.offset;
        }
        EXPECT_GE(g_TSFXNextTime, 0);
        EXPECT_LT(g_TSFXNextTime, 86400);
    }
}

TEST_F(RiskReminder, MalformedWindowTextsNeverCrash) {
    const char* texts[] = {"", "8:30", "2400", "abcd"};
    for (const char* start : texts) {
        for (const char* end : texts) {
            OWN_SET_TEXT(g_TSFXTIMESW, start);
            OWN_SET_TEXT(g_TSFXTIMESE, end);
            // Starts each of the 16 pairs from the unscheduled state for that very end text, so a
            // single tick has nothing due and shows no box.
            g_TSFXNextTime = HhmmToSeconds(end);
            TickAt(kWednesday, "20:00:00");
            EXPECT_GE(g_TSFXNextTime, 0);
            // The limit includes 86400 here, a full day, which the test of the user's offset rules
            // out.
            EXPECT_LE(g_TSFXNextTime, 86400);
        }
    }
    EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(RiskReminder, ClockJumpingBackDoesNotLoseIt) {
    TickAt(kThursday, "16:00:00");
    EXPECT_EQ(g_TSFXNextTime, Hms(16, 10));
    // Back two days: the next time counts as today's again.
    ExpectReminder();
    // 17:00 lies after the quiet window and after the pending 16:10, so the box is due on this
    // very tick.
    TickAt(kMonday, "17:00:00");
    EXPECT_EQ(BoxCount(), 1u);
}

} // namespace
} // namespace hooktest
