/*
 * Pins down the virtual clock behind the Windows time functions: calendar, tick count and
 * observers read one time that moves when a test moves it. Set places the local time, while
 * Advance and Sleep push it forward and then call the observers. An observer stays registered
 * until its cookie is given back, so each test removes its own.
 */
#include "win/clock.h"

#include <gtest/gtest.h>

namespace {

struct CalendarCase {
    int year, month, day;
    // Counts from 0 for Sunday, as SYSTEMTIME does.
    int dayOfWeek;
};

TEST(VirtualClock, CalendarRoundTripsAndDayOfWeek) {
    const CalendarCase cases[] = {
        {1601, 1, 1, 1},   {1970, 1, 1, 4}, {2000, 2, 29, 2},
        {2024, 12, 31, 2}, {2026, 1, 5, 1}, {2026, 12, 27, 0},
    };
    for (const auto& c : cases) {
        vclock::Set(c.year, c.month, c.day, 23, 59, 59, 999);
        SYSTEMTIME st{};
        GetLocalTime(&st);
        EXPECT_EQ(st.wYear, c.year);
        EXPECT_EQ(st.wMonth, c.month);
        EXPECT_EQ(st.wDay, c.day);
        EXPECT_EQ(st.wDayOfWeek, c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(st.wHour, 23);
        EXPECT_EQ(st.wMilliseconds, 999);
    }
}

TEST(VirtualClock, AdvanceCrossesMonthAndYearAndMovesTicks) {
    vclock::Set(2025, 12, 31, 23, 59, 59, 500);
    const DWORD t0 = GetTickCount();
    vclock::Advance(600);
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(st.wYear, 2026);
    // 59.500 seconds plus 600 ms is 60.100, which carries through to the new year and leaves 100
    // ms.
    EXPECT_EQ(st.wMonth, 1);
    EXPECT_EQ(st.wDay, 1);
    EXPECT_EQ(st.wSecond, 0);
    EXPECT_EQ(st.wMilliseconds, 100);
    EXPECT_EQ(GetTickCount() - t0, 600u);
    // System time is eight hours behind local time here, so midnight on 1 January is still 16:00
    // on 31 December.
    GetSystemTime(&st);
    EXPECT_EQ(st.wYear, 2025);
    EXPECT_EQ(st.wHour, 16);
}

TEST(VirtualClock, ObserversRunAfterEachAdvanceOnly) {
    int calls = 0;
    const int cookie = vclock::AddObserver([](void* c) { ++*static_cast<int*>(c); }, &calls);
    vclock::Advance(0);
    vclock::Advance(-5);
    EXPECT_EQ(calls, 0);
    vclock::Advance(1);
    vclock::Advance(1000);
    EXPECT_EQ(calls, 2);
    vclock::RemoveObserver(cookie);
    vclock::Advance(1);
    EXPECT_EQ(calls, 2);
}

// Sleep lets the virtual time pass at once, as Advance does, observers told; 0 passes none.
TEST(VirtualClock, SleepAdvancesWithoutWaiting) {
    int calls = 0;
    const int cookie = vclock::AddObserver([](void* c) { ++*static_cast<int*>(c); }, &calls);
    const DWORD t0 = GetTickCount();
    Sleep(10);
    EXPECT_EQ(GetTickCount() - t0, 10u);
    EXPECT_EQ(calls, 1);
    Sleep(0);
    EXPECT_EQ(GetTickCount() - t0, 10u);
    EXPECT_EQ(calls, 1);
    vclock::RemoveObserver(cookie);
}

} // namespace
