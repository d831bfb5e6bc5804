// What every posted message carries from the moment it is posted: the tick count
// and the cursor position. The clock and the cursor keep them here, so that the
// message queue reads them inline on every post; only the stand-in's own sources
// see them (hidden, reached directly rather than through the library's table of
// addresses).
#pragma once

#include "win/types.h"

#include <cstdint>

namespace wm::detail {

// Milliseconds since the clock was created (what GetTickCount reads).
__attribute__((visibility("hidden"))) extern uint64_t g_tickCount;
// Where the cursor is, in screen coordinates (what GetCursorPos reads).
__attribute__((visibility("hidden"))) extern POINT g_cursorPos;

} // namespace wm::detail
