// The virtual clock as people write and read it: the command-line host's
// `clock` and `wait`, and the test fixture's SetClock and Wait, share these,
// so that both take the same dates and refuse the same ones.
#pragma once

#include <cstdint>
#include <string>

namespace hostsim {

// "2026-01-05" or "20260105", a real date from 1601 to 9999.
bool ParseClockDate(const std::string& text, int* year, int* month, int* day);
// "09:30", "09:30:15" or "093015" ("" is midnight).
bool ParseClockTime(const std::string& text, int* hour, int* minute, int* second);
// Sets the clock; false (and the clock untouched) for a date or time the
// parsers refuse.
bool SetClockText(const std::string& date, const std::string& time);
// True when letting ms pass keeps the clock within 9999-12-31 23:59:59.999.
bool CanPassTime(int64_t ms);
// "2026-01-05 09:30:00 Monday".
std::string ClockText();

} // namespace hostsim
