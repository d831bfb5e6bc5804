/*
 * Presents the add-in to the host and ties its requests to their answers. Construction fills the
 * interface list and the entry table before a port is attached. Methods that reach into the module
 * make its class-library state current first, while the plain name, description and build-stamp
 * getters do not. Loading the settings hands m_jobSink to the configuration loader; an answer
 * comes back through that sink to OnOwnJobAnswer, which passes it to the compliance code with
 * pointers to the add-in's own flags.
 */
#include "orvanta/frame/orvanta_addin.h"

#include "orvanta/compliance/gate.h"
#include "orvanta/compliance/own_answers.h"
#include "orvanta/frame/config/config_loader.h"
#include "orvanta/frame/feature_entry.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "win/resources.h"

namespace {

// The host interfaces the module needs, with the lowest version of each.
const INTERFACE_VERSION kInterfaces[] = {
    {"IAddinPort", "6.12", 4},
    {"IXMLProfile", "6.01", 4},
    {"IGallery", "6.02", 4},
    {"IAddin", "6.03", 4},
    {"IFeatureEntry", "6.05", 4},
    {"IFeature", "6.03", 4},
    {"IHelper", "6.06", 4},
    {"IKxSkinUtility", "6.03", 4},
    {"IKxGUIUtility", "6.07", 4},
    {"IKxComm", "6.03", 4},
    {"IKxClient", "6.11", 4},
    {"IKxUser", "6.05", 4},
    {"IKxJob", "6.08", 4},
    {"IControl", "6.01", 4},
    {"IFeatureForMainView", "6.03", 4},
    {"IFeatureForPopView", "6.03", 4},
    {"IFeatureForOption", "6.02", 4},
};

} // namespace

// The sink receives this before the object is complete, which is fine because its constructor only
// stores the pointer. There is no port yet, so the host services start from null. The workday flag
// starts at 1, so the day counts as a workday until code holding the flag's address writes
// something else.
COrvantaAddin::COrvantaAddin() : m_jobSink(this) {
    InitHostServices(&m_hostServices, nullptr);
    BuildInterfaceList();
    BuildEntryTable(this);
    m_dwReminderBox = 0;
    m_dwReminderStyle = 0;
    m_dwReminderStop = 0;
    m_dwWorkday = 1;
}

COrvantaAddin::~COrvantaAddin() {
    DeleteEntries();
    m_interfaces.RemoveAll();
}

// The list is emptied first, so a second call still leaves 17 records and not 34.
void COrvantaAddin::BuildInterfaceList() {
    m_interfaces.RemoveAll();
    for (const INTERFACE_VERSION& record : kInterfaces) {
        m_interfaces.Add(record);
    }
}

AFX_MODULE_STATE* COrvantaAddin::GetModuleState() {
    return AfxGetStaticModuleState();
}

LPCSTR COrvantaAddin::GetName() {
    return ORVANTA_MODULE_NAME;
}

LPCSTR COrvantaAddin::GetDescription() {
    return GetString(nullptr, IDS_ADDIN_DESCRIPTION);
}

// The stamp is a literal fixed when this source file is compiled; a build that does not recompile
// the file keeps the earlier date and time.
LPCSTR COrvantaAddin::GetBuildDate() {
    return __DATE__;
}

LPCSTR COrvantaAddin::GetBuildTime() {
    return __TIME__;
}

BOOL COrvantaAddin::Attach(IAddinPort* port, LPARAM reserved1, LPARAM reserved2) {
    AFX_MANAGE_STATE(GetModuleState());
    return CAddinBase::Attach(port, reserved1, reserved2);
}

void COrvantaAddin::Detach() {
    AFX_MANAGE_STATE(GetModuleState());
}

void COrvantaAddin::Reserved12(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved13(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved15(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved16(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved21(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved22(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved23(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}
void COrvantaAddin::Reserved25(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
}

// The answer is the gate's alone. The existing feature, the out pointer and the result pointer are
// not used, so whatever the caller put there stays.
BOOL COrvantaAddin::BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature*, IFeature**, int*) {
    AFX_MANAGE_STATE(GetModuleState());
    return RunFeatureGate(this, GetPort(), m_hostServices.pGui, entry, parent);
}

void COrvantaAddin::LoadSettings(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
    LoadSettingsFromHost();
}

// The sink and the reminder style are passed by address and are members, so this object has to
// outlive the requests started here.
void COrvantaAddin::LoadSettingsFromHost() {
    // The configuration loader reads the host's profiles and sends the
    // add-in's start-up requests to m_jobSink.
    LoadConfiguration(GetPort(), &m_jobSink, &m_dwReminderStyle);
}

// The answer is 0 whether the resources were switched, the handle was rejected or the code was
// another one, so the caller cannot tell these cases apart by it.
int COrvantaAddin::ExtendedCall(int code, LPARAM argument, LPARAM, LPARAM, LPARAM) {
    if (code != ADDIN_CALL_SWITCH_RESOURCES) {
        return 0;
    }
    AFX_MANAGE_STATE(GetModuleState());
    HINSTANCE hResources = reinterpret_cast<HINSTANCE>(argument);
    // A handle that names no resource module would leave every text empty:
    // keep the current one.
    if (hResources && !IsResourceModule(hResources)) {
        DebugTrace("COrvantaAddin::ExtendedCall: %p is no resource module; the resources stay as they are\n",
                   static_cast<void*>(hResources));
        return 0;
    }
    // The class library and the string table each keep a resource module, so both change together,
    // and only after the handle check. For a null argument the first gets the module's instance
    // handle, while the second gets the null itself.
    AfxSetResourceHandle(hResources ? hResources : AfxGetInstanceHandle());
    SwitchResourceModule(nullptr, hResources);
    return 0;
}

// Relies on the caller having made the module state current, as CJobSink::OnJobAnswer does. The
// host record lives on the stack for this call, but its flag pointers lead to the members, so what
// is written through them lasts.
void COrvantaAddin::OnOwnJobAnswer(int tag, IKxJob* job) {
    // The compliance steps read the answers of the add-in's own requests (the job is the host's).
    OwnAnswerHost host;
    host.pPort = GetPort();
    host.pGui = m_hostServices.pGui;
    host.pAddin = this;
    host.pSink = &m_jobSink;
    host.pdwReminderBox = &m_dwReminderBox;
    host.pdwWorkday = &m_dwWorkday;
    HandleOwnAnswer(host, tag, job);
}

// The sink has no state of its own and reaches the module state through its owner. The call is
// virtual, so a derived add-in can take over the answers.
void COrvantaAddin::CJobSink::OnJobAnswer(LPARAM, int tag, IKxJob* job) {
    AFX_MANAGE_STATE(m_pOwner->GetModuleState());
    m_pOwner->OnOwnJobAnswer(tag, job);
}
