// The window table: creation, data, text, relations, visibility, focus and destruction.
#include "window_log.h"

#include "win/unsupported.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using testwin::Log;
using testwin::Make;
using testwin::MessagesOf;

namespace {

// Drives the window manager through Win32 calls and checks both the return values and the messages
// its windows received. Most windows come from testwin::Make, whose procedure appends each message
// to the shared Log, runs the reaction installed for that window if there is one, and otherwise
// falls through to DefWindowProcA. Tests usually clear Log once their setup is done, so that
// MessagesOf, Sequence, Count and Last see just the step under test. Classes, focus, hooks and Log
// outlive a single test, so tests destroy their top-level windows at the end, which takes children
// and owned windows along.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST(WindowManager, CreationSendsTheWin32SequenceAndStoresTheText) {
    HWND top = Make(WS_POPUP, nullptr, 10, 10, 300, 200, 0, "top");
    Log().clear();
    HWND child = Make(kChild, top, 5, 5, 50, 20, 7, "child");
    ASSERT_NE(child, nullptr);
    // The comparison is exact, so an extra message fails the test just as a missing or reordered
    // one does.
    const std::vector<UINT> expected = {
        WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED};
    EXPECT_EQ(MessagesOf(child), expected);
    // The parent hears of its new child last.
    const testwin::Logged* note = testwin::Last(top, WM_PARENTNOTIFY);
    // Asserted because the pointer is read next. It points into the Log vector, so it must be used
    // before a further message is logged and may move the storage.
    ASSERT_NE(note, nullptr);
    // The low word carries the event and the high word the child's id, so id 7 gives 0x00070000 +
    // WM_CREATE.
    EXPECT_EQ(LOWORD(note->wParam), WM_CREATE);
    EXPECT_EQ(HIWORD(note->wParam), 7);
    EXPECT_EQ(reinterpret_cast<HWND>(note->lParam), child);

    char buf[16];
    EXPECT_EQ(GetWindowTextA(child, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "child");
    EXPECT_EQ(wm::ClassNameOf(child), "TestLogWindow");
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    DestroyWindow(top);
}

TEST(WindowManager, WindowIsNotVisibleDuringCreateAndSizeIsTheClientSize) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 400, 300);
    // Starts as true so that the check below also fails if the procedure never gets WM_CREATE.
    bool visibleInCreate = true;
    LPARAM sizeParam = 0;
    // A window procedure that looks at its state while it is being created.
    struct Probe {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            // lpCreateParams is the last argument of CreateWindowExA, here the address of
            // visibleInCreate.
            if (m == WM_CREATE) {
                *static_cast<bool*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams) =
                    IsWindowVisible(h) != 0;
            }
            if (m == WM_SIZE) {
                // A static procedure cannot reach the test's locals, so the size travels through
                // the window's user data; the last WM_SIZE wins.
                SetWindowLongPtrA(h, GWLP_USERDATA, l);
            }
            return DefWindowProcA(h, m, w, l);
        }
    };
    WNDCLASSA wc{};
    wc.lpfnWndProc = Probe::Proc;
    wc.lpszClassName = "ProbeCreate";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // The class was registered as "ProbeCreate"; the lower-case name here relies on lookup
    // ignoring case. The parent is visible, which the later IsWindowVisible check needs.
    HWND h = CreateWindowExA(WS_EX_CLIENTEDGE, "probecreate", "", kChild | WS_BORDER, 0, 0, 100, 60, parent,
                             nullptr, nullptr, &visibleInCreate);
    ASSERT_NE(h, nullptr);
    sizeParam = GetWindowLongPtrA(h, GWLP_USERDATA);
    EXPECT_FALSE(visibleInCreate);
    EXPECT_TRUE(IsWindowVisible(h));
    // WS_BORDER 1 + client edge 2 on each side.
    EXPECT_EQ(LOWORD(sizeParam), 94);
    EXPECT_EQ(HIWORD(sizeParam), 54);
    DestroyWindow(parent);
}

TEST(WindowManager, CreationFailsForUnknownClassMissingParentOrRefusingProcedure) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(Make(WS_CHILD, nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(Make(WS_CHILD, reinterpret_cast<HWND>(0x7777), 0, 0, 1, 1), nullptr);

    HWND top = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // Taken after top exists, so the baseline includes it and any difference comes from the
    // refused window.
    const size_t before = wm::WindowCount();
    // WM_CREATE answering -1 refuses the window; it is destroyed again.
    struct Refuse {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            // WM_NCCREATE still gets the default answer, so the window already exists when it is
            // refused and creation has to be undone.
            return m == WM_CREATE ? -1 : DefWindowProcA(h, m, w, l);
        }
    };
    WNDCLASSA wc{};
    wc.lpfnWndProc = Refuse::Proc;
    wc.lpszClassName = "RefuseCreate";
    RegisterClassA(&wc);
    EXPECT_EQ(CreateWindowExA(0, "RefuseCreate", "", kChild, 0, 0, 5, 5, top, nullptr, nullptr, nullptr),
              nullptr);
    // The null result alone would not reveal a window left behind in the table.
    EXPECT_EQ(wm::WindowCount(), before);
    DestroyWindow(top);
}

TEST(WindowManager, ClassesByNameIgnoringCaseAndByAtom) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "#40123";
    const ATOM atom = RegisterClassA(&wc);
    // A name made of "#" and decimal digits denotes an integer atom, so the atom is the number
    // itself instead of a newly allocated one.
    EXPECT_EQ(atom, 40123);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "a second registration fails";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    HWND h =
        CreateWindowExA(0, MAKEINTATOM(40123), "x", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    char name[32];
    EXPECT_EQ(GetClassNameA(h, name, sizeof name), 6);
    EXPECT_STREQ(name, "#40123");
    WNDCLASSA info{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "#40123", &info));
    // The same call succeeds once the window is gone, which also removes the class for later
    // registrations.
    EXPECT_FALSE(UnregisterClassA("#40123", nullptr)) << "a class with windows stays";
    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassA("#40123", nullptr));
}

TEST(WindowManager, WindowLongsStylesAndExtraBytes) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 100, 100);
    HWND h = Make(kChild | WS_TABSTOP, top, 0, 0, 10, 10, 1234);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)), kChild | WS_TABSTOP);
    EXPECT_EQ(GetWindowLongA(h, GWL_ID), 1234);
    EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrA(h, GWLP_HWNDPARENT)), top);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)), testwin::LoggingProc);

    Log().clear();
    // The call returns the old style and replaces the whole value, so WS_TABSTOP is dropped as
    // WS_DISABLED comes in.
    EXPECT_EQ(static_cast<DWORD>(SetWindowLongA(h, GWL_STYLE, static_cast<LONG>(kChild | WS_DISABLED))),
              kChild | WS_TABSTOP);
    EXPECT_EQ(MessagesOf(h), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    // The enabled state follows the WS_DISABLED style bit; the exact list above shows that no
    // WM_ENABLE goes out on this path.
    EXPECT_FALSE(IsWindowEnabled(h));

    EXPECT_EQ(SetWindowLongPtrA(h, GWLP_USERDATA, 42), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 42);
    // The class gives 16 extra bytes.
    EXPECT_EQ(SetWindowLongPtrA(h, 8, 0x1122334455667788LL), 0);
    // Offset 8 covers bytes 8 to 15, the last place where an 8-byte value fits in the 16 extra
    // bytes.
    EXPECT_EQ(GetWindowLongPtrA(h, 8), 0x1122334455667788LL);
    // Zero is also a legitimate stored value, so the error is reset first to tell a failed read
    // from a stored 0.
    SetLastError(0);
    // An 8-byte read at offset 9 would reach byte 16, one beyond the last byte.
    EXPECT_EQ(GetWindowLongPtrA(h, 9), 0) << "past the extra bytes";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    DestroyWindow(top);
}

TEST(WindowManager, WindowTextIsCutWholeAndTerminated) {
    // The expected lengths count GBK bytes: 2 letters + 2 characters * 2 bytes = 6.
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10, 0, "ab提示");
    char buf[8];
    // The filler makes a missing terminator show up in the string comparisons.
    std::memset(buf, 'x', sizeof buf);
    // "ab" + one GBK character = 4 bytes fit in 5; the second character does not.
    EXPECT_EQ(GetWindowTextA(h, buf, 5), 4);
    EXPECT_EQ(std::string(buf), std::string("ab提"));
    // A cut between lead and trail byte drops the whole character.
    EXPECT_EQ(GetWindowTextA(h, buf, 4), 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(GetWindowTextA(h, buf, 0), 0);
    EXPECT_EQ(buf[0], 'a') << "a zero-sized buffer is left alone";
    EXPECT_EQ(GetWindowTextLengthA(h), 6);
    EXPECT_TRUE(SetWindowTextA(h, nullptr));
    EXPECT_EQ(GetWindowTextLengthA(h), 0);
    DestroyWindow(h);
    // Although the handle is dead, the call still empties the buffer, which held "ab" until now.
    EXPECT_EQ(GetWindowTextA(h, buf, sizeof buf), 0);
    EXPECT_EQ(buf[0], '\0');
}

TEST(WindowManager, RelationsParentOwnerChildrenAndFind) {
    HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, 500, 400, 0, "主窗口");
    HWND a = Make(kChild, main, 0, 0, 10, 10, 100);
    HWND b = Make(kChild, main, 0, 0, 10, 10, 200);
    HWND inner = Make(kChild, a, 0, 0, 5, 5, 300);
    // Inner is passed as the parent, but for a popup this names an owner, which is resolved
    // upwards from inner through a to main.
    HWND popup = Make(WS_POPUP, inner, 0, 0, 50, 50, 0, "提示");

    EXPECT_EQ(GetParent(a), main);
    EXPECT_EQ(GetParent(main), nullptr) << "an overlapped window has no parent";
    EXPECT_EQ(GetParent(popup), main) << "a popup's parent is its owner, always a top-level window";
    EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
    EXPECT_EQ(GetAncestor(inner, GA_ROOT), main);
    EXPECT_TRUE(IsChild(main, inner));
    // Ownership does not count as being a child, even though GetParent reports main for the popup.
    EXPECT_FALSE(IsChild(main, popup));
    // Children in creation order: the first one created is the first in Z order.
    EXPECT_EQ(GetWindow(main, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
    EXPECT_EQ(GetDlgItem(main, 200), b);
    EXPECT_EQ(GetDlgItem(main, 300), nullptr) << "only direct children";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONTROL_ID_NOT_FOUND));

    EXPECT_EQ(FindWindowA(nullptr, "提示"), popup);
    EXPECT_EQ(FindWindowA("testlogwindow", "主窗口"), main);
    EXPECT_EQ(FindWindowA("#32770", "提示"), nullptr);
    EXPECT_EQ(FindWindowA(nullptr, "child"), nullptr);

    // SetParent returns the previous parent. The tree is now main > a > inner > b.
    EXPECT_EQ(SetParent(b, inner), main);
    EXPECT_EQ(GetParent(b), inner);
    // Inner lies below a, so accepting the move would close a cycle in the tree.
    EXPECT_EQ(SetParent(a, inner), nullptr) << "a window cannot go under its own child";
    DestroyWindow(main);
}

TEST(WindowManager, VisibleOnlyWhenEveryParentIs) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 100, 100);
    HWND mid = Make(kChild, top, 0, 0, 50, 50);
    HWND leaf = Make(kChild, mid, 0, 0, 10, 10);
    EXPECT_FALSE(IsWindowVisible(leaf));
    // The window's own style bit stays set while a hidden ancestor makes it invisible.
    EXPECT_TRUE(GetWindowLongA(leaf, GWL_STYLE) & WS_VISIBLE);
    // ShowWindow reports whether the window was visible before the call, not whether the call
    // succeeded.
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(leaf));
    EXPECT_TRUE(ShowWindow(mid, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(leaf));
    EXPECT_TRUE(IsWindowVisible(top));

    // Showing a shown window sends nothing.
    Log().clear();
    EXPECT_TRUE(ShowWindow(top, SW_SHOWNORMAL));
    EXPECT_EQ(testwin::Count(top, WM_SHOWWINDOW), 0);
    ShowWindow(mid, SW_SHOW);
    // Asserted because the pointer from Last is dereferenced next.
    ASSERT_EQ(testwin::Count(mid, WM_SHOWWINDOW), 1);
    EXPECT_EQ(testwin::Last(mid, WM_SHOWWINDOW)->wParam, static_cast<WPARAM>(TRUE));
    DestroyWindow(top);
}

TEST(WindowManager, EnableWindowReportsThePreviousStateAndSendsWmEnableOnChange) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 100, 100);
    HWND h = Make(kChild, top, 0, 0, 10, 10);
    Log().clear();
    // The result is nonzero if the window was disabled before the call, so the first call gives
    // zero.
    EXPECT_FALSE(EnableWindow(h, FALSE)) << "was enabled";
    EXPECT_TRUE(EnableWindow(h, FALSE)) << "was disabled";
    EXPECT_FALSE(IsWindowEnabled(h));
    // Two calls have been made, but the second changed nothing and sent no message.
    EXPECT_EQ(testwin::Count(h, WM_ENABLE), 1);
    EXPECT_TRUE(EnableWindow(h, TRUE));
    EXPECT_TRUE(IsWindowEnabled(h));
    EXPECT_EQ(testwin::Count(h, WM_ENABLE), 2);
    DestroyWindow(top);
}

TEST(WindowManager, FocusMessagesAndWhereTheFocusGoes) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 100, 100);
    HWND a = Make(kChild, top, 0, 0, 10, 10);
    HWND b = Make(kChild, top, 0, 0, 10, 10);
    // Gives the focus a holder before the log is cleared, so that the next move has a window to
    // take it from.
    SetFocus(a);
    ASSERT_EQ(GetFocus(), a);
    Log().clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(testwin::Sequence({WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<std::pair<HWND, UINT>>{{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}));
    // Each message names the other window: the loser learns who gains the focus, the gainer who
    // lost it.
    EXPECT_EQ(reinterpret_cast<HWND>(testwin::Last(a, WM_KILLFOCUS)->wParam), b);
    EXPECT_EQ(reinterpret_cast<HWND>(testwin::Last(b, WM_SETFOCUS)->wParam), a);

    // Disabling keeps the focus; hiding hands it to the parent; destroying too.
    EnableWindow(b, FALSE);
    EXPECT_EQ(GetFocus(), b);
    // Enabled again so that hiding is the sole reason for the focus to leave b.
    EnableWindow(b, TRUE);
    ShowWindow(b, SW_HIDE);
    EXPECT_EQ(GetFocus(), top);
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), top);
    EXPECT_EQ(GetActiveWindow(), top);
    DestroyWindow(top);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST(WindowManager, DestructionOrderChildrenAndOwnedWindowsThenInvalidHandles) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 100, 100);
    HWND c1 = Make(kChild, top, 0, 0, 10, 10);
    HWND g1 = Make(kChild, c1, 0, 0, 5, 5);
    HWND c2 = Make(kChild, top, 0, 0, 10, 10);
    HWND owned = Make(WS_POPUP, top, 0, 0, 10, 10);
    // This message and the timer on g1 are left pending on purpose; the end of the test checks
    // that destruction removes both.
    PostMessageA(c2, WM_USER + 1, 0, 0);
    SetTimer(g1, 1, 100, nullptr);
    Log().clear();

    bool childrenAliveInParentDestroy = false;
    // The reaction captures locals by reference. LoggingProc erases it at WM_NCDESTROY, before
    // those locals go out of scope. Returning false keeps the default handling.
    testwin::Reactions()[top] = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_DESTROY) {
            childrenAliveInParentDestroy = IsWindow(c1) && IsWindow(g1) && IsWindow(c2);
        }
        return false;
    };
    EXPECT_TRUE(DestroyWindow(top));
    // The owned window goes completely first. WM_DESTROY then runs from parent to child while the
    // whole tree is alive, and WM_NCDESTROY from child to parent, so g1 ends before c1 and top
    // ends last.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY},  {c1, WM_DESTROY},
        {g1, WM_DESTROY},    {c2, WM_DESTROY},      {g1, WM_NCDESTROY}, {c1, WM_NCDESTROY},
        {c2, WM_NCDESTROY},  {top, WM_NCDESTROY},
    };
    EXPECT_EQ(testwin::Sequence({WM_DESTROY, WM_NCDESTROY}), expected);
    EXPECT_TRUE(childrenAliveInParentDestroy);
    for (HWND h : {top, c1, g1, c2, owned}) {
        EXPECT_FALSE(IsWindow(h));
        EXPECT_FALSE(SetWindowTextA(h, "x"));
        EXPECT_EQ(GetParent(h), nullptr);
    }
    EXPECT_FALSE(DestroyWindow(top)) << "a destroyed handle stays invalid";
    EXPECT_FALSE(wm::HasTimer(g1, 1));
    EXPECT_EQ(wm::QueuedMessageCount(), 0u) << "messages queued for the windows are dropped";
}

TEST(WindowManager, DestroyingDuringWmDestroyAndCloseMessage) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 100, 100);
    HWND child = Make(kChild, top, 0, 0, 10, 10);
    testwin::Reactions()[top] = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_DESTROY) {
            EXPECT_FALSE(DestroyWindow(h)) << "a window being destroyed is not destroyed twice";
            // The child goes before the outer destruction reaches it, so that walk must cope with
            // a child that has vanished.
            DestroyWindow(child);
        }
        return false;
    };
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_FALSE(IsWindow(child));
    // A second WM_NCDESTROY would mean that the outer call destroyed the child again.
    EXPECT_EQ(testwin::Count(child, WM_NCDESTROY), 1);

    HWND w = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    SendMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(w)) << "the default answer to WM_CLOSE destroys";
}

TEST(WindowManager, CbtHookSeesCreationBeforeWmNcCreateAndCanRefuse) {
    // These are static because a member function of a local class cannot use the enclosing
    // function's automatic variables.
    static HWND seen = nullptr;
    static bool refuse = false;
    static size_t logSizeAtHook = 0;
    struct Hook {
        static LRESULT CALLBACK Proc(int code, WPARAM w, LPARAM l) {
            if (code == HCBT_CREATEWND) {
                seen = reinterpret_cast<HWND>(w);
                logSizeAtHook = Log().size();
                EXPECT_TRUE(IsWindow(seen));
                // A nonzero answer to HCBT_CREATEWND refuses the window.
                return refuse ? 1 : 0;
            }
            return 0;
        }
    };
    HHOOK hook = SetWindowsHookExA(WH_CBT, Hook::Proc, nullptr, 0);
    ASSERT_NE(hook, nullptr);
    Log().clear();
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    EXPECT_EQ(seen, h);
    EXPECT_EQ(logSizeAtHook, 0u) << "nothing was sent before the hook ran";
    refuse = true;
    EXPECT_EQ(Make(WS_POPUP, nullptr, 0, 0, 10, 10), nullptr);
    // The hook stored the refused window's handle, which was valid while the hook ran and must be
    // dead after the refusal.
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_TRUE(UnhookWindowsHookEx(hook));
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
    DestroyWindow(h);
    // Emptied so that the count below covers just the next call.
    unsupported::Calls().Clear();
    EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, Hook::Proc, nullptr, 0), nullptr)
        << "only WH_CBT is carried out";
    ASSERT_EQ(unsupported::Calls().Count(), 1u) << "and the others are recorded as unsupported";
    EXPECT_EQ(unsupported::Describe(unsupported::Calls().Last()), "SetWindowsHookExA (hook type 3)");
    unsupported::Calls().Clear();
}

TEST(WindowManager, PropertiesAndWindowObjectSlot) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    int marker = 0;
    EXPECT_TRUE(SetPropA(h, "Key", &marker));
    // Property names match regardless of case: "Key", "KEY" and "key" reach the same entry.
    EXPECT_EQ(GetPropA(h, "KEY"), &marker);
    EXPECT_EQ(RemovePropA(h, "key"), &marker);
    EXPECT_EQ(GetPropA(h, "Key"), nullptr);
    wm::SetWindowObject(h, &marker);
    EXPECT_EQ(wm::GetWindowObject(h), &marker);
    DestroyWindow(h);
    // Destruction clears the slot, so a stale handle no longer leads to the object.
    EXPECT_EQ(wm::GetWindowObject(h), nullptr);
}

} // namespace
