// Window classes: registration, the class data and extra bytes, and the
// names (case-insensitive, "#NNNNN" for an atom) that windows are made from.
#include "win/errors.h"
#include "win/window.h"
#include "win/window_table.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace wm::detail {
namespace {

// Keeps one list of window classes for the whole process and answers the Win32 class calls from
// it. A name first goes through ClassKey, which turns an atom into "#n" text, and FindClass then
// scans the list, so registering, querying and unregistering agree on what counts as the same
// class. RegisterClassA and GetClassInfoA convert to or from the extended structure and leave the
// work to the Ex calls. The class name and long-pointer calls start from a window and reach the
// class through its cls pointer.
struct ClassTable {
    // Entries are held by pointer, so the plain pointer that FindClass returns survives the vector
    // growing or shifting. It dies only when that class itself is erased.
    std::vector<std::unique_ptr<WindowClass>> list;
    ATOM nextAtom = 0xC000;
};

ClassTable& Classes() {
    static ClassTable* t = new ClassTable; // lives as long as the process
    return *t;
}

// A key of "#" plus decimal digits yields that number: "#123" gives 123. "#0", "#12a" and "#70000"
// do not qualify and, like ordinary names, take the next free number, starting at 0xC000. Each
// such call uses a number up, so call it once per registration.
ATOM AtomForName(const std::string& key) {
    if (key.size() > 1 && key[0] == '#') {
        unsigned long v = 0;
        bool digits = true;
        for (size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9') {
                digits = false;
                break;
            }
            v = v * 10 + static_cast<unsigned long>(key[i] - '0');
            // Testing inside the loop stops at the first value above 16 bits, so a long run of
            // digits cannot overflow v.
            if (v > 0xFFFF) {
                digits = false;
                break;
            }
        }
        if (digits && v != 0) {
            return static_cast<ATOM>(v);
        }
    }
    return Classes().nextAtom++;
}

} // namespace

// Lengths are compared first, which also makes indexing both strings up to n valid. Only ASCII
// letters are folded, by adding 32 ('Q' is 81, 'q' is 113), so the result does not depend on the
// locale.
bool EqualNoCase(const std::string& a, const char* b) {
    const size_t n = std::strlen(b);
    if (a.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<unsigned char>(x + 32);
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<unsigned char>(y + 32);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// "#NNNNN" names carry their atom; MAKEINTATOM(n) names the class "#n".
std::string ClassKey(LPCSTR name) {
    // An atom arrives as a small integer in the pointer itself, so it must be formatted and never
    // dereferenced. The longest result, "#65535", fits the buffer easily.
    if (IS_INTRESOURCE(name)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%u", static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
        return buf;
    }
    return name;
}

// Returns a pointer still owned by the list, or nullptr without setting the last error; callers
// choose the error code. Null has to be turned away before ClassKey, which would treat it as an
// atom and produce "#0".
WindowClass* FindClass(LPCSTR name) {
    if (!name) {
        return nullptr;
    }
    const std::string key = ClassKey(name);
    for (auto& c : Classes().list) {
        if (EqualNoCase(c->name, key.c_str())) {
            return c.get();
        }
    }
    return nullptr;
}

} // namespace wm::detail

using namespace wm::detail;

// Checks the structure, refuses a name already in the list, then copies the fields into a new
// entry. Returns the atom, or 0 with the last error set. The menu name is not kept.
ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The comparison ignores case, so "Edit" and "EDIT" collide. It runs before AtomForName so
    // that a refused registration does not use up an atom.
    if (FindClass(wc->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto c = std::make_unique<WindowClass>();
    c->name = ClassKey(wc->lpszClassName);
    c->atom = AtomForName(c->name);
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->clsExtra = wc->cbClsExtra;
    c->wndExtra = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->iconSmall = wc->hIconSm;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    // The class extra bytes start as zeros. The cast to size_t relies on the check above that
    // rejects negative counts.
    c->classExtra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
    // Read the atom now, because c is empty once it has been moved into the list.
    const ATOM atom = c->atom;
    Classes().list.push_back(std::move(c));
    return atom;
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Zero initialisation leaves hIconSm null, since the older structure has no small icon to
    // copy. Name and procedure are checked by RegisterClassExA.
    WNDCLASSEXA ex{};
    ex.cbSize = sizeof ex;
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return RegisterClassExA(&ex);
}

// The instance handle plays no part in the lookup; a class is found by name or atom alone.
BOOL UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
    WindowClass* c = FindClass(lpClassName);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class still counted as in use must stay, since windows reach it through their cls pointer.
    if (c->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    auto& v = Classes().list;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == c) {
            // Erasing destroys the WindowClass, so c dangles from here on. The loop must stop too,
            // because erase invalidates the iterator.
            v.erase(it);
            break;
        }
    }
    return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR lpClassName, LPWNDCLASSEXA wc) {
    WindowClass* c = FindClass(lpClassName);
    if (!c || !wc) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    wc->cbSize = sizeof *wc;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->clsExtra;
    wc->cbWndExtra = c->wndExtra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = nullptr;
    // This points into the class entry's own string. The caller must not free it, and it stops
    // being valid once the class is unregistered.
    wc->lpszClassName = c->name.c_str();
    wc->hIconSm = c->iconSmall;
    // Success is reported as the atom, which is never given out as 0 for a "#n" name, rather than
    // as plain TRUE. Compare the result with zero, not with TRUE.
    return c->atom;
}

BOOL GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA wc) {
    // The lookup fills a local extended structure first, so wc is left untouched when the class is
    // not found.
    WNDCLASSEXA ex{};
    const BOOL ok = GetClassInfoExA(hInstance, lpClassName, &ex);
    if (!ok || !wc) {
        return FALSE;
    }
    wc->style = ex.style;
    wc->lpfnWndProc = ex.lpfnWndProc;
    wc->cbClsExtra = ex.cbClsExtra;
    wc->cbWndExtra = ex.cbWndExtra;
    wc->hInstance = ex.hInstance;
    wc->hIcon = ex.hIcon;
    wc->hCursor = ex.hCursor;
    wc->hbrBackground = ex.hbrBackground;
    wc->lpszMenuName = nullptr;
    wc->lpszClassName = ex.lpszClassName;
    return ok;
}

int GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    Window* w = FindAny(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0) {
        // Two failures share this branch: an unknown handle gives the handle error, while a known
        // window with a null buffer or a count below 1 gives the parameter error.
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A window without a class object reports "#32769", the documented Windows name for the
    // desktop's class.
    return CopyWindowText(w->cls ? w->cls->name : std::string("#32769"), lpClassName, nMaxCount);
}

// The named indexes are negative constants in Win32, so they cannot clash with offsets into the
// class extra bytes, which the default case handles. A result of 0 can be a real value as well as
// a failure.
ULONG_PTR GetClassLongPtrA(HWND hWnd, int nIndex) {
    Window* w = Find(hWnd);
    if (!w || !w->cls) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const WindowClass& c = *w->cls;
    switch (nIndex) {
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM:
        return reinterpret_cast<ULONG_PTR>(c.iconSmall);
    case GCLP_HMODULE:
        return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_STYLE:
        return c.style;
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(c.wndExtra);
    case GCL_CBCLSEXTRA:
        return static_cast<ULONG_PTR>(c.clsExtra);
    case GCW_ATOM:
        return c.atom;
    default: {
        ULONG_PTR v = 0;
        if (ReadExtraBytes(c.classExtra, nIndex, &v)) {
            return v;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    }
}

// Changes the class shared by its windows, not just the window passed in, which serves only to
// find it. Returns the previous value.
ULONG_PTR SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR v) {
    Window* w = Find(hWnd);
    if (!w || !w->cls) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    WindowClass& c = *w->cls;
    // The old value must be read before the switch overwrites it.
    const ULONG_PTR old = GetClassLongPtrA(hWnd, nIndex);
    switch (nIndex) {
    case GCLP_WNDPROC:
        c.proc = reinterpret_cast<WNDPROC>(v);
        break;
    case GCLP_HBRBACKGROUND:
        c.background = reinterpret_cast<HBRUSH>(v);
        break;
    case GCLP_HCURSOR:
        c.cursor = reinterpret_cast<HCURSOR>(v);
        break;
    case GCLP_HICON:
        c.icon = reinterpret_cast<HICON>(v);
        break;
    case GCLP_HICONSM:
        c.iconSmall = reinterpret_cast<HICON>(v);
        break;
    case GCL_STYLE:
        c.style = static_cast<UINT>(v);
        break;
    // Indexes without a case above, such as the atom and the extra byte counts, land here and are
    // treated as offsets into the class extra bytes. They fail with ERROR_INVALID_INDEX if the
    // exchange does.
    default: {
        ULONG_PTR replaced = 0;
        if (ExchangeExtraBytes(c.classExtra, nIndex, static_cast<ULONG_PTR>(v), &replaced)) {
            break;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    }
    return old;
}
