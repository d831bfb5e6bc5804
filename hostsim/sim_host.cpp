/*
 * Plays the host for a module: it hands out users, clients, jobs and drawn controls, and answers
 * the module's calls. Most answers come from m_settings and most calls are written to m_records,
 * so a test can choose the first and read the second. The pools own the objects, and each object
 * counts the host's holds and the module's references separately. Shutdown gives up the host's
 * holds, then adds a fault for each object the module still refers to and each control it did not
 * destroy.
 */
#include "hostsim/sim_host.h"

#include "hostsim/host_controls.h"
#include "hostsim/list_control.h"
#include "hostsim/utf8_gbk.h"

#include "win/clock.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <algorithm>
#include <cstring>

namespace hostsim {

namespace {

// The constructor switches to this user, so a client and a user exist before the first LogIn.
const char kDefaultUserId[] = "12345678";

// Building a std::string from a null pointer is undefined, so text from the module passes through
// here; null becomes an empty string.
std::string Str(LPCSTR text) {
    return text ? std::string(text) : std::string();
}

} // namespace

// The object Op131 answers: it records its two operations.
class SimHost::Op131Object : public IOp131Result {
public:
    // The feature ID is kept with the object so that the notes of Op6 and Op7 tell which Op79 call
    // they belong to.
    Op131Object(SimHost& host, std::string featureId) : m_host(host), m_featureId(std::move(featureId)) {}
    void Op6(LPCSTR text) override { m_host.Note("Op131.Op6", {m_featureId, Str(text)}); }
    void Op7(int value) override { m_host.Note("Op131.Op7", {m_featureId, std::to_string(value)}); }
    const std::string& FeatureId() const { return m_featureId; }

private:
    SimHost& m_host;
    std::string m_featureId;
};

SimHost::SimHost() : m_gui(m_faults) {
    SwitchClient(kDefaultUserId);
    m_idleCookie = wm::AddIdleHook(&SimHost::IdleHook, this);
    InstallFilter();
    CreateWindows();
}

// Shutdown comes first because it closes screens and looks for a posted message, for which the
// windows must still exist. The idle hook was registered with this object's address and has to go
// before the object does.
SimHost::~SimHost() {
    Shutdown();
    wm::RemoveIdleHook(m_idleCookie);
    RemoveFilter();
    DestroyWindows();
}

// Arguments are stored as text, in call order, so calls with different parameter types fit into
// one list.
void SimHost::Note(const std::string& op, std::vector<std::string> args) {
    m_records.numbered.push_back(NumberedCall{op, std::move(args)});
}

// ---- Accounts ---------------------------------------------------------------

SimClient& SimHost::SwitchClient(const std::string& userId) {
    // Gives up the two holds taken further down for the previous user and client. Nothing here
    // takes the old objects out of their pools, so references the module still has to them are
    // counted in Shutdown.
    if (m_client) {
        m_client->HostDrop();
        m_client->User()->HostDrop();
    }
    SimUser* user = m_users.Add(std::make_unique<SimUser>(m_faults, m_nextId++, userId));
    // Done before the client is made, so the client starts with a user that already has its branch
    // and name.
    ApplyInvestorIdentity(user);
    user->HostHold();
    m_client = m_clients.Add(
        std::make_unique<SimClient>(m_faults, static_cast<ClientHost&>(*this), m_nextId++, user));
    m_client->HostHold();
    // Each new client gets the same profile object, so a switch of user does not start with a
    // fresh one.
    m_client->SetProfile(&m_profiles.client());
    return *m_client;
}

// The client is switched before the add-in is told, so an add-in that calls GetClient from either
// event gets the new client.
void SimHost::LogIn(const std::string& userId) {
    SwitchClient(userId);
    if (m_addin) {
        m_addin->OnLoginEvent(5);
        m_addin->OnLogin(0);
    }
    Pump();
}

// A null user, or one the server has no investor for, is left as it is.
void SimHost::ApplyInvestorIdentity(SimUser* user) {
    const InvestorIdentity* identity = user ? m_server.Investor(user->UserId()) : nullptr;
    if (identity) {
        user->SetBranch(identity->branchNo, identity->branchName);
        user->SetCustomerName(identity->customerName);
    }
}

SimJob* SimHost::NewJob(SimClient& client) {
    // Users, clients, jobs and controls draw their numbers from the same counter, so a number
    // belongs to one object across all four kinds.
    SimJob* job = m_jobs.Add(
        std::make_unique<SimJob>(static_cast<JobHost&>(*this), m_nextId++, client.User(), &client));
    // This reference belongs to the caller, who must release it; otherwise Shutdown reports the
    // job.
    job->ModuleAddRef();
    return job;
}

// Finds the object behind an interface pointer by comparing addresses. The pointer is never
// followed, so one the host did not make simply gives null. The cast matters: the interface part
// may lie at another address than the object itself.
SimJob* SimHost::JobOf(IKxJob* job) const {
    if (!job) {
        return nullptr;
    }
    for (const auto& j : m_jobs.All()) {
        if (static_cast<IKxJob*>(j.get()) == job) {
            return j.get();
        }
    }
    return nullptr;
}

// Works like JobOf; null matches no client and comes back as null.
SimClient* SimHost::ClientOf(IKxClient* client) const {
    for (const auto& c : m_clients.All()) {
        if (static_cast<IKxClient*>(c.get()) == client) {
            return c.get();
        }
    }
    return nullptr;
}

SimUser* SimHost::UserOf(IKxUser* user) const {
    for (const auto& u : m_users.All()) {
        if (static_cast<IKxUser*>(u.get()) == user) {
            return u.get();
        }
    }
    return nullptr;
}

IKxUser* SimHost::GetCurrentUser() {
    SimUser* user = CurrentUser();
    if (!user || m_noClient) {
        return nullptr;
    }
    // The reference is counted only when a user is really returned, so a caller that gets null
    // owes no Release.
    user->ModuleAddRef();
    return user;
}

IKxClient* SimHost::GetClient() {
    // Counted before the check, so calls that were answered with null are in the number too.
    ++m_records.getClientCalls;
    if (m_noClient || !m_client) {
        return nullptr;
    }
    m_client->ModuleAddRef();
    return m_client;
}

// ---- Named answers ------------------------------------------------------------

void SimHost::PutCachedAnswer(LPCSTR name, IKxJob* job, int flag) {
    std::string n = Str(name);
    // Recorded before any check, so the records also show puts that are turned down below.
    m_records.cache.push_back(CacheCall{true, n, flag, false});
    SimJob* j = JobOf(job);
    if (!j) {
        m_faults.Add("PutCachedAnswer(\"" + GbkForDisplay(n) + "\") with a job the host did not make");
        return;
    }
    // CheckAlive stands first so that it runs even when the name is empty.
    if (!j->CheckAlive("PutCachedAnswer") || n.empty()) {
        return;
    }
    // A job without a client of its own is kept with the current client.
    SimClient* client = j->Client() ? j->Client() : m_client;
    auto& cache = client->Cache();
    auto it = cache.find(n);
    // The host held the job stored under this name; that hold ends when the entry is replaced.
    if (it != cache.end()) {
        it->second.job->HostDrop();
    }
    // The entry holds the job and also a snapshot of its data. Readers are filled from the
    // snapshot, so they get the answer as it was when it was put.
    j->HostHold();
    cache[n] = CachedAnswer{j, j->Snapshot()};
}

IKxJob* SimHost::GetCachedAnswer(IKxClient* client, LPCSTR name, int flag) {
    std::string n = Str(name);
    // The call starts as a miss and is marked as a hit only when the entry is found; both ways out
    // record it once.
    CacheCall call{false, n, flag, false};
    SimClient* c = ClientOf(client);
    if (c && !n.empty()) {
        c->CheckAlive("GetCachedAnswer");
        auto it = c->Cache().find(n);
        if (it != c->Cache().end()) {
            call.hit = true;
            m_records.cache.push_back(call);
            // Each hit makes a new job instead of handing out the stored one, so every reader has
            // its own reference count.
            SimJob* reader = m_jobs.Add(std::make_unique<SimJob>(static_cast<JobHost&>(*this), m_nextId++,
                                                                 it->second.job->User(), c));
            reader->MakeReader(n, it->second.data);
            reader->ModuleAddRef();
            if (flag == 1) {
                // Flag 1 hands back what was kept and drops it: the next read asks the server.
                it->second.job->HostDrop();
                // The erase comes last: it ends the iterator, which the reader and the HostDrop
                // before it still needed. The reader already has its data.
                c->Cache().erase(it);
            }
            return reader;
        }
    }
    m_records.cache.push_back(call);
    return nullptr;
}

// ---- Places, states and calls known by number -----------------------------------

HWND SimHost::GetMainWnd() {
    // Only this answer is affected by the setting; GetViewRect goes on using the real window.
    if (m_settings.noMainWindow) {
        return nullptr;
    }
    return m_mainWnd;
}

HWND SimHost::GetViewWnd() {
    return m_viewWnd;
}

void SimHost::GetViewRect(RECT* rect) {
    if (!rect) {
        return;
    }
    *rect = RECT{0, 0, 0, 0};
    // The rectangle was zeroed above, so the caller gets an empty one when either window is
    // missing.
    if (!m_viewWnd || !m_mainWnd) {
        return;
    }
    RECT r{};
    GetWindowRect(m_viewWnd, &r);
    // The view's place is turned from screen into main window coordinates, corner by corner. With
    // the main client area starting at (100, 120), a view from (110, 150) to (510, 450) becomes
    // (10, 30) to (410, 330).
    POINT pts[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(m_mainWnd, &pts[0]);
    ScreenToClient(m_mainWnd, &pts[1]);
    *rect = RECT{pts[0].x, pts[0].y, pts[1].x, pts[1].y};
}

LPCSTR SimHost::GetHomeDir() {
    // The pointer leads into the settings string, so it is valid only until homeDir is changed.
    return m_settings.homeDir.c_str();
}

LPCSTR SimHost::GetDataDir() {
    return m_settings.dataDir.c_str();
}

int SimHost::GetLanguage() {
    return m_settings.language;
}

int SimHost::GetConvertMode() {
    return m_settings.convertMode;
}

BOOL SimHost::HasWebView() {
    return m_settings.hasWebView;
}

void SimHost::OpenUrl(LPCSTR address) {
    m_records.urls.push_back(Str(address));
}

int SimHost::OpenHostPage(LPCSTR name, int a, int b, void* block, int c, int d, int e, int f, int g) {
    // The block itself is not recorded, only the name and the numbers.
    m_records.hostPages.push_back(HostPageCall{Str(name), a, b, c, d, e, f, g});
    if (block && m_settings.writeHostPageWindow) {
        HWND page = m_settings.hostPageHandle ? m_settings.hostPageHandle : m_pageWnd;
        // Copied bytewise because the place is an offset in a raw block, which need not be aligned
        // for a handle. The caller's block must reach at least a handle's size past that offset.
        std::memcpy(static_cast<char*>(block) + HOST_PAGE_BLOCK_HWND_OFFSET, &page, sizeof page);
    }
    return m_settings.openHostPageResult;
}

IFeature* SimHost::GetActiveFeature() {
    return m_active;
}

IFeatureParams* SimHost::GetFeatureParams() {
    return &m_params;
}

void SimHost::SetFeatureState(LPCSTR featureId, int state, int reserved) {
    m_records.states.push_back(FeatureState{Str(featureId), state, reserved});
}

void SimHost::LinkCode(int reserved, int kind, LPCSTR code) {
    m_records.linkedCodes.push_back(LinkedCode{reserved, kind, Str(code)});
}

void SimHost::Op56(LPCSTR a, int b, LPCSTR c, int d, int e, int f, int g) {
    Note("Op56", {Str(a), std::to_string(b), Str(c), std::to_string(d), std::to_string(e), std::to_string(f),
                  std::to_string(g)});
}

BOOL SimHost::Op64() {
    Note("Op64", {});
    return m_settings.op64;
}

void SimHost::SetBusy(BOOL busy) {
    // Any nonzero value is recorded as TRUE. Calls do not nest: after two SetBusy(TRUE) a single
    // SetBusy(FALSE) makes IsBusy answer FALSE.
    m_records.busy.push_back(busy ? TRUE : FALSE);
    m_busy = busy != FALSE;
}

BOOL SimHost::IsBusy() {
    return m_busy ? TRUE : FALSE;
}

int SimHost::NotifyUserInput() {
    ++m_records.userInputNotices;
    return 0;
}

HANDLE SimHost::Op79(LPCSTR featureId) {
    Note("Op79", {Str(featureId)});
    // Each call adds an object, even for a feature seen before. Entries are not removed by Op131
    // or Op132, so the handles given out earlier keep their meaning.
    m_op131.push_back(std::make_unique<Op131Object>(*this, Str(featureId)));
    // The handle names the feature for Op131: its place in the list, from 1.
    return reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(m_op131.size()));
}

IOp131Result* SimHost::Op131(HANDLE handle) {
    UINT_PTR index = reinterpret_cast<UINT_PTR>(handle);
    // With three objects the handles 1 to 3 are valid; 0 and 4 are noted as "?" and answered with
    // null. The handle is only used as a number here, never as an address.
    if (index == 0 || index > m_op131.size()) {
        Note("Op131", {"?"});
        return nullptr;
    }
    Op131Object* o = m_op131[index - 1].get();
    Note("Op131", {o->FeatureId()});
    return o;
}

// Only notes which feature the object belongs to; the object stays in the list. One that is not in
// the list is noted as "?".
void SimHost::Op132(IOp131Result* object) {
    std::string id = "?";
    for (const auto& o : m_op131) {
        if (static_cast<IOp131Result*>(o.get()) == object) {
            id = o->FeatureId();
        }
    }
    Note("Op132", {id});
}

int SimHost::Op90(int value) {
    Note("Op90", {std::to_string(value)});
    return m_settings.op90Result;
}

BOOL SimHost::HasGroup(LPCSTR groupId) {
    // A group named in the settings has its own answer, which may also be FALSE; the default
    // counts only for groups that are not listed.
    auto it = m_settings.groups.find(Str(groupId));
    return it == m_settings.groups.end() ? m_settings.hasGroupDefault : it->second;
}

int SimHost::GetLoginState(int a, int b, int c) {
    Note("GetLoginState", {std::to_string(a), std::to_string(b), std::to_string(c)});
    return m_settings.loginState;
}

BOOL SimHost::IsOnline() {
    return m_settings.online;
}

void SimHost::Op116(LPCSTR text, int value) {
    Note("Op116", {Str(text), std::to_string(value)});
}

void SimHost::Op162(IKxUser* user) {
    SimUser* u = UserOf(user);
    // Three cases can be told apart in the notes: a known user by its ID, an unknown pointer as
    // "?", and null as an empty text.
    Note("Op162", {u ? u->UserId() : std::string(user ? "?" : "")});
}

void* SimHost::GetModule(LPCSTR name) {
    std::string n = Str(name);
    m_records.modules.push_back(n);
    // Tested before the known names, so a test can make any of them unavailable. The request has
    // been recorded by then.
    if (m_settings.missingModules.count(n)) {
        return nullptr;
    }
    if (n == "KxSkinUtility") {
        // The cast to the interface must come before the change to void*, which loses the type:
        // the module turns the address straight back into that interface.
        return static_cast<IKxSkinUtility*>(&m_skin);
    }
    if (n == "KxGUIUtility") {
        return static_cast<IKxGUIUtility*>(&m_gui);
    }
    if (n == "KxComm") {
        return static_cast<IKxComm*>(&m_comm);
    }
    if (n == "KxGina") {
        return static_cast<IKxComm*>(&m_gina);
    }
    if (n == "KxNoteUtility") {
        return static_cast<IKxComm*>(&m_notes);
    }
    return nullptr;
}

BOOL SimHost::PreTranslateHostMsg(HWND, MSG*) {
    return m_settings.preTranslateHostMsg;
}

BOOL SimHost::PreTranslateFeatureMsg(HWND, MSG*, const UINT*, int, LRESULT*) {
    return m_settings.preTranslateFeatureMsg;
}

// The answer comes from the settings alone; the arguments are ignored and the LRESULT is not
// written.
BOOL SimHost::HookWindowProc(HWND, UINT, WPARAM, LPARAM, LRESULT*) {
    return m_settings.hookWindowProc;
}

IXMLProfile* SimHost::GetUserProfile() {
    return &m_profiles.user();
}

IXMLProfile* SimHost::GetConfigProfile() {
    return &m_profiles.config();
}

IXMLProfile* SimHost::GetSysProfile() {
    return &m_profiles.sys();
}

WPARAM SimHost::GetListStyle() {
    return m_settings.listStyle;
}

// ---- Host-drawn controls -------------------------------------------------------

IControl* SimHost::CreateControl(LPCSTR className, HWND parent, const RECT* rect, UINT id, DWORD style,
                                 LPCSTR text) {
    // Filled by KindOf in the test below; whenever that does not happen, the function returns
    // before the value is used.
    ControlKind kind;
    std::string cls = Str(className);
    if (m_settings.refuseControls || !HostControl::KindOf(cls, &kind) || !parent || !IsWindow(parent) ||
        !rect) {
        return nullptr;
    }
    auto control = std::make_unique<HostControl>(*this, kind, cls, m_nextId++);
    // When the window cannot be made, the object is freed on return and never enters the pool, so
    // Shutdown does not ask for its destruction.
    if (!control->Create(parent, *rect, id, style, text)) {
        return nullptr;
    }
    return m_controls.Add(std::move(control));
}

void SimHost::DestroyControl(IControl* control) {
    for (const auto& c : m_controls.All()) {
        if (static_cast<IControl*>(c.get()) == control) {
            // The object stays in the pool after it was destroyed, which is how a second call is
            // recognised and reported as a fault.
            if (c->DestroyedByPort()) {
                m_faults.Add("DestroyControl twice on " + c->Describe());
                return;
            }
            // Marked before the window goes, so code that runs while DestroyWindow sends its
            // messages already sees the control as destroyed.
            c->MarkDestroyedByPort();
            if (c->List()) {
                c->List()->DropJob();
            }
            // The window may have gone already, for example together with its parent; then the
            // mark and the dropped job are all there is to do.
            if (!c->WindowGone() && IsWindow(c->Hwnd())) {
                DestroyWindow(c->Hwnd());
            }
            return;
        }
    }
    m_faults.Add("DestroyControl with a control the host did not make");
}

HostControl* SimHost::ControlOf(HWND hwnd) const {
    for (const auto& c : m_controls.All()) {
        // Controls stay in the pool after their windows are gone, and a handle value can be used
        // again for a new window, so the handle alone is not enough.
        if (c->Hwnd() == hwnd && !c->WindowGone()) {
            return c.get();
        }
    }
    return nullptr;
}

HostControl* SimHost::ControlById(HWND parent, int id) const {
    for (const auto& c : m_controls.All()) {
        // IDs are unique only within a parent, so both are compared.
        if (!c->WindowGone() && c->Parent() == parent && c->Id() == id) {
            return c.get();
        }
    }
    return nullptr;
}

ListControl* SimHost::ListOf(HWND hwnd) const {
    HostControl* c = ControlOf(hwnd);
    return c ? c->List() : nullptr;
}

// ---- End of a test ---------------------------------------------------------------

void SimHost::Shutdown() {
    // The destructor calls this as well, so a test that has ended the host itself gets the checks
    // only once.
    if (m_shutDown) {
        return;
    }
    m_shutDown = true;
    // Comes first, so that references released while screens close are not reported as missing
    // further down.
    CloseAllScreens();
    // Goes through all clients, not just the current one, since a client replaced by SwitchClient
    // can still have cached answers.
    for (const auto& c : m_clients.All()) {
        c->DropCache();
    }
    for (const auto& c : m_controls.All()) {
        if (c->List()) {
            c->List()->DropJob();
        }
    }
    for (PendingAnswer& p : m_answers.TakeAll()) {
        p.job->HostDrop();
    }
    if (m_posted) {
        MSG m{};
        const MSG& mine = m_posted->msg;
        // Looks at the message without removing it and compares it with the posted one, because
        // another message with the same number could be first in the queue. Only a full match is
        // taken out.
        if (IsWindow(mine.hwnd) && PeekMessageA(&m, mine.hwnd, mine.message, mine.message, PM_NOREMOVE) &&
            m.hwnd == mine.hwnd && m.wParam == mine.wParam && m.lParam == mine.lParam) {
            PeekMessageA(&m, mine.hwnd, mine.message, mine.message, PM_REMOVE);
        }
        // The hold ends whether or not the message was still in the queue.
        m_posted->job->HostDrop();
        m_posted.reset();
    }
    for (const Delivery& d : m_delivering) {
        if (d.job) {
            d.job->HostDrop();
        }
    }
    m_delivering.clear();
    if (m_client) {
        // The user is reached through the client, so the pointer is cleared only after both holds
        // are given up, the same pair that SwitchClient takes.
        m_client->HostDrop();
        m_client->User()->HostDrop();
        m_client = nullptr;
    }
    // From here on only the module's own references are looked at. Each object with a count above
    // zero gives one fault, which names the object and the number.
    for (const auto& j : m_jobs.All()) {
        if (j->ModuleRefs() > 0) {
            m_faults.Add(j->Describe() + " still holds " + std::to_string(j->ModuleRefs()) +
                         " reference(s) of the module: a Release is missing");
        }
    }
    for (const auto& c : m_clients.All()) {
        if (c->ModuleRefs() > 0) {
            m_faults.Add(c->Describe() + " still holds " + std::to_string(c->ModuleRefs()) +
                         " reference(s) of the module: a Release is missing");
        }
    }
    for (const auto& u : m_users.All()) {
        if (u->ModuleRefs() > 0) {
            m_faults.Add(u->Describe() + " still holds " + std::to_string(u->ModuleRefs()) +
                         " reference(s) of the module: a Release is missing");
        }
    }
    for (const auto& c : m_controls.All()) {
        // A control whose window went with its parent is reported too: the module has to call
        // DestroyControl for each control it created.
        if (!c->DestroyedByPort()) {
            m_faults.Add("host control " + c->Describe() + " was never destroyed through DestroyControl");
        }
    }
}

} // namespace hostsim
