// Messages: sending, the thread's queue, retrieval, dispatch, key translation,
// and the message pump that modal loops and the simulated host share.
//
// SendMessage calls the window procedure at once. PostMessage and
// PostThreadMessage append to the one queue. PeekMessage / GetMessage take, in
// this order: the oldest matching posted message; WM_QUIT (after PostQuitMessage,
// once no posted message is left); WM_TIMER of a due timer (see win/timers.h).
// A window filter matches the window and its children; (HWND)-1 matches thread
// messages only. Nothing ever blocks: GetMessage with nothing to take (after the
// idle hooks had their turn) returns FALSE with WM_NULL, so that a message loop
// ends instead of waiting for ever.
//
// TranslateMessage turns WM_KEYDOWN of a character key into WM_CHAR (WM_SYSKEYDOWN
// into WM_SYSCHAR) with the shift and control state of GetKeyState; the character
// message goes to the front of the queue, so it is the next one taken.
#pragma once

#include "win/types.h"

#include <cstdint>

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessageA(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
BOOL GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
LRESULT DispatchMessageA(const MSG* lpMsg);
BOOL TranslateMessage(const MSG* lpMsg);
void PostQuitMessage(int nExitCode);
LONG GetMessageTime();
DWORD GetMessagePos();
BOOL InSendMessage();
// TRUE when a message can be taken (the idle hooks run first when the queue is empty).
BOOL WaitMessage();
// Key state: the high bit is set while the key is down. Keys go down and up as
// their WM_KEYDOWN / WM_KEYUP messages are taken from the queue, or through
// wm::SetKeyDown.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);

inline LRESULT SendMessage(HWND h, UINT m, WPARAM w, LPARAM l) {
    return SendMessageA(h, m, w, l);
}
inline BOOL PostMessage(HWND h, UINT m, WPARAM w, LPARAM l) {
    return PostMessageA(h, m, w, l);
}
inline BOOL PostThreadMessage(DWORD t, UINT m, WPARAM w, LPARAM l) {
    return PostThreadMessageA(t, m, w, l);
}
inline BOOL PeekMessage(LPMSG m, HWND h, UINT a, UINT b, UINT r) {
    return PeekMessageA(m, h, a, b, r);
}
inline BOOL GetMessage(LPMSG m, HWND h, UINT a, UINT b) {
    return GetMessageA(m, h, a, b);
}
inline LRESULT DispatchMessage(const MSG* m) {
    return DispatchMessageA(m);
}

namespace wm {

// The filter the pump offers every message to before dispatching it; the class
// library installs one that runs the current application's PreTranslateMessage.
// A filter returning TRUE has handled the message. Returns the previous filter.
typedef BOOL (*MessageFilter)(MSG* msg);
MessageFilter SetMessageFilter(MessageFilter filter);
MessageFilter GetMessageFilter();

// One step of the message loop: takes the next message, offers it to the filter
// and, unless the filter handled it, translates and dispatches it. Returns false
// when there was nothing to take. A WM_QUIT is taken but not dispatched: it
// sets QuitRequested.
bool PumpOnce();
// The same with a filter of the caller's own in place of the installed one (a
// null filter: plain translate and dispatch). For loops that pre-translate
// themselves, such as a system message box.
typedef bool (*PumpFilter)(MSG* msg, void* context);
bool PumpOnce(PumpFilter filter, void* context);

// Idle hooks run when the queue has run dry. A hook returns true when it did
// something that may have made new work (posted a message, delivered an answer).
typedef bool (*IdleHook)(void* context);
int AddIdleHook(IdleHook hook, void* context);
void RemoveIdleHook(int cookie);
// Runs every idle hook once; true when any of them did something.
bool RunIdleHooks();

// Pumps until the queue is empty and no idle hook has anything left to do, or
// until a WM_QUIT was taken. Returns the number of messages taken. After `limit`
// messages it stops and reports a runaway loop (RunawayDetected).
int PumpUntilIdle(int limit = 100000);

// Lets `ms` of virtual time pass while pumping: the clock stops at every timer's
// due time on the way, so each firing is delivered at its own time (a 1000 ms
// timer fires five times in RunFor(5000)). Pumps until idle at the end.
void RunFor(int64_t ms);

size_t QueuedMessageCount();
bool QuitRequested(int* exitCode = nullptr);
void ClearQuit();

// Set when PumpUntilIdle hit its limit or SendMessage nested too deeply (the
// send is then refused with 0); a strict test fails on it.
bool RunawayDetected();
void ClearRunaway();

// Input as a user gives it: WM_KEYDOWN then WM_KEYUP posted to the window (the
// focus window when null); WM_CHAR posted directly.
void PostKey(HWND hWnd, UINT vk);
void PostChar(HWND hWnd, UINT ch);
// Holds a key down (or lets it go) for GetKeyState: VK_SHIFT, VK_CONTROL ...
void SetKeyDown(int vk, bool down);

// The depth of nested SendMessage calls right now.
int SendDepth();

} // namespace wm
