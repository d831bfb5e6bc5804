// Window hooks: the CBT hook chain (the one kind the programs set), called
// before a window is made, activated or given the focus.
#include "win/errors.h"
#include "win/unsupported.h"
#include "win/window.h"
#include "win/window_table.h"

#include <string>
#include <vector>

namespace wm::detail {
namespace {

// Keeps the installed hooks newest first and calls them as a chain. CallCbtHooks starts only the
// newest CBT hook; older ones run if that procedure passes the call on through CallNextHookEx with
// its own handle.
struct Hook {
    HHOOK handle;
    int type;
    HOOKPROC proc;
};

struct HookTable {
    std::vector<Hook> hooks; // newest first
    uintptr_t nextHook = 0x00A00000;
};

HookTable& H() {
    static HookTable* t = new HookTable; // lives as long as the process
    return *t;
}

} // namespace

// Returns 0 when no hook is set. SetFocus takes any other result as a refusal.
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
    for (const Hook& h : H().hooks) {
        if (h.type == WH_CBT) {
            return h.proc(code, wParam, lParam);
        }
    }
    return 0;
}

} // namespace wm::detail

using namespace wm::detail;

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD) {
    if (!lpfn || idHook != WH_CBT) {
        if (lpfn) {
            unsupported::Record("SetWindowsHookExA", "hook type " + std::to_string(idHook));
        }
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    const HHOOK h = reinterpret_cast<HHOOK>(H().nextHook);
    H().nextHook += 4;
    // Inserting at the front keeps the order that both CallCbtHooks and CallNextHookEx rely on.
    H().hooks.insert(H().hooks.begin(), Hook{h, idHook, lpfn});
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
    auto& v = H().hooks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->handle == hhk) {
            v.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    // Works on a copy, so a procedure that adds or removes hooks cannot disturb it. With hooks C,
    // B, A, passing B's handle calls A; A's handle, or an unknown one, gives 0.
    const std::vector<Hook> hooks = H().hooks;
    size_t i = 0;
    while (i < hooks.size() && hooks[i].handle != hhk) {
        ++i;
    }
    if (i == hooks.size()) {
        return 0;
    }
    const int type = hooks[i].type;
    for (++i; i < hooks.size(); ++i) {
        if (hooks[i].type == type) {
            return hooks[i].proc(nCode, wParam, lParam);
        }
    }
    return 0;
}
