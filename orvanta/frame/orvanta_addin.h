// COrvantaAddin: the add-in object the host talks to. It identifies the
// module, lists the host interfaces it needs and its 109 function entries, and
// carries the IJobSink through which the answers of its own requests arrive.
#pragma once

#include "orvanta/frame/addin_base.h"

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
