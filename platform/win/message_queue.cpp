// The thread's message queue, sending, dispatch, key translation and the pump.
#include "win/message_queue.h"

#include "win/clock.h"
#include "win/cursor.h"
#include "win/errors.h"
#include "win/message_stamp.h"
#include "win/messages.h"
#include "win/timers.h"
#include "win/window_table.h"

#include <cstdio>
#include <vector>

namespace wm::detail {
namespace {

constexpr int kMaxSendDepth = 400;

struct IdleEntry {
    int cookie;
    IdleHook hook;
    void* context;
};

// A posted message is kept as the MSG it will be, with its gone mark in the room
// the MSG layout leaves after the message number, so that a slot is as small as
// the MSG itself.
struct Posted {
    HWND hwnd;
    UINT message;
    bool gone;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;

    void Set(const MSG& m) {
        hwnd = m.hwnd;
        message = m.message;
        gone = false;
        wParam = m.wParam;
        lParam = m.lParam;
        time = m.time;
        pt = m.pt;
    }
    void CopyTo(MSG* m) const {
        m->hwnd = hwnd;
        m->message = message;
        m->wParam = wParam;
        m->lParam = lParam;
        m->time = time;
        m->pt = pt;
    }
};
static_assert(sizeof(Posted) == sizeof(MSG));

// The posted messages, oldest first, in a ring of slots that grows by doubling and
// keeps its size, so that posting and taking allocate nothing once the queue has
// seen its largest burst. Every message has a number (its sequence number); the
// slot of number s is s modulo the ring's size, the front's number counts down
// when a character is put in front. A message taken from the middle is marked gone
// and dropped once it reaches the front, so that taking one never moves the
// others, and a filtered look-up can start where the previous one with the same
// filter found nothing.
class PostedRing {
public:
    size_t size() const { return static_cast<size_t>(m_tail - m_head); }
    bool empty() const { return m_tail == m_head; }
    uint64_t FrontSeq() const { return m_head; }
    uint64_t EndSeq() const { return m_tail; }
    Posted& At(uint64_t seq) { return m_slots[seq & m_mask]; }
    Posted& Front() { return At(m_head); }

    // A new slot at the back, for the caller to fill.
    Posted& PushBack() {
        if (size() == m_capacity) {
            Grow();
        }
        return At(m_tail++);
    }
    void PushFront(const MSG& m) {
        if (size() == m_capacity) {
            Grow();
        }
        --m_head;
        At(m_head).Set(m);
    }
    void PopFront() { ++m_head; }

private:
    void Grow() {
        const size_t n = m_slots.empty() ? 64 : m_slots.size() * 2;
        std::vector<Posted> bigger(n);
        const uint64_t mask = n - 1;
        for (uint64_t s = m_head; s != m_tail; ++s) {
            bigger[s & mask] = At(s);
        }
        m_slots.swap(bigger);
        m_mask = mask;
        m_capacity = n;
    }

    std::vector<Posted> m_slots; // a power of two in size (or none yet)
    uint64_t m_mask = 0;
    size_t m_capacity = 0;
    // Numbers start high, so that there is room to count down at the front.
    uint64_t m_head = uint64_t(1) << 62;
    uint64_t m_tail = uint64_t(1) << 62;
};

struct ScanMemo {
    bool valid = false;
    HWND filter = nullptr;
    UINT lo = 0, hi = 0;
    uint64_t seq = 0; // no message before this one matches the filter
};

struct Queue {
    PostedRing posted;
    size_t live = 0; // posted messages not gone
    ScanMemo memo;
    bool quitPosted = false;
    int quitCode = 0;
    bool quitTaken = false;
    int quitTakenCode = 0;
    MessageFilter filter = nullptr;
    std::vector<IdleEntry> idle;
    int nextIdleCookie = 1;
    int sendDepth = 0;
    bool runaway = false;
    LONG lastTime = 0;
    DWORD lastPos = 0;
    BYTE keys[256] = {};
};

// The one queue: built at compile time and never destroyed (it lives as long as
// the process, and code that runs at exit may still post), so that reaching it on
// every call costs no check whether it exists yet.
union QueueStorage {
    constexpr QueueStorage() : queue() {}
    ~QueueStorage() {}
    Queue queue;
};
constinit QueueStorage g_queue;

inline Queue& Q() {
    return g_queue.queue;
}

MSG MakeMsg(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = w;
    m.lParam = l;
    m.time = GetTickCount();
    GetCursorPos(&m.pt);
    return m;
}

bool InRange(UINT msg, UINT lo, UINT hi) {
    if (lo == 0 && hi == 0) {
        return true;
    }
    return msg >= lo && msg <= hi;
}

// Appends a message stamped with the time and cursor position of now.
void PushBack(Queue& q, HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    Posted& p = q.posted.PushBack();
    p.hwnd = hwnd;
    p.message = msg;
    p.gone = false;
    p.wParam = w;
    p.lParam = l;
    p.time = static_cast<DWORD>(g_tickCount);
    p.pt = g_cursorPos;
    ++q.live;
}

void PushFront(const MSG& m) {
    Queue& q = Q();
    q.posted.PushFront(m);
    ++q.live;
    q.memo.valid = false; // the new first message may match
}

void DropGoneFront(Queue& q) {
    while (!q.posted.empty() && q.posted.Front().gone) {
        q.posted.PopFront();
    }
}

void NoteTaken(Queue& q, const MSG& m) {
    q.lastTime = static_cast<LONG>(m.time);
    q.lastPos = static_cast<DWORD>(MAKELONG(m.pt.x, m.pt.y));
    switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m.wParam < 256) {
            q.keys[m.wParam] = 0x80;
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (m.wParam < 256) {
            q.keys[m.wParam] = 0;
        }
        break;
    default:
        break;
    }
}

void ReportRunaway(const char* what) {
    Queue& q = Q();
    if (!q.runaway) {
        std::fprintf(stderr, "window manager: %s\n", what);
    }
    q.runaway = true;
}

int CharForKey(UINT vk, bool shift, bool ctrl) {
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) {
            return static_cast<int>(vk - 'A' + 1);
        }
        return shift ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
    }
    if (ctrl) {
        return -1;
    }
    if (vk >= '0' && vk <= '9') {
        static const char shifted[] = ")!@#$%^&*(";
        return shift ? shifted[vk - '0'] : static_cast<int>(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        return static_cast<int>('0' + (vk - VK_NUMPAD0));
    }
    struct Pair {
        UINT vk;
        char plain;
        char shifted;
    };
    static const Pair table[] = {
        {VK_SPACE, ' ', ' '},     {VK_BACK, 8, 8},          {VK_TAB, 9, 9},
        {VK_RETURN, 13, 13},      {VK_ESCAPE, 27, 27},      {VK_MULTIPLY, '*', '*'},
        {VK_ADD, '+', '+'},       {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},
        {VK_DIVIDE, '/', '/'},    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},
        {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
        {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
        {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
    };
    for (const Pair& p : table) {
        if (p.vk == vk) {
            return shift ? p.shifted : p.plain;
        }
    }
    return -1;
}

bool DispatchOne(const MSG& m, PumpFilter filter, void* context, bool useInstalled) {
    Queue& q = Q();
    if (m.message == WM_QUIT) {
        q.quitTaken = true;
        q.quitTakenCode = static_cast<int>(m.wParam);
        return true;
    }
    MSG copy = m;
    bool handled = false;
    if (useInstalled) {
        handled = q.filter && q.filter(&copy);
    } else if (filter) {
        handled = filter(&copy, context);
    }
    if (!handled) {
        TranslateMessage(&copy);
        DispatchMessageA(&copy);
    }
    return true;
}

// A look-up with a filter, or with nothing posted: the posted messages after
// those that the same filter passed by before, then WM_QUIT, then a due timer.
// Kept out of line, so that the unfiltered look-up stays small.
[[gnu::noinline]] BOOL PeekFiltered(Queue& q, LPMSG lpMsg, HWND hWnd, UINT lo, UINT hi, bool remove) {
    uint64_t s = q.posted.FrontSeq();
    const uint64_t end = q.posted.EndSeq();
    ScanMemo& memo = q.memo;
    if (memo.valid && memo.filter == hWnd && memo.lo == lo && memo.hi == hi && memo.seq > s) {
        s = memo.seq;
    }
    for (; s != end; ++s) {
        const Posted& p = q.posted.At(s);
        if (!p.gone && MatchesFilter(hWnd, p.hwnd) && InRange(p.message, lo, hi)) {
            break;
        }
    }
    memo.valid = true;
    memo.filter = hWnd;
    memo.lo = lo;
    memo.hi = hi;
    memo.seq = s;
    if (s != end) {
        Posted& p = q.posted.At(s);
        MSG m;
        p.CopyTo(&m);
        *lpMsg = m;
        if (remove) {
            p.gone = true;
            --q.live;
            DropGoneFront(q);
            NoteTaken(q, m);
        }
        return TRUE;
    }
    if (q.quitPosted && InRange(WM_QUIT, lo, hi)) {
        *lpMsg = MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
        if (remove) {
            q.quitPosted = false;
        }
        return TRUE;
    }
    if (InRange(WM_TIMER, lo, hi)) {
        MSG m = MakeMsg(nullptr, WM_TIMER, 0, 0);
        if (TakePendingTimer(hWnd, remove, &m)) {
            *lpMsg = m;
            if (remove) {
                NoteTaken(q, m);
            }
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

namespace {

// Send to a window already looked up.
LRESULT SendTo(Window* w, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Queue& q = Q();
    if (q.sendDepth >= kMaxSendDepth) {
        ReportRunaway("messages nested too deeply; a send was refused");
        return 0;
    }
    WNDPROC proc = w->proc ? w->proc : DefWindowProcA;
    ++q.sendDepth;
    const LRESULT r = proc(hwnd, msg, wParam, lParam);
    --q.sendDepth;
    return r;
}

} // namespace

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FindAny(hwnd);
    if (!w) {
        return 0;
    }
    return SendTo(w, hwnd, msg, wParam, lParam);
}

void DropQueuedMessagesFor(HWND hwnd) {
    Queue& q = Q();
    for (uint64_t s = q.posted.FrontSeq(); s != q.posted.EndSeq(); ++s) {
        Posted& p = q.posted.At(s);
        if (!p.gone && p.hwnd == hwnd) {
            p.gone = true;
            --q.live;
        }
    }
    DropGoneFront(q);
}

void NoteWindowTreeChanged() {
    Q().memo.valid = false;
}

} // namespace wm::detail

using namespace wm::detail;

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!FindAnyOrFail(hWnd)) {
        return 0;
    }
    return Send(hWnd, Msg, wParam, lParam);
}

BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (hWnd && !FindAny(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    PushBack(Q(), hWnd, Msg, wParam, lParam);
    return TRUE;
}

BOOL PostThreadMessageA(DWORD, UINT Msg, WPARAM wParam, LPARAM lParam) {
    PushBack(Q(), nullptr, Msg, wParam, lParam);
    return TRUE;
}

BOOL PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Queue& q = Q();
    const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
    // The front is never gone, so an unfiltered look-up takes it at once.
    if (hWnd == nullptr && wMsgFilterMin == 0 && wMsgFilterMax == 0 && !q.posted.empty()) {
        MSG m;
        q.posted.Front().CopyTo(&m);
        *lpMsg = m;
        if (remove) {
            q.posted.PopFront();
            --q.live;
            DropGoneFront(q);
            NoteTaken(q, m);
        }
        return TRUE;
    }
    return PeekFiltered(q, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove);
}

BOOL GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    for (;;) {
        if (PeekMessageA(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) {
            return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        }
        if (!wm::RunIdleHooks()) {
            // Nothing can arrive any more: a real GetMessage would wait for
            // ever, so the loop ends instead (with WM_NULL, not WM_QUIT).
            *lpMsg = MakeMsg(nullptr, WM_NULL, 0, 0);
            SetLastError(ERROR_TIMEOUT);
            return FALSE;
        }
    }
}

LRESULT DispatchMessageA(const MSG* lpMsg) {
    if (!lpMsg) {
        return 0;
    }
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        if (!IsTimerProc(lpMsg->hwnd, lpMsg->wParam, lpMsg->lParam)) {
            return 0;
        }
        const TIMERPROC proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        return 0;
    }
    Window* w = lpMsg->hwnd ? FindAny(lpMsg->hwnd) : nullptr;
    if (!w) {
        return 0;
    }
    return SendTo(w, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

BOOL TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const int ch = CharForKey(static_cast<UINT>(lpMsg->wParam), shift, ctrl);
    if (ch < 0) {
        return FALSE;
    }
    MSG m = *lpMsg;
    m.message = lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    m.wParam = static_cast<WPARAM>(ch);
    PushFront(m);
    return TRUE;
}

void PostQuitMessage(int nExitCode) {
    Q().quitPosted = true;
    Q().quitCode = nExitCode;
}

LONG GetMessageTime() {
    return Q().lastTime;
}
DWORD GetMessagePos() {
    return Q().lastPos;
}
BOOL InSendMessage() {
    return FALSE;
}

BOOL WaitMessage() {
    MSG m;
    if (PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) {
        return TRUE;
    }
    wm::RunIdleHooks();
    return PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
}

SHORT GetKeyState(int nVirtKey) {
    if (nVirtKey < 0 || nVirtKey > 255) {
        return 0;
    }
    Queue& q = Q();
    bool down = (q.keys[nVirtKey] & 0x80) != 0;
    if (nVirtKey == VK_SHIFT) {
        down = down || (q.keys[VK_LSHIFT] & 0x80) || (q.keys[VK_RSHIFT] & 0x80);
    } else if (nVirtKey == VK_CONTROL) {
        down = down || (q.keys[VK_LCONTROL] & 0x80) || (q.keys[VK_RCONTROL] & 0x80);
    } else if (nVirtKey == VK_MENU) {
        down = down || (q.keys[VK_LMENU] & 0x80) || (q.keys[VK_RMENU] & 0x80);
    }
    return down ? static_cast<SHORT>(-32768) : 0;
}

SHORT GetAsyncKeyState(int vKey) {
    return GetKeyState(vKey);
}

namespace wm {

MessageFilter SetMessageFilter(MessageFilter filter) {
    MessageFilter old = Q().filter;
    Q().filter = filter;
    return old;
}

MessageFilter GetMessageFilter() {
    return Q().filter;
}

bool PumpOnce() {
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    return DispatchOne(m, nullptr, nullptr, true);
}

bool PumpOnce(PumpFilter filter, void* context) {
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    return DispatchOne(m, filter, context, false);
}

int AddIdleHook(IdleHook hook, void* context) {
    Queue& q = Q();
    const int cookie = q.nextIdleCookie++;
    q.idle.push_back({cookie, hook, context});
    return cookie;
}

void RemoveIdleHook(int cookie) {
    auto& v = Q().idle;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->cookie == cookie) {
            v.erase(it);
            return;
        }
    }
}

bool RunIdleHooks() {
    // Copy: a hook may add or remove hooks.
    const std::vector<IdleEntry> hooks = Q().idle;
    bool worked = false;
    for (const IdleEntry& e : hooks) {
        if (e.hook(e.context)) {
            worked = true;
        }
    }
    return worked;
}

int PumpUntilIdle(int limit) {
    int count = 0;
    Queue& q = Q();
    q.quitTaken = false;
    for (;;) {
        while (PumpOnce()) {
            ++count;
            if (q.quitTaken) {
                return count;
            }
            if (count >= limit) {
                ReportRunaway("the message loop did not run dry");
                return count;
            }
        }
        if (!RunIdleHooks()) {
            return count;
        }
    }
}

void RunFor(int64_t ms) {
    const int64_t end = static_cast<int64_t>(vclock::Ticks()) + (ms > 0 ? ms : 0);
    PumpUntilIdle();
    for (;;) {
        const int64_t now = static_cast<int64_t>(vclock::Ticks());
        const int64_t due = NextTimerDue();
        if (due < 0 || due > end || due <= now) {
            if (due >= 0 && due <= now && now < end) {
                // A timer due right now (set during the last pump): let 1 ms pass.
                vclock::Advance(1);
                PumpUntilIdle();
                continue;
            }
            if (end > now) {
                vclock::Advance(end - now);
            }
            PumpUntilIdle();
            return;
        }
        vclock::Advance(due - now);
        PumpUntilIdle();
    }
}

size_t QueuedMessageCount() {
    return Q().live;
}

bool QuitRequested(int* exitCode) {
    Queue& q = Q();
    if (exitCode && q.quitTaken) {
        *exitCode = q.quitTakenCode;
    }
    return q.quitTaken;
}

void ClearQuit() {
    Q().quitTaken = false;
    Q().quitPosted = false;
}

bool RunawayDetected() {
    return Q().runaway;
}
void ClearRunaway() {
    Q().runaway = false;
}

void PostKey(HWND hWnd, UINT vk) {
    HWND target = hWnd ? hWnd : GetFocus();
    const LPARAM down = 1;
    const LPARAM up = static_cast<LPARAM>(0xC0000001u);
    PostMessageA(target, WM_KEYDOWN, vk, down);
    PostMessageA(target, WM_KEYUP, vk, up);
}

void PostChar(HWND hWnd, UINT ch) {
    HWND target = hWnd ? hWnd : GetFocus();
    PostMessageA(target, WM_CHAR, ch, 1);
}

void SetKeyDown(int vk, bool down) {
    if (vk >= 0 && vk < 256) {
        Q().keys[vk] = down ? 0x80 : 0;
    }
}

int SendDepth() {
    return Q().sendDepth;
}

} // namespace wm
