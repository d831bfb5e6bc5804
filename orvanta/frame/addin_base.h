// CAddinBase: the add-in object's base, with a harmless default for every host
// operation but the four that identify the module. It holds what the defaults
// work on: the host services, the function entries and the interface list.
#pragma once

#include "host/iaddin.h"
#include "orvanta/frame/host_services.h"

#include "mfc/afx.h"

class CFeatureEntry;

class CAddinBase : public IAddin {
public:
    CAddinBase();
    CAddinBase(const CAddinBase&) = delete;
    CAddinBase& operator=(const CAddinBase&) = delete;

    // IAddin. GetName, GetDescription, GetBuildDate and GetBuildTime are the
    // derived class's.
    // Null buffer or maximum 0: the number of records. Otherwise copies the
    // first min(maximum, count) records and answers how many; never more than
    // the maximum.
    int GetInterfaces(INTERFACE_VERSION* buffer, int maximum) override;
    // Stores the port and fetches the host modules; a null port leaves all six
    // services null. Answers 1.
    BOOL Attach(IAddinPort* port, LPARAM reserved1, LPARAM reserved2) override;
    void Detach() override;
    IAddinPort* GetPort() override;
    // The same rule as GetInterfaces, for the function entries.
    int GetEntries(IFeatureEntry** buffer, int maximum) override;
    // The permanent window object of this module for the window answers; 0
    // for any other window.
    BOOL PreTranslateMessage(HWND hwnd, MSG* msg) override;
    // Lets every feature open.
    BOOL BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature* existing, IFeature** out,
                             int* result) override;
    // Fetches the host modules again from the stored port (all null without one).
    void RefreshModules(LPARAM unused) override;
    void Reserved12(LPARAM unused) override;
    void Reserved13(LPARAM unused) override;
    void LoadSettings(LPARAM unused) override;
    void Reserved15(LPARAM unused) override;
    void Reserved16(LPARAM unused) override;
    void StopRiskReminder(LPARAM unused) override;
    void OnRiskReminderTick(LPARAM unused) override;
    void ReloadUserDefaults(LPARAM unused) override;
    void OnLoginEvent(int code) override;
    void Reserved21(LPARAM unused) override;
    void Reserved22(LPARAM unused) override;
    void Reserved23(LPARAM unused) override;
    void OnLogin(LPARAM unused) override;
    void Reserved25(LPARAM unused) override;
    void OnGroupOpen(IKxClient* client, IFeatureEntry* entry) override;
    int ExtendedCall(int code, LPARAM argument, LPARAM a, LPARAM b, LPARAM c) override;

    virtual ~CAddinBase();

    // Appends an entry to the list (the entry table's builder uses it); the
    // list owns it from then on.
    void AddEntry(CFeatureEntry* pEntry);
    const HOST_SERVICES& GetHostServices() const { return m_hostServices; }
    INT_PTR GetEntryCount() const { return m_entries.GetSize(); }
    CFeatureEntry* GetEntryAt(INT_PTR nIndex) const;
    INT_PTR GetInterfaceCount() const { return m_interfaces.GetSize(); }

protected:
    // Deletes every entry, front to back, taking each out of the list as it goes.
    void DeleteEntries();

    HOST_SERVICES m_hostServices;
    CArray<CFeatureEntry*, CFeatureEntry*> m_entries;
    CArray<INTERFACE_VERSION, const INTERFACE_VERSION&> m_interfaces;
};
