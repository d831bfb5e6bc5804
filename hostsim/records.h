// What the module asked of the host port besides requests and boxes: features
// opened, addresses, feature states, linked codes, busy changes, named-answer
// calls and the calls known only by number. Texts are GBK.
#pragma once

#include "win/types.h"

#include <string>
#include <vector>

namespace hostsim {

struct OpenedFeature {
    std::string id;
    int flag = 0;
    bool own = false;     // one of the add-in's entries: queued and carried out
    bool done = false;    // carried out
    int createResult = 0; // what the entry's Create answered
};

struct FeatureState {
    std::string id;
    int state = 0;
    int reserved = 0;
};

struct LinkedCode {
    int reserved = 0;
    int kind = 0;
    std::string code;
};

struct CacheCall {
    bool put = false;
    std::string name;
    int flag = 0;
    bool hit = false; // Get: something was kept under the name
};

// A call of an operation known only by number, with its arguments as text.
struct NumberedCall {
    std::string op; // "Op56", "Op90" ...
    std::vector<std::string> args;
};

struct HostPageCall {
    std::string name;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};

// One export of a host list (TLM_EXPORT).
struct ExportRecord {
    bool ok = false;
    int rows = 0;       // the rows written
    std::string file;   // the file written (UTF-8 path), "" when none
    std::string reason; // why it failed (UTF-8), "" when it did not
};

struct PortRecords {
    std::vector<OpenedFeature> opened;
    std::vector<std::string> urls;      // OpenUrl
    std::vector<std::string> documents; // links opened from host labels
    std::vector<HostPageCall> hostPages;
    std::vector<FeatureState> states;
    std::vector<LinkedCode> linkedCodes;
    std::vector<BOOL> busy; // every SetBusy, in order
    std::vector<CacheCall> cache;
    std::vector<NumberedCall> numbered;
    std::vector<std::string> modules; // GetModule names asked
    std::vector<int> droppedAnswers;  // requests whose window was gone when the answer came
    int userInputNotices = 0;
    int reminderTicks = 0; // OnRiskReminderTick calls the host made
    int getClientCalls = 0;
    // Exports of the host lists, in order.
    std::vector<ExportRecord> exports;

    // The last state set for a feature, or def when none.
    int LastState(const std::string& id, int def = -1) const;
    // How often SetBusy(1) and SetBusy(0) came.
    int BusyOn() const;
    int BusyOff() const;
    std::vector<NumberedCall> Calls(const std::string& op) const;
};

} // namespace hostsim
