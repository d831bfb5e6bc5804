// The random-user soak: from a seed, thousands of user actions across every screen on the demo
// data (open and close entries, type, click, choose rows, answer boxes and dialogs, move the clock,
// log in and out). It fails on a crash, a fault the host records, a dialog left unattended, the
// investor's password in a trace or a box, a reference or host control not released at the end,
// or memory in use after the soak more than a tenth above what it was after the first thousand
// actions. A failure prints the seed and the last actions, so it can be replayed with
// ORV_SOAK_SEED=N (and ORV_SOAK_ACTIONS=M for another count).
//
// Like a terminal that runs all day, the soak lets the host forget what it has checked after each
// action (SimHost::ForgetHistory, the platform's sinks), and the host frees what the module has
// released; memory is measured with every screen closed, at the thousandth action and at the end,
// so that what it compares is what the module and the host keep between screens.
#include "fixture/host_fixture.h"

#include "hostsim/list_control.h"
#include "hostsim/user.h"
#include "hostsim/utf8_gbk.h"

#include "win/controls.h"
#include "win/debug_output.h"
#include "win/msgbox.h"
#include "win/shell.h"
#include "win/unsupported.h"
#include "win/window.h"

#include <malloc.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_SOAK_ASAN 1
#endif
#endif
#ifdef ORV_SOAK_ASAN
// The sanitizer runtime's own calls (its headers are not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

const char kDemo[] = ORV_SOURCE_DIR "/examples/demo";
constexpr uint64_t kDefaultSeed = 20260105;
constexpr int kDefaultActions = 10000;
constexpr int kWarmUp = 1000;
constexpr int kKeep = 20;           // actions shown with a failure
constexpr int kDialogPatience = 12; // driver questions for one dialog before it is closed

// Memory in use by the process's allocations, by the first measure that sees them: the
// sanitizer's allocator when the program is built with it (malloc's own figures then show only
// what the runtime itself took), else malloc's (its arenas and the chunks it maps on their own).
class HeapMeter {
public:
    HeapMeter() {
#ifdef ORV_SOAK_ASAN
        Try("the sanitizer's allocator", [] { return __sanitizer_get_current_allocated_bytes(); });
#endif
        Try("malloc", [] {
            const struct mallinfo2 m = mallinfo2();
            return m.uordblks + m.hblkhd;
        });
    }
    // False when no measure sees an allocation of this program.
    bool Works() const {
        return m_measure != nullptr;
    }
    const char* Name() const {
        return m_name;
    }
    size_t InUse() const {
        return m_measure ? m_measure() : 0;
    }

private:
    // A measure works when a block allocated and written shows in it.
    void Try(const char* name, size_t (*measure)()) {
        if (m_measure) {
            return;
        }
        constexpr size_t kProbe = 1 << 20;
        const size_t before = measure();
        s_probe = std::malloc(kProbe);
        if (!s_probe) {
            return;
        }
        std::memset(s_probe, 1, kProbe);
        const size_t during = measure();
        std::free(s_probe);
        s_probe = nullptr;
        if (during >= before + kProbe) {
            m_measure = measure;
            m_name = name;
        }
    }

    static inline void* volatile s_probe = nullptr; // volatile: the probe is not optimised away
    size_t (*m_measure)() = nullptr;
    const char* m_name = "none";
};

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) {
        return fallback;
    }
    char* end = nullptr;
    unsigned long long n = std::strtoull(v, &end, 10);
    return end && *end == '\0' ? n : fallback;
}

std::string ClassOf(HWND h) {
    char name[64] = {};
    GetClassNameA(h, name, sizeof name);
    std::string s(name);
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

BOOL CALLBACK Collect(HWND h, LPARAM p) {
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
    return TRUE;
}

// The controls of a window a user can reach.
std::vector<HWND> Usable(HWND window) {
    std::vector<HWND> all;
    if (window) {
        EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&all));
    }
    std::vector<HWND> usable;
    for (HWND h : all) {
        if (IsWindow(h) && IsWindowVisible(h) && IsWindowEnabled(h)) {
            usable.push_back(h);
        }
    }
    return usable;
}

// Texts a user types: codes and amounts of the demo data, and wrong ones.
const std::vector<std::string>& Inputs() {
    static const std::vector<std::string> inputs = {"",
                                                    "000001",
                                                    "000088",
                                                    "110022",
                                                    "1000",
                                                    "100.50",
                                                    "0",
                                                    "-1",
                                                    "abc",
                                                    "1e9",
                                                    "99999999999999999999",
                                                    "0.001",
                                                    "12345678",
                                                    "123456",
                                                    "20260105",
                                                    std::string(300, '9'),
                                                    "\xd6\xd0\xce\xc4",
                                                    "\xb7"};
    return inputs;
}

// The soak running now, for the crash handler.
class Soak;
Soak* g_running = nullptr;
void PrintReplay();

extern "C" void OnCrash(int sig) {
    PrintReplay();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// An action that runs this long has hung: the replay is printed and the process ends.
constexpr unsigned kActionSeconds = 20;
extern "C" void OnHang(int) {
    PrintReplay();
    static const char text[] = "soak: the last action hung\n";
    ssize_t written = write(2, text, sizeof text - 1);
    (void)written;
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

class Soak : public orvtest::HostFixture {
public:
    // The seed and the last actions (stderr), when the process dies in the soak.
    std::string Replay() const {
        std::ostringstream out;
        out << "soak seed " << m_seed << " (ORV_SOAK_SEED=" << m_seed << " ORV_SOAK_ACTIONS=" << m_actions
            << "), failed at action " << m_step << "; the last actions:\n";
        for (const std::string& line : m_last) {
            out << "  " << line << "\n";
        }
        return out.str();
    }

protected:
    void SetUp() override {
        HostFixture::SetUp();
        hostsim::ProfileResult r = Host().Profiles().LoadDir(kDemo);
        ASSERT_TRUE(r.ok()) << r.message;
        LoadScenario(std::string(kDemo) + "/server.json");
        Settings().homeDir = std::string(kDemo) + "/home/";
        Settings().dataDir = std::string(kDemo) + "/";
        ReadLoginData();
        ApplyLoginData();
        Host().ApplyInvestorIdentity(Host().CurrentUser());
        // Boxes: the user presses one of their buttons.
        Host().Gui().SetResponder([this](const hostsim::BoxRecord& box) -> std::optional<hostsim::BoxAnswer> {
            size_t n = box.offered.empty() ? std::max<size_t>(1, box.labels.size()) : box.offered.size();
            int pick = 1 + static_cast<int>(Rand(n));
            Note("box \"" + Shown(box.text) + "\" -> button " + std::to_string(pick));
            return hostsim::BoxAnswer::Button(pick);
        });
        m_driver =
            std::make_unique<ui::ScopedDriver>([this](const ui::ModalInfo& info) { return Drive(info); });
    }
    void TearDown() override {
        HostFixture::TearDown();
        if (HasFailure()) {
            ReportReplay();
        }
        m_driver.reset();
        g_running = nullptr;
    }

    // "password=" and "customer=" of the demo's login.txt, for the users that log in.
    void ReadLoginData() {
        std::ifstream in(std::string(kDemo) + "/login.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("password=", 0) == 0) {
                m_password = line.substr(9);
            }
        }
    }
    void ApplyLoginData() {
        if (hostsim::SimUser* user = Host().CurrentUser(); user && !m_password.empty()) {
            user->SetPassword(m_password);
        }
    }

    size_t Rand(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_rng() % n); }
    static std::string Shown(const std::string& gbk) {
        std::string s = gbk.substr(0, 40);
        for (char& c : s) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        return hostsim::GbkForDisplay(s);
    }
    void Note(const std::string& what) {
        std::string line = "#" + std::to_string(m_step) + " " + what;
        if (line == m_lastNote) {
            m_last.back() = line + " (" + std::to_string(++m_repeats + 1) + " times)";
            return;
        }
        m_lastNote = line;
        m_repeats = 0;
        m_last.push_back(line);
        if (m_last.size() > kKeep) {
            m_last.pop_front();
        }
    }
    void ReportReplay() { ADD_FAILURE() << Replay(); }

    // ---- Modal dialogs: the user acts among their controls, and closes them in the end ----
    bool Drive(const ui::ModalInfo& info) {
        if (!info.dialog) {
            return false;
        }
        int& asked = m_asked[info.dialog];
        ++asked;
        if (info.messageBox) {
            UINT type = info.flags & MB_TYPEMASK;
            std::vector<int> ids;
            switch (type) {
            case MB_OKCANCEL:
                ids = {IDOK, IDCANCEL};
                break;
            case 2:
                ids = {3, 4, 5};
                break; // abort, retry, ignore
            case MB_YESNOCANCEL:
                ids = {IDYES, IDNO, IDCANCEL};
                break;
            case MB_YESNO:
                ids = {IDYES, IDNO};
                break;
            case 5:
                ids = {4, IDCANCEL};
                break; // retry, cancel
            default:
                ids = {IDOK};
                break;
            }
            int id = ids[Rand(ids.size())];
            Note("message box \"" + Shown(info.text) + "\" -> " + std::to_string(id));
            return ui::Answer(info.dialog, id);
        }
        const std::string name = "dialog " + std::to_string(info.templateId);
        if (asked > kDialogPatience + 6) {
            // Neither closing nor cancelling ends it: left unattended, which fails the soak.
            Note(name + ": cannot be closed");
            return false;
        }
        if (asked > kDialogPatience + 2) {
            Note(name + ": cancel");
            return ui::Answer(info.dialog, IDCANCEL);
        }
        if (asked > kDialogPatience) {
            Note(name + ": close");
            return ui::Close(info.dialog);
        }
        std::vector<HWND> controls = Usable(info.dialog);
        for (int attempt = 0; attempt < 4 && !controls.empty(); ++attempt) {
            HWND h = controls[Rand(controls.size())];
            std::string what;
            if (ActOn(h, &what, name + ": ")) {
                return true;
            }
        }
        Note(name + ": close");
        return ui::Close(info.dialog);
    }

    // One action on a control; false when it took none. inDialog: no pumping (the modal loop does).
    bool ActOn(HWND h, std::string* what, const std::string& prefix) {
        const int id = GetDlgCtrlID(h);
        const std::string cls = ClassOf(h);
        const std::string at = cls + " " + std::to_string(id);
        if (hostsim::HostControl* hc = Host().ControlOf(h)) {
            switch (hc->Kind()) {
            case hostsim::ControlKind::SafeEdit: {
                const bool right = Rand(2) == 0 && !m_password.empty();
                *what = "type a secret into " + at + (right ? " (the right one)" : "");
                Note(prefix + *what);
                return hc->TypeSecret(right ? m_password : std::string("000000"));
            }
            case hostsim::ControlKind::List: {
                hostsim::ListControl* list = Host().ListOf(h);
                std::vector<int> rows = list ? list->ShownRows() : std::vector<int>();
                if (rows.empty()) {
                    return false;
                }
                int row = rows[Rand(rows.size())];
                switch (Rand(4)) {
                case 0:
                    *what = "pick row " + std::to_string(row) + " of " + at;
                    Note(prefix + *what);
                    return list->Activate(row);
                case 1:
                    *what = "link row " + std::to_string(row) + " of " + at;
                    Note(prefix + *what);
                    return list->Link(row);
                case 2:
                    *what = "tick row " + std::to_string(row) + " of " + at;
                    Note(prefix + *what);
                    return list->Tick(row, !list->Ticked(row));
                default:
                    *what = "select row " + std::to_string(row) + " of " + at;
                    Note(prefix + *what);
                    return list->Select(row);
                }
            }
            case hostsim::ControlKind::Label:
                return false;
            default:
                *what = "click " + at;
                Note(prefix + *what);
                return hc->Click();
            }
        }
        if (cls == "edit" || cls == "richedit20a" || cls == "richedit") {
            const std::string& text = Inputs()[Rand(Inputs().size())];
            *what = "type \"" + Shown(text) + "\" into " + at;
            Note(prefix + *what);
            return ui::Type(h, text.c_str());
        }
        if (cls == "combobox" || cls == "listbox") {
            LRESULT count = SendMessage(h, cls == "combobox" ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
            if (count <= 0) {
                return false;
            }
            int index = static_cast<int>(Rand(static_cast<size_t>(count)));
            *what = "choose " + std::to_string(index) + " in " + at;
            Note(prefix + *what);
            return ui::Select(h, index, Rand(4) == 0);
        }
        if (cls == "sysdatetimepick32") {
            SYSTEMTIME st{};
            st.wYear = static_cast<WORD>(2025 + Rand(3));
            st.wMonth = static_cast<WORD>(1 + Rand(12));
            st.wDay = static_cast<WORD>(1 + Rand(28));
            *what = "pick date in " + at;
            Note(prefix + *what);
            return ui::PickDate(h, &st);
        }
        if (cls == "msctls_updown32") {
            *what = "spin " + at;
            Note(prefix + *what);
            return ui::Spin(h, Rand(2) == 0);
        }
        if (cls == "button") {
            *what = "click " + at;
            Note(prefix + *what);
            return ui::Click(h);
        }
        return false;
    }

    // ---- What the soak checks after each action, and then lets go of -------------------
    // The investor's password in a trace or a box (host or system) shown since the last action.
    std::string SecretShown() {
        if (m_password.empty()) {
            return std::string();
        }
        for (const std::string& line : debugsink::Output().Records()) {
            if (line.find(m_password) != std::string::npos) {
                return "a trace line";
            }
        }
        for (const hostsim::BoxRecord& box : Host().Gui().Boxes()) {
            if (box.text.find(m_password) != std::string::npos ||
                box.caption.find(m_password) != std::string::npos) {
                return "a host box";
            }
        }
        for (const msgbox::Box& box : msgbox::Boxes().Records()) {
            if (box.text.find(m_password) != std::string::npos) {
                return "a message box";
            }
        }
        return std::string();
    }
    // The records checked are let go of, as a terminal that runs all day does.
    void ForgetChecked() {
        Host().ForgetHistory();
        debugsink::Output().Clear();
        debugsink::VerifyBoxes().Clear();
        msgbox::Boxes().Clear();
        msgbox::Beeps().Clear();
        shellsink::Calls().Clear();
        unsupported::Calls().Clear();
    }
    // The user closes every screen; then memory in use is read.
    size_t MemoryWithNoScreen(const HeapMeter& meter) {
        Note("close every screen");
        Host().CloseAllScreens();
        Pump();
        ForgetChecked();
        return meter.InUse();
    }
    // What the host holds, for the failure message.
    std::string Holdings() {
        size_t held = 0;
        for (const auto& job : Host().Jobs()) {
            held += job->Alive() ? 1 : 0;
        }
        size_t controls = 0;
        for (const auto& control : Host().Controls()) {
            controls += control->WindowGone() ? 0 : 1;
        }
        return "the host holds " + std::to_string(held) + " jobs, " + std::to_string(controls) +
               " host controls and " + std::to_string(Host().Answers().Count()) + " answers on their way; " +
               std::to_string(wm::WindowCount()) + " windows";
    }

    // ---- The screens -------------------------------------------------------------------
    void OneAction() {
        const size_t roll = Rand(100);
        if (roll < 12 || !Active()) {
            const std::string& id = m_entries[Rand(m_entries.size())];
            Note("open " + id);
            Host().OpenEntry(id);
            Pump();
        } else if (roll < 17) {
            Note("close the active screen");
            Close(Active());
            Pump();
        } else if (roll < 20 && Host().Screens().size() > 1) {
            const auto& screens = Host().Screens();
            const hostsim::OpenScreen& s = screens[Rand(screens.size())];
            Note("activate " + s.entryId);
            Host().Activate(s.feature);
            Pump();
        } else if (roll < 26) {
            int ms = static_cast<int>(100 + Rand(6000));
            Note("wait " + std::to_string(ms) + " ms");
            Wait(ms);
        } else if (roll < 28) {
            static const char* const dates[] = {"2026-01-05", "2026-01-10", "2026-03-31",
                                                "2026-06-30", "2026-12-31", "2027-02-01"};
            static const char* const times[] = {"",      "08:59",    "09:30", "11:30:00",
                                                "13:00", "14:59:59", "15:00", "23:59:59"};
            std::string d = dates[Rand(std::size(dates))];
            std::string t = times[Rand(std::size(times))];
            Note("clock " + d + " " + t);
            SetClock(d, t);
        } else if (roll < 29) {
            static const char* const users[] = {"12345678", "87654321", "12345678"};
            std::string user = users[Rand(std::size(users))];
            Note("log in " + user);
            Settings().loginState = 2;
            Host().LogIn(user);
            ApplyLoginData();
            Host().ApplyInvestorIdentity(Host().CurrentUser());
            Pump();
        } else if (roll < 30) {
            Note("log out");
            Settings().loginState = 0;
            Host().SendAccountChanged();
            Pump();
            Settings().loginState = 2;
        } else if (roll < 32) {
            Note("refresh");
            Host().SendFeatureRefresh();
            Pump();
        } else if (roll < 36) {
            static const UINT keys[] = {VK_RETURN, VK_ESCAPE, VK_F5, VK_TAB, VK_DOWN, VK_UP};
            UINT vk = keys[Rand(std::size(keys))];
            Note("key " + std::to_string(vk));
            ui::Key(nullptr, vk);
            Pump();
        } else {
            std::vector<HWND> controls = Usable(Window());
            for (int attempt = 0; attempt < 4 && !controls.empty(); ++attempt) {
                std::string what;
                HWND h = controls[Rand(controls.size())];
                if (ActOn(h, &what, std::string())) {
                    Pump();
                    return;
                }
            }
        }
    }

    void Run(uint64_t seed, int actions) {
        m_seed = seed;
        m_actions = actions;
        m_rng.seed(seed);
        g_running = this;
        std::signal(SIGSEGV, OnCrash);
        std::signal(SIGABRT, OnCrash);
        std::signal(SIGFPE, OnCrash);
        std::signal(SIGALRM, OnHang);
#ifdef ORV_SOAK_ASAN
        __sanitizer_set_death_callback(PrintReplay);
#endif
        ASSERT_TRUE(LoadModule());
        LoadSettings();
        std::vector<IFeatureEntry*> entries(static_cast<size_t>(Addin()->GetEntries(nullptr, 0)));
        entries.resize(
            static_cast<size_t>(Addin()->GetEntries(entries.data(), static_cast<int>(entries.size()))));
        for (IFeatureEntry* e : entries) {
            if (e && e->GetName()) {
                m_entries.push_back(e->GetName());
            }
        }
        ASSERT_FALSE(m_entries.empty());
        const HeapMeter meter;
        ASSERT_TRUE(meter.Works()) << "no measure of the memory in use sees this program's allocations";
        size_t warm = 0;
        std::string secret;
        for (m_step = 1; m_step <= actions; ++m_step) {
            m_asked.clear();
            alarm(kActionSeconds);
            OneAction();
            alarm(0);
            secret = SecretShown();
            if (HasFatalFailure() || !Faults().empty() || !ui::UnattendedDialogs().Records().empty() ||
                !secret.empty()) {
                break;
            }
            ForgetChecked();
            if (m_step == kWarmUp) {
                warm = MemoryWithNoScreen(meter);
            }
        }
        ASSERT_TRUE(Faults().empty()) << Host().FaultText();
        ASSERT_TRUE(ui::UnattendedDialogs().Records().empty()) << "a dialog was left unattended";
        ASSERT_TRUE(secret.empty()) << "the investor's password was shown in " << secret;
        --m_step;
        if (warm > 0) {
            const size_t end = MemoryWithNoScreen(meter);
            std::printf(
                "soak seed %llu: memory in use (%s) after %d actions %zu bytes, after %d actions %zu bytes\n",
                static_cast<unsigned long long>(m_seed), meter.Name(), kWarmUp, warm, actions, end);
            const size_t tenths = (end >= warm ? end - warm : warm - end) * 1000 / warm; // of a percent
            EXPECT_LE(end, warm + warm / 10)
                << "soak seed " << m_seed << ": memory in use (" << meter.Name() << ") after " << kWarmUp
                << " actions: " << warm << " bytes, after " << actions << ": " << end << " bytes, "
                << (end >= warm ? "+" : "-") << tenths / 10 << "." << tenths % 10 << "% (at most +10%); "
                << Holdings();
        }
        FinishHost();
    }

    std::unique_ptr<ui::ScopedDriver> m_driver;
    std::mt19937_64 m_rng;
    uint64_t m_seed = 0;
    int m_actions = 0;
    int m_step = 0;
    std::deque<std::string> m_last;
    std::string m_lastNote;
    int m_repeats = 0;
    std::map<HWND, int> m_asked;
    std::vector<std::string> m_entries;
    std::string m_password;
};

void PrintReplay() {
    if (Soak* soak = g_running) {
        g_running = nullptr;
        const std::string text = soak->Replay();
        ssize_t written = write(2, text.data(), text.size());
        (void)written;
    }
}

TEST_F(Soak, RandomUserOnTheDemo) {
    Run(EnvNumber("ORV_SOAK_SEED", kDefaultSeed),
        static_cast<int>(EnvNumber("ORV_SOAK_ACTIONS", kDefaultActions)));
}

} // namespace
