// The UI driver: what "the user" does, for tests, scripts and the command-line
// host.
//
// Actions (Click, Type, Key, Select, Tick, Close, PickDate, Spin, ClickLink,
// Answer, Advance) post the input a user's action gives (mouse and keyboard
// messages, or the controls' private user messages of win/controls.h) to the
// window, so that it passes the message pump and PreTranslateMessage as real
// input does. Called from outside a driver, an action then pumps until the
// queue runs dry (modal loops that open on the way ask the driver); called by
// a driver, it leaves the pumping to the modal loop that asked. An action on a
// window a user cannot reach (hidden, disabled, gone) does nothing and
// answers false.
//
// The driver: when a modal loop (a modal dialog, a system message box) runs
// out of work while its dialog is still open, it asks the installed driver for
// the user's next action. The driver acts (with the actions below) and answers
// true, or answers false when it has nothing to do. With no driver, or one
// that answers false, the dialog ends with IDCANCEL (a message box with its
// cancel answer) and an unattended dialog is recorded, which a strict test
// fails on.
#pragma once

#include "win/recording_sink.h"
#include "win/types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// A modal loop that is waiting for the user.
struct ModalInfo {
    HWND dialog = nullptr;
    UINT templateId = 0; // the dialog's template (0 for a message box)
    std::string caption; // the dialog's title
    bool messageBox = false;
    std::string text; // a message box's text
    UINT flags = 0;   // a message box's MB_ flags
    int depth = 0;    // 1 for the outermost modal loop
};

// Returns true when it did something.
typedef std::function<bool(const ModalInfo&)> Driver;
// Installs a driver (empty: none); returns the previous one.
Driver SetDriver(Driver driver);
Driver GetDriver();

// Installs a driver for a scope and restores the previous one after.
class ScopedDriver {
public:
    explicit ScopedDriver(Driver driver) : m_previous(SetDriver(std::move(driver))) {}
    ~ScopedDriver() { SetDriver(std::move(m_previous)); }
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    Driver m_previous;
};

// A modal loop that nobody attended.
struct Unattended {
    UINT templateId = 0;
    std::string caption;
    bool messageBox = false;
    std::string text;
};
RecordingSink<Unattended>& UnattendedDialogs();

// The modal loops running now, outermost first, and the innermost one (its
// dialog null when none runs).
std::vector<ModalInfo> ModalStack();
ModalInfo TopModal();
int ModalDepth();
// Whether a driver is being asked right now.
bool InDriver();

// ---- Actions ----
// The control with that ID in a dialog (null when there is none).
HWND Item(HWND hDlg, int id);
// Presses and releases the left mouse button over the window's middle.
bool Click(HWND hWnd);
// Gives the focus to the control (selecting all of an edit's text when
// `replace`) and types the text, one WM_CHAR per byte.
bool Type(HWND hWnd, const char* text, bool replace = true);
// Presses a key (WM_KEYDOWN, WM_KEYUP) in the window, or in the focus window
// when null; with Shift and Control held when asked.
bool Key(HWND hWnd, UINT vk, bool shift = false, bool control = false);
// Chooses an item of a combo box or list box; a double click with `twice`.
bool Select(HWND hWnd, int index, bool twice = false);
// Clicks a check box or radio button unless it shows the state already.
bool Tick(HWND hWnd, bool checked = true);
// Closes a dialog from its system menu.
bool Close(HWND hDlg);
// Picks a date and time in a date-time picker (null: "no date").
bool PickDate(HWND hWnd, const SYSTEMTIME* st);
// Presses the up (or down) arrow of an up-down control.
bool Spin(HWND hWnd, bool up);
// Clicks the n-th link (from 0) of a rich edit.
bool ClickLink(HWND hWnd, int n);
// Presses a message box's (or any dialog's) button with that ID.
bool Answer(HWND hDlg, int id);
// Lets time pass, firing the timers on the way (wm::RunFor).
void Advance(int64_t ms);
// Pumps until the queue runs dry (nothing when a driver is being asked).
void Settle();

// ---- A scripted driver ----
// Steps run one per question of a modal loop, in order. Each step names the
// dialog it is for: a template ID, a message box (optionally one whose text
// holds some words), or any modal dialog. When the dialog asking is not the
// one the next step is for, the script answers false (so the dialog is
// recorded as unattended) and keeps the step.
class Script {
public:
    Script();

    // The following steps are for the dialog of this template.
    Script& On(UINT templateId);
    // The following steps are for a message box (whose text holds `contains`).
    Script& OnMessageBox(const char* contains = nullptr);
    // The following steps are for whatever modal dialog asks.
    Script& OnAny();

    Script& Type(int id, const char* text);
    Script& Click(int id);
    Script& Key(int id, UINT vk, bool shift = false); // id 0: the focus window
    Script& Select(int id, int index);
    Script& Tick(int id, bool checked = true);
    Script& Close();
    Script& Answer(int id);
    Script& Advance(int64_t ms);
    Script& PickDate(int id, const SYSTEMTIME& st);
    Script& Spin(int id, bool up);
    Script& Do(std::function<void(HWND hDlg)> action);

    // The driver to install; it shares the steps with this script object.
    Driver AsDriver();
    size_t Remaining() const;
    bool Done() const { return Remaining() == 0; }
    // How many times a dialog asked that the next step was not for.
    int Mismatches() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

namespace detail {
// Used by the modal loops.
void PushModal(const ModalInfo& info);
void PopModal();
// Asks the driver; false when there is none or it did nothing.
bool AskDriver();
void RecordUnattended(const ModalInfo& info);
} // namespace detail

} // namespace ui
