// The date-time picker.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;
using testhost::Text;

// Leaves wDayOfWeek and the milliseconds at 0; a caller that needs the weekday reads the value
// back from the control, which fills it in.
SYSTEMTIME Date(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    st.wHour = static_cast<WORD>(h);
    st.wMinute = static_cast<WORD>(mi);
    st.wSecond = static_cast<WORD>(s);
    return st;
}

class DateTimeTest : public testhost::ControlTest {
protected:
    void SetUp() override {
        // The clock is set before the base fixture runs, so whatever the test creates starts from
        // this known time.
        vclock::Set(2026, 1, 5, 9, 30, 15);
        ControlTest::SetUp();
    }
    // Returns the picker's value. The optional r receives the message result, which tells
    // GDT_VALID from GDT_NONE; the returned structure alone does not say which it was.
    SYSTEMTIME Get(HWND d, LRESULT* r = nullptr) {
        SYSTEMTIME st{};
        const LRESULT res = SendMessageA(d, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        if (r) {
            *r = res;
        }
        return st;
    }
};

TEST_F(DateTimeTest, StartsAtCreationAndKeepsTheTimeOfDay) {
    HWND d = CreateChild(parent_, DATETIMEPICK_CLASS, "", DTS_SHORTDATEFORMAT, 6058);
    // An hour passes after creation, yet the value read below still has hour 9: the picker keeps
    // the moment it was made and does not run on.
    vclock::Advance(3600 * 1000);
    LRESULT r = 0;
    SYSTEMTIME st = Get(d, &r);
    EXPECT_EQ(r, GDT_VALID);
    EXPECT_EQ(st.wYear, 2026);
    EXPECT_EQ(st.wHour, 9);
    EXPECT_EQ(st.wSecond, 15);
    EXPECT_EQ(Text(d), "2026/1/5");
    SYSTEMTIME set = Date(2026, 2, 28, 14, 5, 6);
    EXPECT_TRUE(SendMessageA(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&set)));
    st = Get(d);
    EXPECT_EQ(st.wMonth, 2);
    EXPECT_EQ(st.wDay, 28);
    EXPECT_EQ(st.wHour, 14);
    EXPECT_EQ(st.wDayOfWeek, 6);                               // filled in: a Saturday
    EXPECT_EQ(host_.count(DTN_DATETIMECHANGE, WM_NOTIFY), 0u); // a program's change is silent
    SYSTEMTIME bad = Date(2026, 2, 30);
    EXPECT_FALSE(SendMessageA(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&bad)));
    EXPECT_EQ(Get(d).wDay, 28);
    EXPECT_FALSE(SendMessageA(d, DTM_SETSYSTEMTIME, GDT_NONE, 0)); // no "none" without DTS_SHOWNONE
}

TEST_F(DateTimeTest, UserChangesNotifyWithTheNewValue) {
    HWND d = CreateChild(parent_, DATETIMEPICK_CLASS, "", 0, 6059);
    SYSTEMTIME seen{};
    // The value is copied while the notification is being handled, so it shows what the picker
    // reports to its parent, not what a later query would give.
    host_.onNotify = [&](NMHDR* nm) -> LRESULT {
        if (nm->code == DTN_DATETIMECHANGE) {
            seen = reinterpret_cast<NMDATETIMECHANGE*>(nm)->st;
        }
        return 0;
    };
    const SYSTEMTIME pick = Date(2026, 12, 31, 9, 30, 15);
    ui::PickDate(d, &pick);
    EXPECT_EQ(seen.wDay, 31);
    ui::Key(d, VK_UP); // the next day, across the year's end
    EXPECT_EQ(seen.wYear, 2027);
    EXPECT_EQ(seen.wMonth, 1);
    EXPECT_EQ(seen.wDay, 1);
    ui::PickDate(d, &seen); // the same value: no change
    // One notice for the first pick and one for the key; the repeated pick adds none.
    EXPECT_EQ(host_.count(DTN_DATETIMECHANGE, WM_NOTIFY), 2u);
}

TEST_F(DateTimeTest, RangeFormatAndNone) {
    HWND d = CreateChild(parent_, DATETIMEPICK_CLASS, "", DTS_SHOWNONE | DTS_LONGDATEFORMAT, 6060);
    EXPECT_EQ(Text(d), "2026年1月5日");
    // The first element is the lower limit and the second the upper one, with the flags in wParam
    // saying which of them are set.
    SYSTEMTIME range[2] = {Date(2026, 1, 5), Date(2126, 1, 5)};
    SendMessageA(d, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
    SYSTEMTIME early = Date(2025, 6, 1);
    SendMessageA(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&early));
    EXPECT_EQ(Get(d).wYear, 2026); // moved to the range's start
    SYSTEMTIME got[2];
    EXPECT_EQ(SendMessageA(d, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(got)), GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(got[1].wYear, 2126);
    SendMessageA(d, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>("yyyy-MM-dd HH:mm"));
    // The creation time of 09:30 is gone, since both the date that was sent and the start of the
    // range are at midnight.
    EXPECT_EQ(Text(d), "2026-01-05 00:00");
    // Accepted here because the picker was made with DTS_SHOWNONE; the first test expects the same
    // message to be refused without it.
    EXPECT_TRUE(SendMessageA(d, DTM_SETSYSTEMTIME, GDT_NONE, 0));
    LRESULT r = 0;
    Get(d, &r);
    EXPECT_EQ(r, GDT_NONE);
    EXPECT_EQ(Text(d), "");
}

} // namespace
