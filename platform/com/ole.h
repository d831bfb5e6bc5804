// The OLE embedding interfaces that a hosted control and its container use:
// the client site, the embedded object, command targets, stream persistence,
// and the document host's UI handler.
//
// Interfaces that only pass through here (monikers, containers, in-place
// frames, drop targets, data objects) are declared without methods.
#pragma once

#include "com/dispatch.h"
#include "com/stream.h"
#include "com/unknown.h"
#include "com/variant.h"

// Deriving from IUnknown lets these pointers be reference counted and queried, while separate
// types stop one from being passed for another.
struct IMoniker : IUnknown {};
struct IOleContainer : IUnknown {};
struct IOleInPlaceActiveObject : IUnknown {};
struct IOleInPlaceFrame : IUnknown {};
struct IOleInPlaceUIWindow : IUnknown {};
struct IDropTarget : IUnknown {};
struct IDataObject : IUnknown {};

// --- client site and embedded object ---

#define OLEWHICHMK_CONTAINER 1
#define OLEWHICHMK_OBJREL 2
#define OLEWHICHMK_OBJFULL 3
#define OLEGETMONIKER_ONLYIFTHERE 1

// The close options are alternatives, not bits to combine.
#define OLECLOSE_SAVEIFDIRTY 0
#define OLECLOSE_NOSAVE 1
#define OLECLOSE_PROMPTSAVE 2

// The order of the methods fixes the vtable layout, here and in the other interfaces. Adding or
// moving one means rebuilding callers and implementers together.
struct IOleClientSite : IUnknown {
    STDMETHOD(SaveObject)() PURE;
    STDMETHOD(GetMoniker)(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) PURE;
    STDMETHOD(GetContainer)(IOleContainer** ppContainer) PURE;
    STDMETHOD(ShowObject)() PURE;
    STDMETHOD(OnShowWindow)(BOOL fShow) PURE;
    STDMETHOD(RequestNewObjectLayout)() PURE;
};
typedef IOleClientSite* LPOLECLIENTSITE;

// The part of an embedded object's interface that a container of this
// platform calls: the site, and closing the object when its window goes.
struct IOleObject : IUnknown {
    // The container passes its site after creating the control and null before letting go, so an
    // implementation must accept null.
    STDMETHOD(SetClientSite)(IOleClientSite* pClientSite) PURE;
    STDMETHOD(GetClientSite)(IOleClientSite** ppClientSite) PURE;
    // The container calls this while its site is still set, and only afterwards takes the site
    // back.
    STDMETHOD(Close)(DWORD dwSaveOption) PURE;
};
typedef IOleObject* LPOLEOBJECT;

// --- commands ---

#define OLECMDID_OPEN 1
#define OLECMDID_NEW 2
#define OLECMDID_SAVE 3
#define OLECMDID_SAVEAS 4
#define OLECMDID_PRINT 6
#define OLECMDID_PRINTPREVIEW 7
#define OLECMDID_PAGESETUP 8
#define OLECMDID_REFRESH 22
#define OLECMDID_STOP 23

// One of these values goes to Exec as nCmdexecopt and says whether the command may ask the user
// first.
#define OLECMDEXECOPT_DODEFAULT 0
#define OLECMDEXECOPT_PROMPTUSER 1
#define OLECMDEXECOPT_DONTPROMPTUSER 2
#define OLECMDEXECOPT_SHOWHELP 3

// These are bits: a command that is known and can run now reports 0x1 | 0x2 = 0x3, one that is
// known but greyed out just 0x1.
#define OLECMDF_SUPPORTED 0x1
#define OLECMDF_ENABLED 0x2

// The caller fills in cmdID, and QueryStatus answers in cmdf.
typedef struct _tagOLECMD {
    ULONG cmdID;
    DWORD cmdf;
} OLECMD;

// The text runs past the end of the struct. rgwz already holds one character, so a buffer for 80
// needs room for 79 more, with cwBuf set to 80.
typedef struct _tagOLECMDTEXT {
    DWORD cmdtextf;
    ULONG cwActual;
    ULONG cwBuf;
    WCHAR rgwz[1];
} OLECMDTEXT;

// Command numbers have a meaning only within their group; a null pguidCmdGroup selects the
// standard group, which the OLECMDID values belong to.
struct IOleCommandTarget : IUnknown {
    STDMETHOD(QueryStatus)
    (const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[], OLECMDTEXT* pCmdText) PURE;
    STDMETHOD(Exec)
    (const GUID* pguidCmdGroup, DWORD nCmdID, DWORD nCmdexecopt, VARIANT* pvaIn, VARIANT* pvaOut) PURE;
};

// --- persistence ---

struct IPersist : IUnknown {
    STDMETHOD(GetClassID)(CLSID* pClassID) PURE;
};

// A new object is set up by either Load or InitNew, not by both.
struct IPersistStreamInit : IPersist {
    // Answers S_OK for changed and S_FALSE for unchanged. Both pass SUCCEEDED, so compare with
    // S_OK.
    STDMETHOD(IsDirty)() PURE;
    STDMETHOD(Load)(LPSTREAM pStm) PURE;
    STDMETHOD(Save)(LPSTREAM pStm, BOOL fClearDirty) PURE;
    STDMETHOD(GetSizeMax)(ULARGE_INTEGER* pCbSize) PURE;
    STDMETHOD(InitNew)() PURE;
};

// --- the document host's UI handler ---

#define CONTEXT_MENU_DEFAULT 0
#define CONTEXT_MENU_IMAGE 1
#define CONTEXT_MENU_CONTROL 2
#define CONTEXT_MENU_TABLE 3
#define CONTEXT_MENU_TEXTSELECT 4
#define CONTEXT_MENU_ANCHOR 5
#define CONTEXT_MENU_UNKNOWN 6

// Flags for dwFlags that can be combined: NO3DBORDER | SCROLL_NO is 0x4 | 0x8 = 0xC.
#define DOCHOSTUIFLAG_DIALOG 0x00000001
#define DOCHOSTUIFLAG_DISABLE_HELP_MENU 0x00000002
#define DOCHOSTUIFLAG_NO3DBORDER 0x00000004
#define DOCHOSTUIFLAG_SCROLL_NO 0x00000008
#define DOCHOSTUIFLAG_DISABLE_SCRIPT_INACTIVE 0x00000010
#define DOCHOSTUIFLAG_OPENNEWWIN 0x00000020
#define DOCHOSTUIFLAG_FLAT_SCROLLBAR 0x00000080

#define DOCHOSTUIDBLCLK_DEFAULT 0

typedef struct _DOCHOSTUIINFO {
    ULONG cbSize;
    DWORD dwFlags;
    DWORD dwDoubleClick;
    OLECHAR* pchHostCss;
    OLECHAR* pchHostNS;
} DOCHOSTUIINFO;

struct IDocHostUIHandler : IUnknown {
    // S_OK means the host dealt with the menu itself; S_FALSE lets the browser show its own.
    STDMETHOD(ShowContextMenu)
    (DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved, IDispatch* pdispReserved) PURE;
    STDMETHOD(GetHostInfo)(DOCHOSTUIINFO* pInfo) PURE;
    STDMETHOD(ShowUI)
    (DWORD dwID, IOleInPlaceActiveObject* pActiveObject, IOleCommandTarget* pCommandTarget,
     IOleInPlaceFrame* pFrame, IOleInPlaceUIWindow* pDoc) PURE;
    STDMETHOD(HideUI)() PURE;
    STDMETHOD(UpdateUI)() PURE;
    STDMETHOD(EnableModeless)(BOOL fEnable) PURE;
    STDMETHOD(OnDocWindowActivate)(BOOL fActivate) PURE;
    STDMETHOD(OnFrameWindowActivate)(BOOL fActivate) PURE;
    STDMETHOD(ResizeBorder)(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fRameWindow) PURE;
    // S_OK swallows the key message, while S_FALSE leaves it to the browser.
    STDMETHOD(TranslateAccelerator)(LPMSG lpMsg, const GUID* pguidCmdGroup, DWORD nCmdID) PURE;
    STDMETHOD(GetOptionKeyPath)(LPOLESTR* pchKey, DWORD dw) PURE;
    STDMETHOD(GetDropTarget)(IDropTarget* pDropTarget, IDropTarget** ppDropTarget) PURE;
    STDMETHOD(GetExternal)(IDispatch** ppDispatch) PURE;
    STDMETHOD(TranslateUrl)(DWORD dwTranslate, LPWSTR pchURLIn, LPWSTR* ppchURLOut) PURE;
    STDMETHOD(FilterDataObject)(IDataObject* pDO, IDataObject** ppDORet) PURE;
};
