/*
 * Turns a user's actions into posted window messages and lets a driver answer modal loops that
 * wait for input. One static State holds the driver, the stack of running modal loops, the
 * unattended dialogs and a count of driver calls in progress. A loop is entered with PushModal,
 * asks through AskDriver and leaves with PopModal. While AskDriver runs, the count turns Settle
 * into a no-op, so posted input waits for the loop that asked. Script builds a driver from a queue
 * of steps and uses up one step per matching question.
 */
#include "win/uidriver.h"

#include "win/controls.h"
#include "win/dialog.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <cstring>

namespace ui {
namespace {

struct State {
    Driver driver;
    std::vector<ModalInfo> stack;
    RecordingSink<Unattended> unattended;
    // A count, not a flag: if a driver opens another modal loop, AskDriver nests, and the outer
    // call must still count after the inner one returns.
    int inDriver = 0;
    std::deque<SYSTEMTIME> times; // kept alive for posted ORVM_USERSETTIME messages
};

// Built on first use, so static objects in other source files may call in during their own
// construction.
State& S() {
    static State s;
    return s;
}

bool Reachable(HWND h) {
    return h && IsWindow(h) && IsWindowVisible(h) && IsWindowEnabled(h);
}

void Post(HWND h, UINT msg, WPARAM w, LPARAM l) {
    PostMessageA(h, msg, w, l);
}

// Key messages carry a repeat count of 1; a release also the transition bits.
LPARAM KeyData(bool up) {
    // The unsigned literal keeps the upper half of a 64-bit LPARAM zero instead of sign-extending
    // it.
    return up ? static_cast<LPARAM>(0xC0000001u) : 1;
}

// True tells the caller that input was posted, not that the control accepted it.
bool Finish(bool acted) {
    if (acted) {
        Settle();
    }
    return acted;
}

} // namespace

Driver SetDriver(Driver driver) {
    Driver old = std::move(S().driver);
    S().driver = std::move(driver);
    return old;
}

Driver GetDriver() {
    return S().driver;
}

RecordingSink<Unattended>& UnattendedDialogs() {
    return S().unattended;
}

std::vector<ModalInfo> ModalStack() {
    return S().stack;
}

ModalInfo TopModal() {
    return S().stack.empty() ? ModalInfo() : S().stack.back();
}

int ModalDepth() {
    return static_cast<int>(S().stack.size());
}

bool InDriver() {
    return S().inDriver > 0;
}

HWND Item(HWND hDlg, int id) {
    return IsWindow(hDlg) ? GetDlgItem(hDlg, id) : nullptr;
}

void Settle() {
    if (!InDriver()) {
        wm::PumpUntilIdle();
    }
}

bool Click(HWND h) {
    if (!Reachable(h)) {
        return false;
    }
    RECT r;
    GetClientRect(h, &r);
    // The client rectangle starts at 0,0, so half its far corner is the middle: 200 by 40 gives
    // 100,20.
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    Post(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Post(h, WM_LBUTTONUP, 0, at);
    return Finish(true);
}

bool Type(HWND h, const char* text, bool replace) {
    if (!Reachable(h)) {
        return false;
    }
    // Focus and selection are set by direct calls while the characters are posted, so the
    // selection is in place before the first one arrives. Empty text posts nothing and leaves the
    // old text selected.
    if (GetFocus() != h) {
        SetFocus(h);
    }
    if (replace) {
        const std::string kind = ctl::KindOf(h);
        if (kind == "combo") {
            // CB_SETEDITSEL packs start and end into one LPARAM, whereas EM_SETSEL takes them as
            // two parameters; 0 and -1 select everything in both.
            SendMessageA(h, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        } else if (kind == "edit" || kind == "richedit") {
            SendMessageA(h, EM_SETSEL, 0, -1);
        }
    }
    for (const char* p = text ? text : ""; *p; ++p) {
        // Without the cast a byte such as 0xE9 would be sign-extended where char is signed; with
        // it the message carries 233.
        Post(h, WM_CHAR, static_cast<unsigned char>(*p), 1);
    }
    return Finish(true);
}

bool Key(HWND h, UINT vk, bool shift, bool control) {
    if (!h) {
        h = GetFocus();
    }
    // The last resort is the innermost modal dialog, so a key still has a target when nothing has
    // the focus.
    if (!h && !S().stack.empty()) {
        h = S().stack.back().dialog;
    }
    // Unlike Reachable, this does not ask for a visible window.
    if (!h || !IsWindow(h) || !IsWindowEnabled(h)) {
        return false;
    }
    // The modifiers enclose the key: Shift down, Control down, key down and up, Control up, Shift
    // up.
    if (shift) {
        Post(h, WM_KEYDOWN, VK_SHIFT, KeyData(false));
    }
    if (control) {
        Post(h, WM_KEYDOWN, VK_CONTROL, KeyData(false));
    }
    Post(h, WM_KEYDOWN, vk, KeyData(false));
    Post(h, WM_KEYUP, vk, KeyData(true));
    if (control) {
        Post(h, WM_KEYUP, VK_CONTROL, KeyData(true));
    }
    if (shift) {
        Post(h, WM_KEYUP, VK_SHIFT, KeyData(true));
    }
    return Finish(true);
}

bool Select(HWND h, int index, bool twice) {
    if (!Reachable(h)) {
        return false;
    }
    const std::string kind = ctl::KindOf(h);
    if (kind != "combo" && kind != "droplist" && kind != "listbox") {
        return false;
    }
    if (GetFocus() != h) {
        SetFocus(h);
    }
    // The index is not checked against the item count here; it goes to the control as given.
    Post(h, ORVM_USERSELECT, static_cast<WPARAM>(index), twice ? 1 : 0);
    return Finish(true);
}

bool Tick(HWND h, bool checked) {
    if (!Reachable(h)) {
        return false;
    }
    // An indeterminate box counts as not checked, so asking for false leaves it alone and answers
    // true. The state is read at once: clicks still in the queue are not in it.
    const bool now = SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (now == checked) {
        return true;
    }
    return Click(h);
}

bool Close(HWND hDlg) {
    if (!hDlg || !IsWindow(hDlg)) {
        return false;
    }
    Post(hDlg, WM_SYSCOMMAND, SC_CLOSE, 0);
    return Finish(true);
}

bool PickDate(HWND h, const SYSTEMTIME* st) {
    if (!Reachable(h) || ctl::KindOf(h) != "datetime") {
        return false;
    }
    if (GetFocus() != h) {
        SetFocus(h);
    }
    LPARAM l = 0;
    if (st) {
        // The message carries only a pointer, so the value must outlive this call. Adding and
        // removing at a deque's ends leaves its other elements in place; each value stays valid
        // until 64 more have been picked.
        auto& times = S().times;
        times.push_back(*st);
        if (times.size() > 64) {
            times.pop_front();
        }
        l = reinterpret_cast<LPARAM>(&times.back());
    }
    Post(h, ORVM_USERSETTIME, 0, l);
    return Finish(true);
}

bool Spin(HWND h, bool up) {
    if (!Reachable(h) || ctl::KindOf(h) != "updown") {
        return false;
    }
    Post(h, ORVM_USERSPIN, up ? 1 : 0, 0);
    return Finish(true);
}

bool ClickLink(HWND h, int n) {
    if (!Reachable(h) || ctl::KindOf(h) != "richedit" || n < 0 ||
        static_cast<size_t>(n) >= ctl::RichEditLinks(h).size()) {
        return false;
    }
    Post(h, ORVM_USERCLICKLINK, static_cast<WPARAM>(n), 0);
    return Finish(true);
}

bool Answer(HWND hDlg, int id) {
    // A missing button gives a null window, which Click answers with false.
    return Click(Item(hDlg, id));
}

void Advance(int64_t ms) {
    // Does not go through Settle, so it runs the clock even while a driver is being asked.
    wm::RunFor(ms);
}

namespace detail {

void PushModal(const ModalInfo& info) {
    ModalInfo i = info;
    // The depth comes from the stack, whatever the caller put in: with two loops running, the new
    // one gets 3.
    i.depth = static_cast<int>(S().stack.size()) + 1;
    S().stack.push_back(i);
}

void PopModal() {
    if (!S().stack.empty()) {
        S().stack.pop_back();
    }
}

bool AskDriver() {
    State& s = S();
    if (!s.driver || s.stack.empty()) {
        return false;
    }
    // A copy: the driver may replace itself.
    Driver d = s.driver;
    // Copied as well, since a modal loop opened by the driver pushes onto the vector and may move
    // its elements.
    const ModalInfo info = s.stack.back();
    ++s.inDriver;
    const bool acted = d(info);
    --s.inDriver;
    return acted;
}

void RecordUnattended(const ModalInfo& info) {
    Unattended u;
    u.templateId = info.templateId;
    u.caption = info.caption;
    u.messageBox = info.messageBox;
    u.text = info.text;
    S().unattended.Record(u);
}

} // namespace detail

// ---- Script ----

struct Script::State {
    struct Step {
        enum Target { Template, MessageBox, Any } target = Any;
        UINT templateId = 0;
        std::string contains;
        std::function<void(HWND)> act;
    };
    std::deque<Step> steps;
    Step::Target target = Step::Any;
    UINT templateId = 0;
    std::string contains;
    int mismatches = 0;

    Script* owner = nullptr;

    // Stamps the step with the target in force now; a later On or OnMessageBox does not change
    // steps already added.
    void Add(std::function<void(HWND)> act) {
        Step s;
        s.target = target;
        s.templateId = templateId;
        s.contains = contains;
        s.act = std::move(act);
        steps.push_back(std::move(s));
    }

    bool Matches(const Step& s, const ModalInfo& info) const {
        switch (s.target) {
        case Step::Template:
            return !info.messageBox && info.templateId == s.templateId;
        case Step::MessageBox:
            // The search is a case-sensitive substring match; an empty string accepts any message
            // box.
            return info.messageBox && (s.contains.empty() || info.text.find(s.contains) != std::string::npos);
        default:
            return true;
        }
    }
};

Script::Script() : m_state(std::make_shared<State>()) {}

Script& Script::On(UINT templateId) {
    m_state->target = State::Step::Template;
    m_state->templateId = templateId;
    return *this;
}

Script& Script::OnMessageBox(const char* contains) {
    m_state->target = State::Step::MessageBox;
    m_state->contains = contains ? contains : "";
    return *this;
}

Script& Script::OnAny() {
    m_state->target = State::Step::Any;
    return *this;
}

Script& Script::Type(int id, const char* text) {
    // The step runs later, when the caller's text may be gone, so it keeps a copy.
    const std::string t = text ? text : "";
    m_state->Add([id, t](HWND d) { ui::Type(Item(d, id), t.c_str()); });
    return *this;
}

Script& Script::Click(int id) {
    m_state->Add([id](HWND d) { ui::Click(Item(d, id)); });
    return *this;
}

Script& Script::Key(int id, UINT vk, bool shift) {
    m_state->Add([id, vk, shift](HWND d) { ui::Key(id ? Item(d, id) : nullptr, vk, shift); });
    return *this;
}

Script& Script::Select(int id, int index) {
    m_state->Add([id, index](HWND d) { ui::Select(Item(d, id), index); });
    return *this;
}

Script& Script::Tick(int id, bool checked) {
    m_state->Add([id, checked](HWND d) { ui::Tick(Item(d, id), checked); });
    return *this;
}

Script& Script::Close() {
    m_state->Add([](HWND d) { ui::Close(d); });
    return *this;
}

Script& Script::Answer(int id) {
    m_state->Add([id](HWND d) { ui::Answer(d, id); });
    return *this;
}

Script& Script::Advance(int64_t ms) {
    m_state->Add([ms](HWND) { ui::Advance(ms); });
    return *this;
}

Script& Script::PickDate(int id, const SYSTEMTIME& st) {
    // The date is captured by value, and ui::PickDate copies it again for the posted message.
    m_state->Add([id, st](HWND d) { ui::PickDate(Item(d, id), &st); });
    return *this;
}

Script& Script::Spin(int id, bool up) {
    m_state->Add([id, up](HWND d) { ui::Spin(Item(d, id), up); });
    return *this;
}

Script& Script::Do(std::function<void(HWND)> action) {
    m_state->Add(std::move(action));
    return *this;
}

Driver Script::AsDriver() {
    // The lambda holds the shared state, not the Script, so an installed driver still works after
    // the Script is destroyed.
    std::shared_ptr<State> st = m_state;
    return [st](const ModalInfo& info) -> bool {
        if (st->steps.empty()) {
            return false;
        }
        if (!st->Matches(st->steps.front(), info)) {
            // Counts questions, not steps: the same waiting step is counted again each time
            // another dialog asks.
            ++st->mismatches;
            return false;
        }
        State::Step step = std::move(st->steps.front());
        // Removed before it runs, because the action may open a modal loop that asks this same
        // script and must find the next step.
        st->steps.pop_front();
        step.act(info.dialog);
        // The action's own result is not looked at: a step whose control could not be reached is
        // used up and counts as an answer.
        return true;
    };
}

size_t Script::Remaining() const {
    return m_state->steps.size();
}

int Script::Mismatches() const {
    return m_state->mismatches;
}

} // namespace ui
