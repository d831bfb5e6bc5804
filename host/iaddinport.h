// IAddinPort: the host terminal's port, through which the add-in reaches
// everything of the host: windows and places, features, the client service,
// answers and named answers, profiles, controls and the host modules.
//
// Texts are GBK byte strings. Text results stay owned by the host and valid
// until the host changes them. Objects the host hands out are borrowed unless
// an operation says it returns a reference the caller releases.
#pragma once

#include "win/types.h"

class IControl;
class IFeature;
class IFeatureParams;
class IKxClient;
class IKxJob;
class IKxUser;
class IXMLProfile;

// The object IAddinPort::Op131 answers; the add-in calls its operations 6 and 7.
class IOp131Result {
public:
    virtual void Op6(LPCSTR text) = 0;
    virtual void Op7(int value) = 0;

protected:
    ~IOp131Result() = default;
};

// Size of the block OpenHostPage fills, and where it leaves the page window.
#define HOST_PAGE_BLOCK_SIZE 96
#define HOST_PAGE_BLOCK_HWND_OFFSET 86

class IAddinPort {
public:
    // Windows and places.
    virtual HWND GetMainWnd() = 0;
    virtual HWND GetViewWnd() = 0;
    // The view's rectangle in client coordinates of the main window.
    virtual void GetViewRect(RECT* rect) = 0;
    // The terminal's directory, ending with a separator.
    virtual LPCSTR GetHomeDir() = 0;
    virtual LPCSTR GetDataDir() = 0;
    // Code pages for text conversion (936, 950 ...).
    virtual int GetLanguage() = 0;
    virtual int GetConvertMode() = 0;
    // 0: addresses go to OpenUrl and dialogs to the page window of OpenHostPage.
    virtual BOOL HasWebView() = 0;
    virtual void OpenUrl(LPCSTR address) = 0;
    // The add-in passes ("", 0, 122, block, 1, 0, 0, 0, 0) with a zeroed block of
    // HOST_PAGE_BLOCK_SIZE bytes; the host leaves its page window at
    // HOST_PAGE_BLOCK_HWND_OFFSET.
    virtual int OpenHostPage(LPCSTR name, int a, int b, void* block, int c, int d, int e, int f, int g) = 0;

    // Features.
    virtual void OpenFeature(LPCSTR featureId, int flag) = 0;
    // The screen the host shows now, borrowed, or null.
    virtual IFeature* GetActiveFeature() = 0;
    // The one shared parameter set, borrowed.
    virtual IFeatureParams* GetFeatureParams() = 0;
    virtual void SetFeatureState(LPCSTR featureId, int state, int reserved) = 0;
    virtual void LinkCode(int reserved, int kind, LPCSTR code) = 0;
    virtual void Op56(LPCSTR a, int b, LPCSTR c, int d, int e, int f, int g) = 0;
    virtual BOOL Op64() = 0;

    // Busy state and input.
    virtual void SetBusy(BOOL busy) = 0;
    virtual BOOL IsBusy() = 0;
    virtual int NotifyUserInput() = 0;

    // Groups, login and the host's own sequences.
    virtual HANDLE Op79(LPCSTR featureId) = 0;
    virtual int Op90(int value) = 0;
    virtual BOOL HasGroup(LPCSTR groupId) = 0;
    virtual int GetLoginState(int a, int b, int c) = 0;
    virtual BOOL IsOnline() = 0;
    virtual void Op116(LPCSTR text, int value) = 0;

    // Host modules by name: "KxSkinUtility", "KxGUIUtility", "KxComm",
    // "KxGina", "KxNoteUtility"; null for any other. Never released.
    virtual void* GetModule(LPCSTR name) = 0;

    // Messages: the host sees them first; non-zero means the host took it.
    virtual BOOL PreTranslateHostMsg(HWND hwnd, MSG* msg) = 0;
    virtual BOOL PreTranslateFeatureMsg(HWND hwnd, MSG* msg, const UINT* ids, int count, LRESULT* result) = 0;
    virtual BOOL HookWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;

    virtual IOp131Result* Op131(HANDLE handle) = 0;
    virtual void Op132(IOp131Result* object) = 0;

    // Profiles, borrowed: writes are visible to later reads at once.
    virtual IXMLProfile* GetUserProfile() = 0;
    virtual IXMLProfile* GetConfigProfile() = 0;
    virtual IXMLProfile* GetSysProfile() = 0;

    // Host-drawn controls: a child of parent with that ID, style and text, at
    // rect in the parent's client coordinates. Null when the host refuses.
    virtual IControl* CreateControl(LPCSTR className, HWND parent, const RECT* rect, UINT id, DWORD style,
                                    LPCSTR text) = 0;
    // Destroys the control and its window.
    virtual void DestroyControl(IControl* control) = 0;
    // The value screens pass to the list's TLM_SETSTYLEVALUE.
    virtual WPARAM GetListStyle() = 0;

    // Client service and answers.
    // A reference the caller releases.
    virtual IKxUser* GetCurrentUser() = 0;
    // A reference the caller releases, or null when there is no client service.
    virtual IKxClient* GetClient() = 0;
    // The answer being delivered with WM_JOB_ANSWER (wParam as it came): a
    // reference the caller releases, or null when none matches.
    virtual IKxJob* GetAnswerJob(WPARAM wParam) = 0;
    virtual void Op162(IKxUser* user) = 0;
    // Keeps the answer under name; the host holds its own reference.
    virtual void PutCachedAnswer(LPCSTR name, IKxJob* job, int flag) = 0;
    // The answer kept under name for that client: a reference the caller
    // releases, or null when none is kept.
    virtual IKxJob* GetCachedAnswer(IKxClient* client, LPCSTR name, int flag) = 0;

protected:
    ~IAddinPort() = default;
};
