/*
 * Answers questions about the recorded port calls by scanning the lists of PortRecords, which it
 * leaves unchanged.
 */
#include "hostsim/records.h"

namespace hostsim {

// Searches from the newest entry back: after states 1 and then 0 for one id, the result is 0.
int PortRecords::LastState(const std::string& id, int def) const {
    for (auto it = states.rbegin(); it != states.rend(); ++it) {
        if (it->id == id) {
            return it->state;
        }
    }
    return def;
}

int PortRecords::BusyOn() const {
    int n = 0;
    for (BOOL b : busy) {
        n += b ? 1 : 0;
    }
    return n;
}

int PortRecords::BusyOff() const {
    return static_cast<int>(busy.size()) - BusyOn();
}

std::vector<NumberedCall> PortRecords::Calls(const std::string& op) const {
    std::vector<NumberedCall> out;
    for (const NumberedCall& c : numbered) {
        if (c.op == op) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace hostsim
