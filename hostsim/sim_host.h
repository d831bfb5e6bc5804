// The simulated host terminal: the port the add-in is attached to, and
// everything behind it (client service, user, jobs, named answers, profiles,
// GUI and skin utilities, host-drawn controls, the main view, feature
// parameters and the scripted trading server).
//
// It implements every host operation the module calls, with the behaviour the
// module relies on, and records what the module does. Operations known only by
// number are recorded and answer what the test sets. Objects the module holds
// references to are counted; Shutdown() reports what was never released.
//
// A long session: what nobody holds any more (released jobs, clients and users,
// host controls destroyed through the port) is freed at the end of a Pump,
// after the most recently released ones (kept so that a late call is still
// recorded); the records grow until the session calls ForgetHistory.
//
// Messages: while a host runs, the pump offers each message of the host's own
// loop to the add-in (IAddin::PreTranslateMessage for the window and each
// parent up to the view) before dispatching it, as the terminal does.
//
// Answers: a request sent to a window or a sink waits in Answers() until the
// host delivers it, one answer at a time, when the message queue has run dry
// (the pump's idle hook). A window's answer is posted: WM_JOB_ANSWER (wParam =
// key, lParam = tag) goes through the queue, so the add-in's
// PreTranslateMessage sees it, and the next answer is posted only once that
// message has been taken. From then on, while its handler runs (a nested modal
// loop inside it included), GetAnswerJob(key) returns a new reference of the
// most recently delivered answer with that key. A sink's answer is an
// IJobSink::OnJobAnswer call from the idle hook. A synchronous Send(0, 0, 0, 0)
// is answered by Wait at once, or times out as the server says, letting
// virtual time pass instead of sleeping.
//
// OpenFeature of one of the add-in's own features is queued and carried out
// after the current call returns (when the queue has run dry), as the
// terminal does.
#pragma once

#include "host/host.h"
#include "hostsim/answer_queue.h"
#include "hostsim/client.h"
#include "hostsim/faults.h"
#include "hostsim/feature_params.h"
#include "hostsim/gui_utility.h"
#include "hostsim/job.h"
#include "hostsim/kept_objects.h"
#include "hostsim/list_export.h"
#include "hostsim/profile_stores.h"
#include "hostsim/records.h"
#include "hostsim/skin_utility.h"
#include "hostsim/trading_server.h"
#include "hostsim/user.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostsim {

class HostControl;
class ListControl;

// The settings the port answers with; tests change them freely.
struct PortSettings {
    std::string homeDir = "./"; // ends with a separator
    std::string dataDir = "./";
    int language = 936;
    int convertMode = 936;
    BOOL hasWebView = FALSE;
    BOOL online = TRUE;
    BOOL op64 = FALSE;
    int loginState = 2; // more than 1: logged in
    WPARAM listStyle = 0;
    int op90Result = 0;
    int openHostPageResult = 0;
    BOOL hasGroupDefault = TRUE;
    std::map<std::string, BOOL> groups; // HasGroup answers per group ID
    BOOL preTranslateHostMsg = FALSE;
    BOOL preTranslateFeatureMsg = FALSE;
    BOOL hookWindowProc = FALSE;
    bool refuseControls = false;          // CreateControl answers null
    std::set<std::string> missingModules; // GetModule answers null for these
    bool writeHostPageWindow = true;      // OpenHostPage leaves the page window in the block
    bool reminderTicks = true;            // IAddin::OnRiskReminderTick once a second of virtual time
    // The suitability check's owner windows.
    // Set: OpenHostPage leaves this handle (a dead one too) instead of the page window.
    HWND hostPageHandle = nullptr;
    bool noMainWindow = false; // GetMainWnd answers null
    // The host lists' exports: the folder ("" : a new one in the system's temporary directory, made
    // on the first export) and the file operations (list_export.h).
    std::string exportDir;
    ExportIo exportIo;
    // Released jobs and destroyed host controls the host keeps, of each kind, so that a late call
    // on one is still recorded as a fault; older ones are freed at the end of a Pump of the host's
    // own loop (no window procedure, modal loop, entry's Create or answer's handler running), as a
    // terminal frees what nobody holds any more.
    size_t keptReleased = 256;
    // The same for the clients and users of accounts that have logged out (each kind).
    size_t keptAccounts = 8;
};

// A screen the host holds.
struct OpenScreen {
    std::string entryId; // the entry that created or last re-used it
    IFeatureEntry* entry = nullptr;
    IFeature* feature = nullptr;
    HWND hwnd = nullptr;
};

class SimHost final : public IAddinPort, private JobHost, private ClientHost {
public:
    SimHost();
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    // ---- IAddinPort ------------------------------------------------------------
    HWND GetMainWnd() override;
    HWND GetViewWnd() override;
    void GetViewRect(RECT* rect) override;
    LPCSTR GetHomeDir() override;
    LPCSTR GetDataDir() override;
    int GetLanguage() override;
    int GetConvertMode() override;
    BOOL HasWebView() override;
    void OpenUrl(LPCSTR address) override;
    int OpenHostPage(LPCSTR name, int a, int b, void* block, int c, int d, int e, int f, int g) override;
    void OpenFeature(LPCSTR featureId, int flag) override;
    IFeature* GetActiveFeature() override;
    IFeatureParams* GetFeatureParams() override;
    void SetFeatureState(LPCSTR featureId, int state, int reserved) override;
    void LinkCode(int reserved, int kind, LPCSTR code) override;
    void Op56(LPCSTR a, int b, LPCSTR c, int d, int e, int f, int g) override;
    BOOL Op64() override;
    void SetBusy(BOOL busy) override;
    BOOL IsBusy() override;
    int NotifyUserInput() override;
    HANDLE Op79(LPCSTR featureId) override;
    int Op90(int value) override;
    BOOL HasGroup(LPCSTR groupId) override;
    int GetLoginState(int a, int b, int c) override;
    BOOL IsOnline() override;
    void Op116(LPCSTR text, int value) override;
    void* GetModule(LPCSTR name) override;
    BOOL PreTranslateHostMsg(HWND hwnd, MSG* msg) override;
    BOOL PreTranslateFeatureMsg(HWND hwnd, MSG* msg, const UINT* ids, int count, LRESULT* result) override;
    BOOL HookWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    IOp131Result* Op131(HANDLE handle) override;
    void Op132(IOp131Result* object) override;
    IXMLProfile* GetUserProfile() override;
    IXMLProfile* GetConfigProfile() override;
    IXMLProfile* GetSysProfile() override;
    IControl* CreateControl(LPCSTR className, HWND parent, const RECT* rect, UINT id, DWORD style,
                            LPCSTR text) override;
    void DestroyControl(IControl* control) override;
    WPARAM GetListStyle() override;
    IKxUser* GetCurrentUser() override;
    IKxClient* GetClient() override;
    IKxJob* GetAnswerJob(WPARAM wParam) override;
    void Op162(IKxUser* user) override;
    void PutCachedAnswer(LPCSTR name, IKxJob* job, int flag) override;
    // A reader of what is kept under the name; flag 1 also drops the entry (the
    // reader handed back still reads it), so the next read misses. Every call is
    // recorded with its flag and whether it found something.
    IKxJob* GetCachedAnswer(IKxClient* client, LPCSTR name, int flag) override;

    // ---- The host's parts ------------------------------------------------------
    TradingServer& Server() { return m_server; }
    SimGuiUtility& Gui() { return m_gui; }
    SimSkinUtility& Skin() { return m_skin; }
    SimFeatureParams& Params() { return m_params; }
    FaultLog& Faults() override { return m_faults; }
    PortRecords& Records() { return m_records; }
    PortSettings& Settings() { return m_settings; }
    ProfileStores& Profiles() { return m_profiles; }
    // Every request sent, in order.
    const std::vector<Request>& Requests() const { return m_requests; }
    // Answers on their way (hold, release, reorder them here).
    AnswerQueue& Answers() { return m_answers; }

    // ---- Accounts --------------------------------------------------------------
    // The current client and its user (null when there is none).
    SimClient* CurrentClient() const { return m_client; }
    SimUser* CurrentUser() const { return m_client ? m_client->User() : nullptr; }
    // Gives the user the branch and name the server's data holds for its user ID (when it does);
    // logging in does it, and the host application once more after loading its data.
    void ApplyInvestorIdentity(SimUser* user);
    // A new account logs in: a new client with a new user becomes current. The
    // old ones live on while the module holds references to them.
    SimClient& SwitchClient(const std::string& userId);
    // A user logs in as on the terminal: SwitchClient, then the add-in's login
    // hooks (IAddin::OnLoginEvent(5), IAddin::OnLogin(0)), then a pump.
    void LogIn(const std::string& userId);
    // The clients and users the host keeps, in order: the current ones, those the module still
    // holds, and the most recently released ones (PortSettings::keptAccounts).
    const std::vector<std::unique_ptr<SimClient>>& Clients() const { return m_clients.All(); }
    const std::vector<std::unique_ptr<SimUser>>& Users() const { return m_users.All(); }
    // With true, GetClient answers null (no client service).
    void SetNoClient(bool none) { m_noClient = none; }

    // ---- The add-in and its screens --------------------------------------------
    // The add-in the host drives (not owned). Its entries are what the tree shows.
    void SetAddin(IAddin* addin) { m_addin = addin; }
    IAddin* Addin() const { return m_addin; }
    // The entry with that feature ID (compared exactly), or null.
    IFeatureEntry* FindEntry(const std::string& featureId) const;
    // Picks an entry as the user does in the tree: Create in the view with the
    // screen already open for that entry (if any); the screen it gives becomes
    // the active one, fills the view and is shown. result: what Create answered.
    // A group row (level 0x7FFFFFFF) is first announced with IAddin::OnGroupOpen
    // (the current client service, the entry).
    IFeature* OpenEntry(const std::string& featureId, int* result = nullptr);
    // The same with an explicit existing screen (the host re-using it).
    IFeature* OpenEntry(const std::string& featureId, IFeature* existing, int* result);
    const std::vector<OpenScreen>& Screens() const { return m_screens; }
    // The open screen of an entry, or null.
    IFeature* ScreenOf(const std::string& featureId) const;
    // Makes an open screen the active one (shown in the view).
    void Activate(IFeature* feature);
    // Destroys a screen through IFeature::Destroy.
    void CloseScreen(IFeature* feature);
    void CloseAllScreens();
    // WM_ACCOUNT_CHANGED to every open screen; WM_FEATURE_REFRESH to the active one.
    void SendAccountChanged(WPARAM wParam = 0, LPARAM lParam = 0);
    void SendFeatureRefresh(WPARAM wParam = 0, LPARAM lParam = 0);
    // The host tells a screen (IFeature::OnHostNotify).
    void NotifyScreen(IFeature* feature, LPARAM value);
    // Features of other modules the test provides: OpenFeature of that ID runs
    // the handler (queued like an own feature).
    void ProvideForeignFeature(const std::string& featureId, std::function<void(int flag)> handler);

    // ---- Windows ---------------------------------------------------------------
    HWND MainWindow() const { return m_mainWnd; }
    HWND ViewWindow() const { return m_viewWnd; }
    HWND PageWindow() const { return m_pageWnd; }
    // Resizes the view; the active screen follows (WM_SIZE).
    void ResizeView(int width, int height);
    // A host dialog ("#32770") with that caption, as the host shows its own.
    HWND ShowHostDialog(const std::string& caption);
    // The host-drawn control of a window, or null.
    HostControl* ControlOf(HWND hwnd) const;
    // The host control with that ID among the children of parent, or null.
    HostControl* ControlById(HWND parent, int id) const;
    ListControl* ListOf(HWND hwnd) const;
    // The host controls created, in order: those not yet destroyed, and the most recently destroyed
    // ones (PortSettings::keptReleased).
    const std::vector<std::unique_ptr<HostControl>>& Controls() const { return m_controls.All(); }

    // ---- Delivery --------------------------------------------------------------
    // Delivers the next answer that is due (posts it to its window, or calls its
    // sink); false when none is, or when the last answer posted is still in
    // the queue.
    bool DeliverOne();
    // True while a posted answer's message has not been taken from the queue.
    bool AnswerInQueue() const { return m_posted.has_value(); }
    // Carries out the queued opens of own features; returns how many ran. Nothing runs while an
    // entry's Create is running (a modal loop inside it included).
    int RunQueuedOpens();
    // Runs the platform's queue until nothing is left to do (answers due now
    // and queued opens included); false when the pump ran away.
    bool Pump();
    // One idle step: a queued open, else one due answer. True when it did something.
    bool IdleStep();

    // ---- End of a test ---------------------------------------------------------
    // Closes the screens, drops the host's own holdings (named answers, lists,
    // answers on their way) and records every reference the module still holds
    // and every host control it never destroyed.
    void Shutdown();
    // A long session (a terminal that runs all day, the soak) calls this once it has checked what
    // the records hold, so that they do not grow with it: the requests, the boxes, the port's
    // records (the opens still queued stay), the profile writes, the feature parameters' history
    // and the host lists' commands are emptied, and answers that can never come (no reply yet,
    // and the window they were sent to is gone) are dropped. Numbering goes on: the next request's
    // seq follows the last one. The port's counters (userInputNotices, reminderTicks,
    // getClientCalls), the faults and what the host holds for the module stay. Tests that read the
    // records in full never call it.
    void ForgetHistory();

    // The faults recorded so far as one text (UTF-8), "" when none.
    std::string FaultText() const { return m_faults.Text(); }

    // The host's job behind an interface pointer, or null.
    SimJob* FindJob(IKxJob* job) const { return JobOf(job); }
    // Jobs the host made, in order (readers of named answers included): those still held, and
    // the most recently released ones (PortSettings::keptReleased).
    const std::vector<std::unique_ptr<SimJob>>& Jobs() const { return m_jobs.All(); }

private:
    // JobHost
    void OnJobSent(SimJob& job, Request request) override;
    const std::vector<FieldDef>* FieldDefsOf(int funcNo) override { return m_server.Fields(funcNo); }
    void WaitPasses(int ms) override;
    void OnSyncAnswer() override { ++m_answersGiven; }
    // ClientHost
    SimJob* NewJob(SimClient& client) override;

    SimJob* JobOf(IKxJob* job) const;
    SimClient* ClientOf(IKxClient* client) const;
    SimUser* UserOf(IKxUser* user) const;
    void CreateWindows();
    void DestroyWindows();
    void InstallFilter();
    void RemoveFilter();
    bool IsOwnFeature(const std::string& featureId) const;
    // Retires what nobody holds any more (jobs, clients and users released by the module and the
    // host, host controls destroyed through the port whose window is gone) and frees the retired
    // objects beyond PortSettings::keptReleased, when no call of the module is under way.
    void FreeReleased();
    void Note(const std::string& op, std::vector<std::string> args);
    static bool IdleHook(void* context);
    // The pump's filter while this host runs: the class library's own first
    // (it acts in the add-in's modal loops), then, in the host's loop, the
    // add-in's PreTranslateMessage for the window and each parent up to the view.
    static BOOL HostFilter(MSG* msg);
    static LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // An answer posted to its window whose message is still in the queue.
    struct PostedAnswer {
        SimJob* job;
        int seq;
        MSG msg; // hwnd, message, wParam = key, lParam = tag
    };
    // An answer whose message has been taken: its handler may be running.
    // The host's filter hands the message on itself and ends the delivery
    // (exact) when the handler returns. A loop that takes messages past the
    // filter leaves it to depth: wm::SendDepth() when the message was taken;
    // the handler runs one level deeper, so once the pump is back at that
    // depth it has returned. A null job marks a sink's call in progress (no
    // answer job meanwhile).
    struct Delivery {
        int id;
        SimJob* job;
        WPARAM key;
        int depth;
        bool exact;
    };
    bool IsPostedAnswer(const MSG& msg) const;
    // The posted answer's message has left the queue (msg: as it was taken,
    // null when it left unseen): it becomes the answer being delivered (its id
    // is returned), or is dropped when its window is gone (0).
    int TakePosted(const MSG* msg);
    // Whether the posted answer's message may still be in the queue.
    bool PostedStillQueued() const;
    // Ends the deliveries whose handlers have returned: those not ended
    // exactly that were taken at wm::SendDepth() or deeper.
    void EndReturnedDeliveries();
    // Ends delivery id and every one that began after it (inside its handler).
    void EndDelivery(int id);
    // Ends returned deliveries and notices the posted answer's message having
    // left the queue unseen (the idle hook, and the filter for other messages).
    void SettleDeliveries();
    // The filter's part for the posted answer's message, just taken: the
    // answer is delivered while the message is pre-translated (previous
    // filter, then the add-in) and, unless one of them took it, dispatched.
    BOOL DeliverTakenAnswer(MSG* msg, BOOL (*previous)(MSG*));
    // IAddin::PreTranslateMessage for the window and each parent up to the
    // view, in the host's own loop (no modal loop running).
    BOOL OfferToAddin(MSG* msg);
    class Op131Object;

    FaultLog m_faults;
    TradingServer m_server;
    SimGuiUtility m_gui;
    SimSkinUtility m_skin;
    SimFeatureParams m_params;
    PortRecords m_records;
    PortSettings m_settings;
    ProfileStores m_profiles;
    struct ModuleStub : IKxComm {};
    ModuleStub m_comm;
    ModuleStub m_gina;
    ModuleStub m_notes;

    KeptObjects<SimUser> m_users;
    KeptObjects<SimClient> m_clients;
    KeptObjects<SimJob> m_jobs;
    std::vector<std::unique_ptr<Op131Object>> m_op131;
    KeptObjects<HostControl> m_controls;
    SimClient* m_client = nullptr;
    bool m_noClient = false;
    int m_nextId = 1;

    std::vector<Request> m_requests;
    int m_nextSeq = 0; // the seq of the next request
    AnswerQueue m_answers;
    std::optional<PostedAnswer> m_posted;
    std::vector<Delivery> m_delivering; // innermost last
    int m_nextDelivery = 1;
    int m_answersGiven = 0; // answers handed over (Request::answersGiven)

    IAddin* m_addin = nullptr;
    std::vector<OpenScreen> m_screens;
    IFeature* m_active = nullptr;
    std::deque<size_t> m_openQueue; // indexes into m_records.opened
    int m_createDepth = 0;          // entries' Create calls running (queued opens wait for them)
    std::map<std::string, std::function<void(int)>> m_foreign;
    bool m_busy = false;

    HWND m_mainWnd = nullptr;
    HWND m_viewWnd = nullptr;
    HWND m_pageWnd = nullptr;
    int m_idleCookie = 0;
    BOOL (*m_prevFilter)(MSG*) = nullptr;
    SimHost* m_prevHost = nullptr;
    mutable std::vector<IFeatureEntry*> m_entries;
    mutable IAddin* m_entriesOf = nullptr;
    bool m_shutDown = false;
};

} // namespace hostsim
