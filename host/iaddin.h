// IAddin: the add-in object as the host terminal drives it, and the record of
// the interface list it reports.
#pragma once

#include "win/types.h"

class IAddinPort;
class IFeature;
class IFeatureEntry;
class IKxClient;

// One entry of the add-in's interface list: the host interface it needs and
// the minimum version (major and minor number separated by a point).
struct INTERFACE_VERSION {
    LPCSTR name;
    LPCSTR version;
    int third; // 4 in every record
};

class IAddin {
public:
    virtual LPCSTR GetName() = 0;
    virtual LPCSTR GetDescription() = 0;
    virtual LPCSTR GetBuildDate() = 0;
    virtual LPCSTR GetBuildTime() = 0;
    // Null buffer or maximum 0: the number of records; else copies at most
    // maximum records and answers how many it copied.
    virtual int GetInterfaces(INTERFACE_VERSION* buffer, int maximum) = 0;
    virtual BOOL Attach(IAddinPort* port, LPARAM reserved1, LPARAM reserved2) = 0;
    virtual void Detach() = 0;
    virtual IAddinPort* GetPort() = 0;
    // Same rule as GetInterfaces, for the function entries.
    virtual int GetEntries(IFeatureEntry** buffer, int maximum) = 0;
    virtual BOOL PreTranslateMessage(HWND hwnd, MSG* msg) = 0;
    // The feature-open gate: non-zero lets the entry open its screen.
    virtual BOOL BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature* existing, IFeature** out,
                                     int* result) = 0;
    virtual void RefreshModules(LPARAM unused) = 0;
    virtual void Reserved12(LPARAM unused) = 0;
    virtual void Reserved13(LPARAM unused) = 0;
    virtual void LoadSettings(LPARAM unused) = 0;
    virtual void Reserved15(LPARAM unused) = 0;
    virtual void Reserved16(LPARAM unused) = 0;
    virtual void StopRiskReminder(LPARAM unused) = 0;
    // The host calls it at least once a second.
    virtual void OnRiskReminderTick(LPARAM unused) = 0;
    virtual void ReloadUserDefaults(LPARAM unused) = 0;
    virtual void OnLoginEvent(int code) = 0;
    virtual void Reserved21(LPARAM unused) = 0;
    virtual void Reserved22(LPARAM unused) = 0;
    virtual void Reserved23(LPARAM unused) = 0;
    virtual void OnLogin(LPARAM unused) = 0;
    virtual void Reserved25(LPARAM unused) = 0;
    virtual void OnGroupOpen(IKxClient* client, IFeatureEntry* entry) = 0;
    // Only code -65530 acts (argument: the resource module, 0 for the add-in's own).
    virtual int ExtendedCall(int code, LPARAM argument, LPARAM a, LPARAM b, LPARAM c) = 0;

protected:
    ~IAddin() = default;
};

// The one function a module exports: its add-in object.
typedef IAddin* (*ADDIN_GETOBJECT_PROC)();
#define ADDIN_GETOBJECT_NAME "Addin_GetObject"
