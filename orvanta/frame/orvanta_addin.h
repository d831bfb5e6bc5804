// COrvantaAddin: the add-in object the host talks to. It identifies the
// module, lists the host interfaces it needs and its 109 function entries, and
// carries the IJobSink through which the answers of its own requests arrive.
#pragma once

#include "orvanta/frame/addin_base.h"

#include "host/ifeature.h"
#include "host/ikxjob.h"
#include "mfc/module_state.h"

// The module's name as the host shows it.
#define ORVANTA_MODULE_NAME "Orvanta"
// ExtendedCall's code that switches the resource module.
#define ADDIN_CALL_SWITCH_RESOURCES (-65530)

class COrvantaAddin : public CAddinBase {
public:
    COrvantaAddin();

    // IAddin
    LPCSTR GetName() override;
    // String 10119 "基金模块".
    LPCSTR GetDescription() override;
    // The compiler's date and time stamps of this build.
    LPCSTR GetBuildDate() override;
    LPCSTR GetBuildTime() override;
    BOOL Attach(IAddinPort* port, LPARAM reserved1, LPARAM reserved2) override;
    void Detach() override;
    void Reserved12(LPARAM unused) override;
    void Reserved13(LPARAM unused) override;
    // Loads the configuration from the host's profiles.
    void LoadSettings(LPARAM unused) override;
    void Reserved15(LPARAM unused) override;
    void Reserved16(LPARAM unused) override;
    void Reserved21(LPARAM unused) override;
    void Reserved22(LPARAM unused) override;
    void Reserved23(LPARAM unused) override;
    void Reserved25(LPARAM unused) override;
    // The feature-open gate (orvanta/compliance/gate.h): non-zero lets the entry open its
    // screen, 0 refuses it (the entry's Create then answers 0 and makes nothing).
    BOOL BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature* existing, IFeature** out,
                             int* result) override;
    // Code -65530: the argument (0: the module's own instance) becomes the
    // resource module of the module state and of the string table. Any other
    // code changes nothing. Always answers 0.
    int ExtendedCall(int code, LPARAM argument, LPARAM a, LPARAM b, LPARAM c) override;

    // ---- Login, group and reminder hooks, and the handler entries (orvanta_addin_hooks.cpp) ----
    // Operation 17: switches the timed risk reminder off for the rest of the add-in's life.
    void StopRiskReminder(LPARAM unused) override;
    // Operation 18: one tick of the timed risk reminder (risk_reminder.h).
    void OnRiskReminderTick(LPARAM unused) override;
    // Operation 19: reads the user's currency display switches again (g_UserSysSettings).
    void ReloadUserDefaults(LPARAM unused) override;
    // Operation 20: the login-time checks, for event code 5 while the trading add-in is present.
    void OnLoginEvent(int code) override;
    // Operation 24: the login-time checks while the trading add-in is absent.
    void OnLogin(LPARAM unused) override;
    // Operation 26: the account queries of a group's first opening (group_entries.h).
    void OnGroupOpen(IKxClient* client, IFeatureEntry* entry) override;

    // Handlers of the handler entries (entry_table.cpp): (entry, parent, existing, out) -> the
    // result of the entry's create operation. None of them sets the out feature.
    int OnFundGroupEntry(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnFinancGroupEntry(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnEntryAlwaysOpen(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnRiskLevelQuery(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnOpenRiskTestUrl(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnOpenRiskResultUrl(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnCollectiveAssetNotice(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int RedirectToFundPurchase(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int RedirectToFundRedemption(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int RedirectToWealthJoin(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int RedirectToWealthExit(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnInvestorRightsNotice(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);
    int OnRepoAgreementNotice(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting, IFeature** ppOut);

    ~COrvantaAddin() override;
    // This module's class-library state.
    virtual AFX_MODULE_STATE* GetModuleState();

    // The sink the add-in's own asynchronous requests are sent to.
    IJobSink* GetJobSink() { return &m_jobSink; }

protected:
    // An answer of one of the add-in's own requests (tag as sent), handed to
    // HandleOwnAnswer (orvanta/compliance/own_answers.h); the job is borrowed
    // for the call.
    virtual void OnOwnJobAnswer(int tag, IKxJob* job);

    class CJobSink : public IJobSink {
    public:
        explicit CJobSink(COrvantaAddin* pOwner) : m_pOwner(pOwner) {}
        void OnJobAnswer(LPARAM unused, int tag, IKxJob* job) override;

    private:
        COrvantaAddin* m_pOwner;
    };

public:
    CJobSink m_jobSink;
    DWORD m_dwReminderBox = 0;   // a reminder box is open
    DWORD m_dwReminderStyle = 0; // style bits of the reminder box
    DWORD m_dwReminderStop = 0;  // the host stopped the reminder
    DWORD m_dwWorkday = 1;       // today is a workday

private:
    void BuildInterfaceList();
    // The configuration loader's call.
    void LoadSettingsFromHost();
};
