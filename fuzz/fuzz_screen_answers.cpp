// Fuzzes the whole module on the simulated host: the module linked into the program is attached to
// a new host for every input, an entry chosen by the input is opened (every entry the add-in lists
// is reachable), and every request the module sends is answered from the input: error kinds and
// codes, zero or many rows, missing and repeated fields, wrong types ("abc", "-1", "1e9"), 20 KB
// texts, invalid GBK and lead bytes at the end, late answers, and answers held, duplicated,
// reordered or delivered after the screen closed. The input also plays the user: it clicks, types
// (ID and phone numbers into the fields for them), picks rows, answers message boxes and modal
// dialogs, closes screens, logs in anew and lets time pass; and it chooses the firm variant. Each
// input's work is bounded (steps, dialog actions, boxes answered, virtual time).
//
// Besides the sanitizers' watch, it checks:
// - after every action (a step of the input, a modal dialog's action, a box answered) and every
//   answer handed over, that no request went out twice for it: the same function and fields, for
//   the same user and answer window or sink. Different causes are told apart by the host's count
//   of answers handed over and the virtual time (each timer firing at its own time);
// - at the end of every input that the host recorded no fault: every job, client and user
//   released, every host control destroyed, no call on a released object;
// - and that no private value reached the module's trace or a record the host keeps of the
//   module's calls (addresses, documents, pages and features opened, states, linked codes, named
//   answers, numbered calls, profile writes, shell calls, verification boxes): no secret typed
//   into a host's secret edit (a password, an SMS code), no ID or phone number typed into the
//   screens' fields for them, and none the server's answers carry in theirs. A request that must
//   carry such a value to the server is no leak; its text in a trace is.
#include "hostsim/host_controls.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "host/protocol.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/dialogs_customer_data.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/dialogs_trading.h"

#include "win/clock.h"
#include "win/debug_output.h"
#include "win/dialog.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/shell.h"
#include "win/uidriver.h"
#include "win/unsupported.h"
#include "win/window.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Field IDs the module reads from answers and sets in requests (the demo server's data).
constexpr int kFieldIds[] = {113, 114, 121, 122, 126, 127, 128, 129, 130, 131, 132, 140, 141, 142, 146, 147,
                             148, 149, 158, 160, 161, 169, 181, 182, 197, 202, 204, 205, 234, 250, 251, 252,
                             253, 254, 255, 280, 300, 301, 302, 306, 310, 340, 341, 342, 343, 362, 387, 388,
                             390, 391, 392, 393, 395, 397, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409,
                             410, 411, 413, 414, 417, 419, 425, 426, 429, 445, 448, 449, 452, 453, 454, 455,
                             456, 457, 458, 459, 463, 465, 466, 467, 468, 469, 474, 475, 950, 952, 953, 1136,
                             1176, 1182, 1217, 1223, 1227, 1228, 1249, 1256, 1284,
                             // The customer data's document numbers and telephones.
                             489, 490, 492, 494, 495};

// Texts where the module reads numbers, dates, codes and names.
const char* const kTexts[] = {"",       "0",        "1",           "-1",       "abc",      "1e9",
                              "2",      "9",        "99999999999", "0.01",     "-0.5",     "1.234567",
                              "000001", "20260105", "99991231",    "19000101", "09:30:00", "Y",
                              "N",      "|",        "a|b|c",       " ",        "\xb9\xa4", "\xff",
                              "\xb9",   "%s%n",     "A001",        "3",        "5",        "10"};

constexpr int kMaxSteps = 48;      // user steps per input
constexpr int kMaxDialogActs = 12; // actions a modal dialog gets before it is left to close
constexpr int kMaxBoxes = 64;      // boxes per input answered from the input
constexpr int kMaxWaitMs = 120000; // virtual time per input
constexpr size_t kLongText = 20 * 1024;

// The input read from the front; bytes past the end read as 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int Below(int n) { return n <= 0 ? 0 : Byte() % n; }
    bool Empty() const { return m_pos >= m_size; }
    std::string Bytes(size_t n) {
        std::string s;
        while (n-- && m_pos < m_size)
            s.push_back(static_cast<char>(m_data[m_pos++]));
        return s;
    }
    // A text for a field or an edit.
    std::string Text() {
        const int kind = Below(8);
        if (kind < 4)
            return kTexts[Below(static_cast<int>(std::size(kTexts)))];
        if (kind == 4)
            return std::string(kLongText, static_cast<char>('0' + Below(10))) + (Byte() & 1 ? "\xb9" : "");
        if (kind == 5)
            return std::to_string(static_cast<int>(Byte()) * 1000 + Byte());
        return Bytes(Below(12));
    }
    int FieldId(const hostsim::Request& request) {
        const int kind = Below(4);
        if (kind == 0 && !request.fields.empty())
            return request.fields[Below(static_cast<int>(request.fields.size()))].id;
        if (kind == 1)
            return Byte() | (Byte() << 8);
        return kFieldIds[Below(static_cast<int>(std::size(kFieldIds)))];
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// ORV_FUZZ_VERBOSE=1: the actions and requests of an input on standard error, to replay a finding.
bool Verbose() {
    static const bool verbose = std::getenv("ORV_FUZZ_VERBOSE") != nullptr;
    return verbose;
}

void Say(const std::string& text) {
    if (Verbose())
        std::fprintf(stderr, "%s\n", text.c_str());
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_screen_answers: %s\n", what.c_str());
        __builtin_trap();
    }
}

// Private values of this input (secrets typed, ID and phone numbers typed or answered): each one
// distinct enough not to turn up in a trace by chance.
std::vector<std::string>& Secrets() {
    static std::vector<std::string> secrets;
    return secrets;
}

int TwoBytes(Input& in) {
    return in.Byte() << 8 | in.Byte();
}

std::string Keep(std::string value) {
    Secrets().push_back(value);
    return value;
}

std::string NewSecret(Input& in) {
    return Keep("Zq" + std::to_string(100000 + TwoBytes(in)));
}

// An 18-character resident ID number with its check character, the sequence from the input.
std::string NewIdNumber(Input& in) {
    char sequence[8];
    std::snprintf(sequence, sizeof sequence, "%03d", TwoBytes(in) % 1000);
    std::string id = std::string("44010619870612") + sequence;
    static const int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int k = 0; k < 17; ++k)
        sum += (id[k] - '0') * kWeights[k];
    id.push_back("10X98765432"[sum % 11]);
    return Keep(id);
}

// A mobile number (11 digits) and a fixed telephone (area code and 8 digits).
std::string NewMobile(Input& in) {
    return Keep("1376" + std::to_string(1000000 + TwoBytes(in)));
}

std::string NewTelephone(Input& in) {
    return Keep("0755" + std::to_string(80000000 + TwoBytes(in)));
}

enum class PrivateKind { IdNumber, Mobile, Telephone };

std::string NewPrivate(Input& in, PrivateKind kind) {
    switch (kind) {
    case PrivateKind::IdNumber:
        return NewIdNumber(in);
    case PrivateKind::Mobile:
        return NewMobile(in);
    default:
        return NewTelephone(in);
    }
}

// The screens' and dialogs' fields for ID and phone numbers, by dialog template and control.
struct PrivateEdit {
    UINT dialog;
    int control;
    PrivateKind kind;
};

constexpr PrivateEdit kPrivateEdits[] = {
    {IDD_ACCOUNT_OPENING, IDC_KH_CERT_NO, PrivateKind::IdNumber},
    {IDD_ACCOUNT_OPENING, IDC_KH_MOBILE, PrivateKind::Mobile},
    {IDD_ACCOUNT_OPENING, IDC_KH_PHONE, PrivateKind::Telephone},
    {IDD_ACCOUNT_OPENING, IDC_KH_WORK_PHONE, PrivateKind::Telephone},
    {IDD_ACCOUNT_OPENING, IDC_KH_HOME_PHONE, PrivateKind::Telephone},
    {IDD_ACCOUNT_OPENING, IDC_KH_FAX, PrivateKind::IdNumber}, // an institution's contact's document
    {IDD_SIMPLE_OPENING, IDC_KHO_ID, PrivateKind::IdNumber},
    {IDD_SIMPLE_OPENING, IDC_KHO_PHONE, PrivateKind::Telephone},
    {IDD_SIMPLE_OPENING, IDC_KHO_MOBILE, PrivateKind::Mobile},
    {IDD_BATCH_OPENING, IDC_PL_PHONE, PrivateKind::Telephone},
    {IDD_CUSTOMER_DATA, IDC_ZL_ID, PrivateKind::IdNumber},
    {IDD_CUSTOMER_DATA, IDC_ZL_MOBILE, PrivateKind::Mobile},
    {IDD_CUSTOMER_DATA, IDC_ZL_PHONE, PrivateKind::Telephone},
    {IDD_CUSTOMER_DATA, IDC_ZL_WORK_PHONE, PrivateKind::Telephone},
    {IDD_CUSTOMER_DATA, IDC_ZL_HOME_PHONE, PrivateKind::Telephone},
    {IDD_CUST_INFO_CONFIRM, IDC_CIC_ORG_NO, PrivateKind::IdNumber},
    {IDD_CUST_INFO_CONFIRM, IDC_CIC_DOC_NO, PrivateKind::IdNumber},
    {IDD_CUST_INFO_CONFIRM, IDC_CIC_AGENT_NO, PrivateKind::IdNumber},
    {IDD_CUST_INFO_CONFIRM, IDC_CIC_PHONE, PrivateKind::Telephone},
    {IDD_CONTACT_INFO, IDC_CONTACT_PHONE, PrivateKind::Telephone},
    {IDD_CONTACT_INFO, IDC_CONTACT_MOBILE, PrivateKind::Mobile},
    {IDD_ID_NUMBER, IDC_ID_NUMBER, PrivateKind::IdNumber},
};

const PrivateEdit* PrivateEditOf(HWND window, HWND control) {
    const DLGTEMPLATEDEF* t = dlg::TemplateOf(window);
    if (!t)
        return nullptr;
    const int id = GetDlgCtrlID(control);
    for (const PrivateEdit& e : kPrivateEdits)
        if (e.dialog == t->id && e.control == id)
            return &e;
    return nullptr;
}

// The answers' fields that carry ID and phone numbers.
bool PrivateField(int id, PrivateKind* kind) {
    switch (id) {
    case FIELD_ID_NUMBER:
    case FIELD_492:
    case FIELD_OPEN_494:
        *kind = PrivateKind::IdNumber;
        return true;
    case FIELD_MOBILE:
        *kind = PrivateKind::Mobile;
        return true;
    case FIELD_PHONE:
    case FIELD_OPEN_456:
    case FIELD_OPEN_463:
    case FIELD_OPEN_495:
        *kind = PrivateKind::Telephone;
        return true;
    default:
        return false;
    }
}

void AddProfile(std::string& seen, hostsim::ProfileStore& store) {
    for (const hostsim::ProfileWrite& w : store.Writes())
        seen += "\n" + w.path + "\n" + w.name + "\n" + w.value;
    std::string text;
    if (store.SaveUtf8(&text).ok())
        seen += "\n" + text;
}

// Where a private value must never be: the trace and the host's records of the module's calls.
void CheckNoSecretLeft(hostsim::SimHost& host) {
    std::string seen = debugsink::Text();
    for (const debugsink::VerifyBox& b : debugsink::VerifyBoxes().Records())
        seen += "\n" + b.text + "\n" + b.caption;
    for (const shellsink::Call& c : shellsink::Calls().Records())
        seen += "\n" + c.verb + "\n" + c.file + "\n" + c.parameters + "\n" + c.directory;
    const hostsim::PortRecords& r = host.Records();
    for (const hostsim::OpenedFeature& o : r.opened)
        seen += "\n" + o.id;
    for (const std::string& u : r.urls)
        seen += "\n" + u;
    for (const std::string& d : r.documents)
        seen += "\n" + d;
    for (const hostsim::HostPageCall& p : r.hostPages)
        seen += "\n" + p.name;
    for (const hostsim::FeatureState& f : r.states)
        seen += "\n" + f.id;
    for (const hostsim::LinkedCode& c : r.linkedCodes)
        seen += "\n" + c.code;
    for (const hostsim::CacheCall& c : r.cache)
        seen += "\n" + c.name;
    for (const hostsim::NumberedCall& c : r.numbered)
        for (const std::string& a : c.args)
            seen += "\n" + a;
    for (const std::string& m : r.modules)
        seen += "\n" + m;
    for (const hostsim::ExportRecord& e : r.exports)
        seen += "\n" + e.file + "\n" + e.reason;
    hostsim::ProfileStores& profiles = host.Profiles();
    for (hostsim::ProfileKind kind : {hostsim::ProfileKind::kClient, hostsim::ProfileKind::kUser,
                                      hostsim::ProfileKind::kConfig, hostsim::ProfileKind::kSys})
        AddProfile(seen, profiles.Get(kind));
    for (const std::string& secret : Secrets())
        Check(seen.find(secret) == std::string::npos,
              "a password, code, ID or phone number reached a trace or record: " + secret);
}

// The requests one cause sent: the same request twice (function, fields, user, answer window or
// sink) is sent twice for one action. A cause is a user action (the requests since it began) and,
// within it, one answer handed over or one moment of virtual time.
class RequestWatch {
public:
    explicit RequestWatch(hostsim::SimHost& host) : m_host(host) {}

    // A new user action begins: the last one's requests are checked.
    void NextAction(const std::string& what) {
        const std::vector<hostsim::Request>& requests = m_host.Requests();
        for (size_t k = m_checked; k < requests.size(); ++k)
            Say("  request " + requests[k].Describe() + " (answers " +
                std::to_string(requests[k].answersGiven) + ", at " + std::to_string(requests[k].sentAt) +
                ")");
        Say("action: " + what);
        using Key = std::tuple<int, int64_t, std::string, int, int, HWND, IJobSink*,
                               std::vector<std::pair<int, std::string>>>;
        std::map<Key, int> seen;
        for (size_t k = m_checked; k < requests.size(); ++k) {
            const hostsim::Request& r = requests[k];
            std::vector<std::pair<int, std::string>> fields;
            for (const hostsim::FieldValue& f : r.fields)
                fields.emplace_back(f.id, f.text);
            std::sort(fields.begin(), fields.end());
            Key key{r.answersGiven,           r.sentAt, r.userId, r.funcNo,
                    static_cast<int>(r.mode), r.hwnd,   r.sink,   std::move(fields)};
            auto [it, fresh] = seen.emplace(std::move(key), static_cast<int>(k));
            Check(fresh, "a request sent twice for one action:\n  " + requests[it->second].Describe() +
                             "\n  " + r.Describe());
        }
        m_checked = requests.size();
    }

private:
    hostsim::SimHost& m_host;
    size_t m_checked = 0;
};

// The server's answer to a request, built from the input.
hostsim::Reply BuildReply(Input& in, const hostsim::Request& request) {
    hostsim::Reply reply;
    const int shape = in.Below(16);
    if (shape == 0) {
        reply = hostsim::ErrorReply(in.Below(4) - 1, in.Byte() - 128, in.Text());
    } else if (shape == 1) {
        reply = hostsim::NoAnswerReply();
    } else {
        const int rows = shape < 4 ? 0 : (shape < 13 ? in.Below(4) : in.Below(64));
        for (int r = 0; r < rows; ++r) {
            hostsim::Row row;
            // Most rows carry the request's own fields and the usual ones, some repeated.
            const int fields = in.Below(12);
            for (int f = 0; f < fields; ++f) {
                const int id = in.FieldId(request);
                PrivateKind kind;
                if (PrivateField(id, &kind) && (in.Byte() & 1))
                    row.Set(id, NewPrivate(in, kind));
                else
                    row.Set(id, in.Text());
            }
            reply.answer.rows.push_back(std::move(row));
        }
    }
    if (in.Below(4) == 0)
        reply.latencyMs = in.Below(8) * 1000;
    return reply;
}

// The window the user acts on: the topmost modal dialog, else the active screen.
HWND UserWindow(hostsim::SimHost& host) {
    if (ui::ModalDepth() > 0) {
        if (HWND dialog = ui::TopModal().dialog)
            return dialog;
    }
    IFeature* f = host.GetActiveFeature();
    return f ? f->GetHwnd() : nullptr;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> out;
    if (!parent || !IsWindow(parent))
        return out;
    for (HWND c = GetWindow(parent, GW_CHILD); c && out.size() < 256; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

// Text into a control as the user gives it: typed, one character at a time; a long text into an
// edit is pasted over its whole content (one change, within the edit's limit), as nobody types 20 KB.
void EnterText(HWND control, const std::string& text) {
    char kind[16] = "";
    GetClassNameA(control, kind, sizeof kind);
    if (text.size() <= 256 || strcasecmp(kind, "Edit") != 0) {
        ui::Type(control, text.c_str());
        return;
    }
    SetFocus(control);
    SendMessageA(control, EM_SETSEL, 0, -1);
    SendMessageA(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// One user action on a window's controls, chosen by the input.
void ActOn(hostsim::SimHost& host, Input& in, HWND window) {
    std::vector<HWND> children = Children(window);
    if (children.empty())
        return;
    // A quarter of the actions on a window with fields for ID or phone numbers go to one of them.
    std::vector<HWND> privateEdits;
    for (HWND c : children)
        if (PrivateEditOf(window, c) && IsWindowVisible(c) && IsWindowEnabled(c))
            privateEdits.push_back(c);
    HWND control = !privateEdits.empty() && in.Below(4) == 0
                       ? privateEdits[in.Below(static_cast<int>(privateEdits.size()))]
                       : children[in.Below(static_cast<int>(children.size()))];
    if (!IsWindowVisible(control) || !IsWindowEnabled(control))
        return;
    Say("  on control " + std::to_string(GetDlgCtrlID(control)));
    hostsim::HostControl* hc = host.ControlOf(control);
    if (hc && hc->Kind() == hostsim::ControlKind::SafeEdit) {
        hc->TypeSecret(in.Byte() & 1 ? in.Text() : NewSecret(in));
        return;
    }
    if (const PrivateEdit* e = PrivateEditOf(window, control); e && (in.Byte() & 1)) {
        const std::string value = NewPrivate(in, e->kind);
        Say("  typed " + value);
        ui::Type(control, value.c_str());
        return;
    }
    if (hc && hc->List()) {
        hostsim::ListControl* list = hc->List();
        const int count = list->RowCount();
        const int row = count > 0 ? in.Below(count + 1) : 0;
        switch (in.Below(3)) {
        case 0:
            list->Activate(row);
            break;
        case 1:
            list->Tick(row, in.Byte() & 1);
            break;
        default:
            list->Link(row);
            break;
        }
        return;
    }
    switch (in.Below(5)) {
    case 0:
        EnterText(control, in.Text());
        break;
    case 1:
        ui::Select(control, in.Below(6), in.Byte() & 1);
        break;
    case 2:
        ui::Key(control, in.Byte() & 1 ? VK_RETURN : VK_ESCAPE);
        break;
    default:
        ui::Click(control);
        break;
    }
}

// The answer of a box from the input: one of the buttons it offers. Once the input has run out or
// the input's boxes are many, the last button (Cancel, No): a box that asks whether to try again
// is not answered "yes" for ever.
std::optional<hostsim::BoxAnswer> AnswerBox(Input& in, const hostsim::BoxRecord& box, int* boxes) {
    const int buttons = std::max<int>(1, static_cast<int>(box.offered.size()));
    if (++*boxes > kMaxBoxes || in.Empty())
        return hostsim::BoxAnswer::Button(buttons);
    return hostsim::BoxAnswer::Button(1 + in.Below(buttons));
}

struct Run {
    hostsim::SimHost host;
    Input in;
    RequestWatch watch{host};
    int waited = 0;
    int boxes = 0;

    Run(const uint8_t* data, size_t size) : in(data, size) {}

    void Wait(int ms) {
        ms = std::min(ms, kMaxWaitMs - waited);
        if (ms <= 0)
            return;
        waited += ms;
        wm::RunFor(ms);
        host.Pump();
    }

    void Step(const std::vector<std::string>& entries) {
        hostsim::AnswerQueue& answers = host.Answers();
        const int kind = in.Below(16);
        watch.NextAction("step " + std::to_string(kind));
        switch (kind) {
        case 0:
        case 1: {
            const std::string& entry = entries[in.Below(static_cast<int>(entries.size()))];
            Say("open " + entry);
            host.OpenEntry(entry);
            break;
        }
        case 2:
            if (IFeature* f = host.GetActiveFeature())
                host.CloseScreen(f);
            break;
        case 3:
            answers.HoldNew(!answers.HoldingNew());
            break;
        case 4:
            answers.ReleaseAll();
            break;
        case 5:
            answers.Reverse();
            break;
        case 6:
            if (answers.Count() > 0)
                answers.MoveToFront(answers.Waiting()[in.Below(answers.Count())].request.seq);
            break;
        case 7:
            // An answer lost on its way: the host lets go of its job.
            if (answers.Count() > 0) {
                const hostsim::PendingAnswer& lost = answers.Waiting()[in.Below(answers.Count())];
                hostsim::SimJob* job = lost.job;
                if (answers.Drop(lost.request.seq) && job)
                    job->HostDrop();
            }
            break;
        case 8:
            // The same answer once more: the host holds the job for each delivery, as for the first.
            if (answers.Count() > 0) {
                hostsim::PendingAnswer copy = answers.Waiting()[in.Below(answers.Count())];
                if (copy.job)
                    copy.job->HostHold();
                answers.Add(copy);
            }
            break;
        case 9:
            Wait(in.Below(16) * 500);
            break;
        case 10:
            host.LogIn("fz" + std::to_string(in.Below(3)));
            break;
        case 11:
            host.SendAccountChanged();
            break;
        case 12:
            host.SendFeatureRefresh();
            break;
        default:
            ActOn(host, in, UserWindow(host));
            break;
        }
        host.Pump();
    }
};

std::vector<std::string> EntryNames(IAddin* addin) {
    std::vector<IFeatureEntry*> buffer(1024);
    const int n = addin->GetEntries(buffer.data(), static_cast<int>(buffer.size()));
    std::vector<std::string> names;
    for (int k = 0; k < n && k < static_cast<int>(buffer.size()); ++k)
        if (buffer[k] && buffer[k]->GetName())
            names.emplace_back(buffer[k]->GetName());
    return names;
}

} // namespace

// Undefined behaviour inside the module stops the run as a crash does (the input is kept).
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = OrvantaModuleLoad();
    Check(loaded, "the module did not start");
    IAddin* addin = TheApp().m_pAddin;

    vclock::Set(2026, 3, 2, 10, 0, 0);
    ui::UnattendedDialogs().Clear();
    unsupported::Calls().Clear();
    debugsink::Clear();
    shellsink::Clear();
    Secrets().clear();
    {
        Run run(data, size);
        hostsim::SimHost& host = run.host;
        host.Gui().SetStrict(false);
        host.Gui().SetResponder([&run](const hostsim::BoxRecord& box) {
            run.watch.NextAction("box");
            return AnswerBox(run.in, box, &run.boxes);
        });
        host.Server().Handle(-1, [&run](const hostsim::Request& request) -> std::optional<hostsim::Reply> {
            return BuildReply(run.in, request);
        });
        int dialogActs = 0;
        ui::ScopedDriver driver([&run, &dialogActs](const ui::ModalInfo& modal) -> bool {
            run.watch.NextAction("dialog");
            if (++dialogActs > kMaxDialogActs || run.in.Empty())
                return false; // the dialog ends as cancelled
            if (run.in.Below(4) == 0)
                return ui::Answer(modal.dialog, run.in.Byte() & 1 ? IDOK : IDCANCEL);
            ActOn(run.host, run.in, modal.dialog);
            return true;
        });

        // The firm variant from the input: half the inputs run the plain module, the others one of
        // the variants the screens tell apart.
        static const int kVariants[] = {1,  2,  3,  4,  6,  7,  12, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24,
                                        25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                                        45, 46, 47, 48, 49, 50, 51, 52, 61, 67, 68, 69, 70, 71, 73, 75, 77};
        const int pick = run.in.Byte();
        const int variant = pick < 128 ? 0 : kVariants[pick % std::size(kVariants)];
        host.Profiles().client().SetValue("LoginInfo", "QSID", std::to_string(variant).c_str());
        Say("firm variant " + std::to_string(variant));

        host.SetAddin(addin);
        addin->Attach(&host, 0, 0);
        host.Pump();
        addin->LoadSettings(0);
        host.Pump();

        const std::vector<std::string> entries = EntryNames(addin);
        Check(!entries.empty(), "the add-in lists no entry");
        // The first entry from the first two bytes, so that every entry is reachable.
        const int first = (run.in.Byte() | (run.in.Byte() << 8)) % static_cast<int>(entries.size());
        Say("open " + entries[first]);
        host.OpenEntry(entries[first]);
        host.Pump();
        for (int step = 0; step < kMaxSteps && !run.in.Empty(); ++step) {
            dialogActs = 0;
            run.Step(entries);
        }
        // Whatever is still on its way arrives, late, after the screens closed.
        run.watch.NextAction("late answers");
        host.Answers().HoldNew(false);
        host.Answers().ReleaseAll();
        host.Pump();
        if (std::getenv("ORV_FUZZ_VERBOSE"))
            std::fprintf(stderr, "entries %zu, first %s, requests %zu, boxes %zu, screens %zu\n",
                         entries.size(), entries[first].c_str(), host.Requests().size(),
                         host.Gui().Boxes().size(), host.Screens().size());
        run.watch.NextAction("close");
        host.CloseAllScreens();
        host.Pump();
        host.Shutdown();
        run.watch.NextAction("end");
        addin->Detach();
        Check(host.Faults().Empty(), "the host recorded faults:\n" + host.FaultText());
        CheckNoSecretLeft(host);
        host.Server().Clear();
        host.Gui().SetResponder({});
    }
    ui::UnattendedDialogs().Clear();
    unsupported::Calls().Clear();
    return 0;
}
