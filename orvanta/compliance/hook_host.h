// What the add-in's hooks and handler entries reach of the add-in object: its host port and GUI
// utility, the add-in itself (owner of dialogs), the sink its own requests are answered to, and
// the timed reminder's flags. The add-in fills one for every call.
#pragma once

#include "win/types.h"

class IAddin;
class IAddinPort;
class IJobSink;
class IKxGUIUtility;

struct ComplianceHookHost {
    IAddinPort* pPort = nullptr;
    IKxGUIUtility* pGui = nullptr;
    IAddin* pAddin = nullptr;
    IJobSink* pSink = nullptr;
    DWORD* pdwReminderBox = nullptr;   // 1 while a reminder box waits for an answer
    DWORD* pdwReminderStop = nullptr;  // 1 once the host stopped the reminder
    DWORD* pdwWorkday = nullptr;       // 0 on Saturday and Sunday
    DWORD* pdwReminderStyle = nullptr; // style bits added to the reminder box's flags
};

// The host's message box with the caption 10001 "提示" and the host's main window as owner; 0
// without a GUI utility.
int HookBox(const ComplianceHookHost& host, LPCSTR pszText, UINT nFlags);
