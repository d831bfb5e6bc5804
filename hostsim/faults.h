// What the module did wrong, as the simulated host saw it: reference-count
// errors, unexpected message boxes, calls on released objects. A test fails
// when anything is recorded here; messages are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

class FaultLog {
public:
    void Add(const std::string& message) { m_faults.push_back(message); }
    const std::vector<std::string>& All() const { return m_faults; }
    bool Empty() const { return m_faults.empty(); }
    void Clear() { m_faults.clear(); }
    // Every fault on a line of its own.
    std::string Text() const;

private:
    std::vector<std::string> m_faults;
};

// Reference counting of a host object. The module's references (GetRef,
// the new references operations return, Release) are counted apart from the
// host's own holdings, so that a forgotten or doubled Release is told apart
// from what the host keeps. A released object is kept a while before the host
// frees it (PortSettings::keptReleased, keptAccounts): a call after the last
// release is recorded, not undefined.
class RefTracked {
public:
    RefTracked(FaultLog& faults, std::string kind, int id)
        : m_faults(&faults), m_kind(std::move(kind)), m_id(id) {}

    int ModuleRefs() const { return m_moduleRefs; }
    int HostRefs() const { return m_hostRefs; }
    bool Alive() const { return m_moduleRefs + m_hostRefs > 0; }
    int Id() const { return m_id; }
    // "job #3 (function 2126)" and the like, for messages.
    virtual std::string Describe() const;

    void ModuleAddRef() { ++m_moduleRefs; }
    // Records a release without a reference; true when the release was valid.
    bool ModuleRelease(const char* operation);
    void HostHold() { ++m_hostRefs; }
    void HostDrop();
    // Records a call on an object that every holder has released.
    bool CheckAlive(const char* operation);

protected:
    ~RefTracked() = default;
    FaultLog& Faults() const { return *m_faults; }

private:
    FaultLog* m_faults;
    std::string m_kind;
    int m_id;
    int m_moduleRefs = 0;
    int m_hostRefs = 0;
};

} // namespace hostsim
