// COrvantaApp: the module's one application object. It holds the module's
// string table and the add-in object the host drives, and pre-translates the
// messages of the module's own message loops.
//
// The module starts with OrvantaModuleLoad and ends with OrvantaModuleUnload.
// The shared library runs them when it is loaded and unloaded
// (module_entry.cpp); code that links the module statically (tests) calls
// them itself.
#pragma once

#include "orvanta/frame/orvanta_addin.h"
#include "orvanta/support/string_table.h"

#include "mfc/winapp.h"

class COrvantaApp : public CWinApp {
public:
    COrvantaApp();
    ~COrvantaApp() override;

    // Makes the application's string table the current one.
    BOOL InitInstance() override;
    // Releases the current string table.
    int ExitInstance() override;
    // Tells the host about user input, eats clicks while the host is busy and
    // offers the message to the module's windows and to the host.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CStringTable m_stringTable;
    COrvantaAddin* m_pAddin;
    COrvantaAddin m_addin;

    DECLARE_MESSAGE_MAP()
};

// The application object (made on first use).
COrvantaApp& TheApp();

// Module start-up: the application object, the support library's objects,
// then the application's InitInstance. TRUE when it started.
BOOL OrvantaModuleLoad();
// Module shut-down: ExitInstance, then the support library's objects. Safe to
// call after the application object is gone (the end of the process).
void OrvantaModuleUnload();
