/*
 * Shows a message box as a real dialog and records how it ended. MessageBoxA lays out a template
 * in memory from the text and the flags, disables the owner, and lets dlg::RunModalLoop turn
 * BoxPump until the dialog ends. BoxPump hands messages to BoxMessage, then lets the idle hooks
 * work, and takes a scripted answer when both have nothing left. BoxProc ends the dialog when a
 * button of the box is pressed. The dialog and the pump share one BoxContext on MessageBoxA's
 * stack, so the box has to be gone before that function returns.
 */
#include "win/msgbox.h"

#include "win/codepage.h"
#include "win/dialog.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/uidriver.h"
#include "win/window.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace msgbox {
namespace detail {
// Hands out the live queue, not a copy: BoxPump pops from it what QueueAnswer pushed.
std::deque<int>& Answers();
} // namespace detail
namespace {

struct State {
    RecordingSink<Box> boxes;
    std::deque<int> answers;
    RecordingSink<UINT> beeps;
};

// Built on first use, so a call from another file's static initialiser finds it ready.
State& S() {
    static State s;
    return s;
}

} // namespace

namespace detail {
std::deque<int>& Answers() {
    return S().answers;
}
} // namespace detail

RecordingSink<Box>& Boxes() {
    return S().boxes;
}
void QueueAnswer(int answer) {
    // Not tied to a particular box: when a button press closes a box first, the answer stays
    // queued for a later one.
    S().answers.push_back(answer);
}
size_t QueuedAnswers() {
    return S().answers.size();
}
void ClearAnswers() {
    S().answers.clear();
}
RecordingSink<UINT>& Beeps() {
    return S().beeps;
}

} // namespace msgbox

namespace {

struct ButtonDef {
    int id;
    const char* label;
};

// The order here is the order on screen and also what the default-button flags index. The default
// case covers MB_OK and unknown types, so the list is never empty, and MessageBoxA relies on that
// when it computes size() - 1.
std::vector<ButtonDef> ButtonsFor(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "确定"}, {IDCANCEL, "取消"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "中止(&A)"}, {IDRETRY, "重试(&R)"}, {IDIGNORE, "忽略(&I)"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}, {IDCANCEL, "取消"}};
    case MB_YESNO:
        return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "重试(&R)"}, {IDCANCEL, "取消"}};
    default:
        return {{IDOK, "确定"}};
    }
}

// The answer of a box nobody attends: what Escape or closing would give.
int CancelAnswer(UINT type) {
    // Each result is the ID of a button that ButtonsFor gives for the same type; a new type needs
    // a case in both.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

// Reached from the dialog through a window property that holds only its address.
struct BoxContext {
    std::string text;
    UINT flags = 0;
    std::vector<ButtonDef> buttons;
    int defaultId = IDOK;
    // Set by BoxPump when it ends the box with a queued answer; read after the loop to choose the
    // recorded source.
    bool scripted = false;
};

bool HasButton(const BoxContext* c, int id) {
    return std::any_of(c->buttons.begin(), c->buttons.end(), [id](const ButtonDef& b) { return b.id == id; });
}

INT_PTR CALLBACK BoxProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    // Null until WM_INITDIALOG has stored the property, so messages sent earlier in the creation
    // find no context.
    BoxContext* c = reinterpret_cast<BoxContext*>(GetPropA(h, "orv.msgbox.context"));
    switch (msg) {
    case WM_INITDIALOG: {
        c = reinterpret_cast<BoxContext*>(l);
        SetPropA(h, "orv.msgbox.context", c);
        // The property points into the context's own string, so the text must not change while the
        // box is up.
        SetPropA(h, "orv.msgbox.text", const_cast<char*>(c->text.c_str()));
        // The flags are the handle value itself, not a pointer to them; a reader casts back.
        SetPropA(h, "orv.msgbox.flags", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(c->flags)));
        SendMessageA(h, DM_SETDEFID, static_cast<WPARAM>(c->defaultId), 0);
        if (HWND def = GetDlgItem(h, c->defaultId)) {
            SetFocus(def);
        }
        // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
        // control, which need not be the default button.
        return FALSE;
    }
    case WM_COMMAND: {
        if (!c) {
            return FALSE;
        }
        const int id = LOWORD(w);
        // Escape and the close box arrive as IDCANCEL even when there is no Cancel button. An OK
        // box then answers IDOK; a yes/no or abort/retry/ignore box ignores it and stays up.
        if (id == IDCANCEL && !HasButton(c, IDCANCEL)) {
            if ((c->flags & MB_TYPEMASK) == MB_OK) {
                EndDialog(h, IDOK);
            }
            return TRUE;
        }
        if (HasButton(c, id)) {
            EndDialog(h, id);
        }
        return TRUE;
    }
    // The last message a window gets, so the properties stay readable through the rest of the
    // destruction.
    case WM_NCDESTROY:
        RemovePropA(h, "orv.msgbox.context");
        RemovePropA(h, "orv.msgbox.text");
        RemovePropA(h, "orv.msgbox.flags");
        return FALSE;
    default:
        return FALSE;
    }
}

struct PumpContext {
    HWND box;
    BoxContext* ctx;
};

// One message of the box's loop. As in Windows' own message-box loop, the box's own input (its
// buttons, Enter, Escape) is taken by the box itself and never offered to the installed filter (the
// class library's pre-translation, which for instance eats clicks while the host is busy): a box is
// answerable whatever the application's state. Messages of other windows pass the filter as in any
// dialog's loop.
bool BoxMessage(MSG* m, void* context) {
    // The context here is the box's handle, not the PumpContext that BoxPump itself receives.
    HWND box = static_cast<HWND>(context);
    const bool own = m->hwnd == box || IsChild(box, m->hwnd);
    if (!own) {
        // Looked up for each message, so a filter changed while the box is up takes effect at
        // once.
        if (wm::MessageFilter f = wm::GetMessageFilter()) {
            if (f(m)) {
                return true;
            }
        }
    }
    // False lets the pump translate and dispatch the message as usual.
    return IsDialogMessageA(box, m) != FALSE;
}

// The box's loop: its own pump, then the next scripted answer.
bool BoxPump(void* context) {
    PumpContext* p = static_cast<PumpContext*>(context);
    // The order matters: a scripted answer is used only when no message is waiting and no idle
    // hook did anything, so work already under way finishes before the box closes.
    if (wm::PumpOnce(&BoxMessage, p->box)) {
        return true;
    }
    if (wm::RunIdleHooks()) {
        return true;
    }
    auto& answers = msgbox::detail::Answers();
    if (!answers.empty()) {
        const int answer = answers.front();
        // Taken off before the dialog ends, so one answer serves one box.
        answers.pop_front();
        p->ctx->scripted = true;
        EndDialog(p->box, answer);
        return true;
    }
    return false;
}

// Text width in dialog units with the fixed font model (6 px an ASCII byte,
// 12 px a double-byte character; 6 px = 4 dialog units).
void MeasureText(const std::string& t, int& widthDlu, int& lines) {
    // Two ASCII letters and one double-byte character measure 4 + 4 + 8 = 16 units; "AB\nABC"
    // gives 2 lines and a width of 12.
    int widest = 0, cur = 0;
    lines = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\n') {
            ++lines;
            cur = 0;
            continue;
        }
        if (c == '\r') {
            continue;
        }
        if (GbkCharSize(t.data(), t.size(), i) == 2) {
            cur += 8;
            // Steps over the trail byte, which would otherwise be measured as a character of its
            // own.
            ++i;
        } else {
            cur += 4;
        }
        widest = std::max(widest, cur);
    }
    widthDlu = widest;
}

} // namespace

int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    BoxContext ctx;
    ctx.text = lpText ? lpText : "";
    ctx.flags = uType;
    ctx.buttons = ButtonsFor(uType);
    // The flag's number is an index: MB_DEFBUTTON3 gives 2, which a yes/no box with two buttons
    // clamps to 1, the No button.
    const size_t defIndex = std::min<size_t>((uType & MB_DEFMASK) >> 8, ctx.buttons.size() - 1);
    ctx.defaultId = ctx.buttons[defIndex].id;
    const std::string caption = lpCaption ? lpCaption : "错误";

    // The layout: the text on top, the buttons in a row below it, centred.
    int textW = 0, lines = 1;
    MeasureText(ctx.text, textW, lines);
    const int n = static_cast<int>(ctx.buttons.size());
    // Buttons are 50 wide with gaps of 6: three take 150 + 12 = 162.
    const int buttonsW = n * 50 + (n - 1) * 6;
    // Leaves 12 units on each side. A text of 100 over OK and Cancel (106) gives 130.
    const int width = std::min(std::max(textW, buttonsW) + 24, 600);
    const int textH = lines * 8;
    std::vector<DLGITEMDEF> items;
    items.push_back(LText(0xFFFF, ctx.text.c_str(), 12, 10, static_cast<short>(width - 24),
                          static_cast<short>(textH), SS_NOPREFIX, WS_GROUP));
    // With width 130 and a row of 106 the buttons start at 12 and 68.
    int x = (width - buttonsW) / 2;
    const int y = 10 + textH + 10;
    for (const ButtonDef& b : ctx.buttons) {
        items.push_back(PushButton(static_cast<UINT>(b.id), b.label, static_cast<short>(x),
                                   static_cast<short>(y), 50, 14,
                                   b.id == ctx.defaultId ? BS_DEFPUSHBUTTON : 0));
        x += 56;
    }
    DLGTEMPLATEDEF t{};
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.cx = static_cast<short>(width);
    t.cy = static_cast<short>(y + 14 + 8);
    t.caption = caption.c_str();
    // The template only points at the items and the caption, so the vector must be complete by
    // now: a later push_back could move its storage.
    t.items = items.data();
    t.itemCount = static_cast<UINT>(items.size());

    // Disabling works on the top-level window, so a box opened for a child control blocks the
    // whole window. A handle that is no window leaves the box without an owner.
    HWND owner = hWnd && IsWindow(hWnd) ? GetAncestor(hWnd, GA_ROOT) : nullptr;
    const HWND focusBefore = GetFocus();
    // An owner that was already disabled, for instance by an outer modal loop, is left for whoever
    // disabled it to enable again.
    const bool ownerEnabled = owner && IsWindowEnabled(owner);
    if (ownerEnabled) {
        EnableWindow(owner, FALSE);
    }
    // The sum still grows when a full sink drops its oldest record for each new one, while Count
    // alone would stand still.
    const size_t unattendedBefore = ui::UnattendedDialogs().Count() + ui::UnattendedDialogs().Dropped();
    // Remains the result when the dialog cannot be created.
    int answer = CancelAnswer(uType);
    HWND box = CreateDialogIndirectParamA(nullptr, &t, owner, &BoxProc, reinterpret_cast<LPARAM>(&ctx));
    bool unattended = false;
    if (box) {
        ShowWindow(box, SW_SHOWNORMAL);
        PumpContext pc{box, &ctx};
        answer = static_cast<int>(dlg::RunModalLoop(box, &BoxPump, &pc));
        unattended = ui::UnattendedDialogs().Count() + ui::UnattendedDialogs().Dropped() != unattendedBefore;
        if (unattended) {
            answer = CancelAnswer(uType);
        }
        if (IsWindow(box)) {
            DestroyWindow(box);
        }
    }
    if (ownerEnabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    // Comes after the owner is enabled, because a window inside a disabled parent cannot take the
    // focus. The old focus window may have been destroyed or hidden meanwhile.
    if (focusBefore && IsWindow(focusBefore) && IsWindowVisible(focusBefore)) {
        SetFocus(focusBefore);
    }
    msgbox::Box rec;
    rec.owner = hWnd;
    rec.text = ctx.text;
    rec.caption = caption;
    rec.flags = uType;
    rec.answer = answer;
    rec.source = unattended     ? msgbox::Box::Unattended
                 : ctx.scripted ? msgbox::Box::Scripted
                                : msgbox::Box::Driver;
    // Recorded last, so an observer runs with the box gone and the focus restored.
    msgbox::Boxes().Record(rec);
    return answer;
}

// The language is ignored: the button labels are fixed.
int MessageBoxExA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType, WORD) {
    return MessageBoxA(hWnd, lpText, lpCaption, uType);
}

BOOL MessageBeep(UINT uType) {
    msgbox::Beeps().Record(uType);
    return TRUE;
}
