// Message maps: DECLARE_MESSAGE_MAP, BEGIN_MESSAGE_MAP / END_MESSAGE_MAP and
// the ON_ entries.
//
// Each entry carries a small thunk, made from a lambda inside the map's
// function, that calls the handler with the signature the macro stands for.
// The handler is named as a pointer to member, MFC style:
//     ON_BN_CLICKED(IDC_OK, &CMyDlg::OnClickedOk)
// and converted to the exact member-function type of the macro, so a handler
// with the wrong signature does not compile. The ON_WM_ entries take no
// argument and call the class's On... handler (CWnd's default when the class
// has none). Lookup walks the class's own map first, then its base's, to
// CCmdTarget.
//
// Handler signatures:
//   ON_MESSAGE(msg, f)                 LRESULT f(WPARAM, LPARAM)
//   ON_THREAD_MESSAGE(msg, f)          void f(WPARAM, LPARAM)            (CWinThread / CWinApp maps)
//   ON_COMMAND(id, f)                  void f()
//   ON_COMMAND_EX(id, f)               BOOL f(UINT id)   (FALSE: not handled, lookup goes on)
//   ON_COMMAND_RANGE(id1, id2, f)      void f(UINT id)
//   ON_CONTROL(code, id, f)            void f()           and ON_BN_/ON_EN_/ON_CBN_/ON_LBN_/ON_STN_ entries
//   ON_CONTROL_RANGE(code, id1, id2, f) void f(UINT id)
//   ON_NOTIFY(code, id, f)             void f(NMHDR*, LRESULT*)
//   ON_NOTIFY_RANGE(code, id1, id2, f) void f(UINT id, NMHDR*, LRESULT*)
//   ON_NOTIFY_EX(code, id, f)          BOOL f(UINT id, NMHDR*, LRESULT*)
//   ON_CONTROL_REFLECT(code, f)        void f()           (in the control's own map)
//   ON_NOTIFY_REFLECT(code, f)         void f(NMHDR*, LRESULT*)
//   ON_WM_CTLCOLOR_REFLECT()           HBRUSH CtlColor(CDC*, UINT nCtlColor)
//   ON_WM_xxx()                        see the On... handlers of CWnd (mfc/cwnd.h)
// Command and control IDs and notification codes compare as 16-bit values.
#pragma once

#include "win/messages.h"
#include "win/types.h"

// A forward declaration is enough because this header only passes CCmdTarget by pointer. The casts
// to the derived class sit in macros, so they compile where a map is written; that source file
// must already have seen the full definitions of the map's class, CDC and CWnd.
class CCmdTarget;

// What a thunk gets: the window message, or the command / notification.
struct AFX_MSGCALL {
    // No thunk built by the macros below reads message or nCode; they matter for choosing the
    // entry, and the thunk relies on that choice being right.
    UINT message;
    // Raw parameters of a window or thread message. The ON_WM_ thunks split and cast them to the
    // handler's argument types, while ON_MESSAGE and ON_THREAD_MESSAGE hand them over unchanged.
    WPARAM wParam;
    LPARAM lParam;
    // The actual ID of the command or control. The range and ID-taking _EX thunks forward it,
    // which is how one handler shared by several IDs can tell them apart.
    UINT nID;
    UINT nCode;
    // For the notification thunks this must point to an AFX_NOTIFY: they cast it and read through
    // it without a test.
    void* pExtra;
    // Written by ON_MESSAGE and by the ON_WM_ thunks whose handler returns a value. Thunks for
    // void handlers leave it as it was, so the caller has to set a starting value before the call.
    // Notification handlers answer through AFX_NOTIFY::pResult instead.
    LRESULT result;
};

// Returns whether the handler took the message (the _EX handlers may decline).
typedef BOOL (*AFX_PMSGTHUNK)(CCmdTarget* pTarget, AFX_MSGCALL& call);

// The kind is kept apart from the message number because the number alone is ambiguous: ON_MESSAGE
// and ON_THREAD_MESSAGE may name the same message in one map, yet they call handlers with
// different signatures and return types.
enum AfxSig : UINT {
    // Marks the terminator that END_MESSAGE_MAP appends. A map carries no entry count, so a walk
    // over it has to stop here.
    AfxSig_end = 0,
    AfxSig_msg,     // a window message (nMessage)
    AfxSig_cmd,     // WM_COMMAND: nCode, nID..nLastID
    AfxSig_notify,  // WM_NOTIFY: nCode, nID..nLastID
    AfxSig_thread,  // a thread message of CWinThread::DispatchThreadMessageEx
    // Used by the ON_CONTROL_REFLECT and ON_NOTIFY_REFLECT families. ON_WM_CTLCOLOR_REFLECT is
    // filed as AfxSig_msg instead, since its data arrives in lParam like that of a window message.
    AfxSig_reflect, // a notification the parent reflected to the control
};

// The macros fill this aggregate by position, so reordering, inserting or removing a field means
// changing each macro that writes an entry, and the terminator in END_MESSAGE_MAP.
struct AFX_MSGMAP_ENTRY {
    // Reflected entries store WM_REFLECT_BASE plus the original message, so a control that also
    // acts as a parent can hold both ON_CONTROL and ON_CONTROL_REFLECT entries without one being
    // taken for the other.
    UINT nMessage;
    // Stored cut to a WORD by the command and notification macros. A negative notification code
    // such as -2 is therefore held as 0xFFFE (65534), and the code it is compared with has to be
    // cut the same way.
    UINT nCode;
    // Start of the ID range. Single-ID macros write the same value here and in nLastID, so one
    // range test serves both forms. Window-message, thread and reflected entries put 0 in both, as
    // an ID plays no part there.
    UINT nID;
    UINT nLastID;
    UINT nSig;
    // A plain function pointer, which the thunk lambdas can convert to because they capture
    // nothing. It is null in the terminator, so nSig has to be checked before calling it.
    AFX_PMSGTHUNK pfn;
};

// One link of the map chain. Both this and the entries are function-local statics of
// GetThisMessageMap, so pointers to them stay valid after the function returns and nobody frees
// them.
struct AFX_MSGMAP {
    // A function rather than a pointer to the base's map, so the base's table is fetched when
    // lookup gets that far and no static data in one source file depends on another file's having
    // been set up first.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// pExtra of a WM_NOTIFY command.
struct AFX_NOTIFY {
    // Where the handler leaves its answer to the notification. The thunks pass the pointer on and
    // never write through it themselves, so a handler that ignores it leaves the caller's initial
    // value in force.
    LRESULT* pResult;
    // Usually the head of a larger structure chosen by the notification code; the handler casts it
    // to that structure, so the code in the map entry and the cast in the handler must agree.
    NMHDR* pNMHDR;
};

// lParam of the combined WM_CTLCOLOR message.
struct AFX_CTLCOLOR {
    // The control being painted. ON_WM_CTLCOLOR turns it into a CWnd for the parent's handler; the
    // reflected form leaves it out, because there the control is the handler's own object.
    HWND hWnd;
    HDC hDC;
    // Passed unchanged to the handler as its last argument, which lets one handler serve the
    // several control kinds that the combined message covers.
    UINT nCtlType;
};

// Filled by OnCmdMsg when it is only asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    // The object and the map entry belong together: the entry's thunk casts its target to the
    // class whose map holds the entry, so calling pEntry->pfn with some other object would be
    // undefined behaviour.
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// The same value as BN_CLICKED. ON_COMMAND(id, f) and ON_BN_CLICKED(id, f) therefore produce
// entries with equal keys, and a menu command and a button click with one ID reach the same
// handler. Listing both for one ID in a map gives two entries that lookup cannot tell apart.
#define CN_COMMAND 0
// As a full UINT this is 0xFFFFFFFF, above every code the macros store, since those are cut to a
// WORD. Cut to 16 bits it would become 0xFFFF, the same as a notification code of -1.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

#define afx_msg

// Two functions are needed. The virtual one gives the map of the object's real class, where lookup
// starts; the static one gives the map of a named class, which is how the chain steps to the base.
// Stepping through the virtual one would return the most derived map again and never advance. The
// macro leaves the access level at protected, so members declared after it need their own access
// label.
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// Opens GetThisMessageMap and its entry array and leaves both unclosed, so only entry macros may
// follow until END_MESSAGE_MAP. ThisClass is the name the thunks cast to; it is marked
// maybe_unused because a map without entries never mentions it. Since the entries stand inside a
// member function, their lambdas may name private and protected handlers. baseClass should be the
// direct base: naming a class further up makes lookup skip the entries of those in between.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Adds the terminator, closes the array and links it to the base's map through TheBaseClass, which
// BEGIN_MESSAGE_MAP set up. Without this macro the array and the function stay open and the file
// does not compile. The base's function is only named here, not called.
#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, AfxSig_end, nullptr }                                                                      \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

// The object of the map's class inside a thunk.
#define AFX_THIS_ static_cast<ThisClass*>(pTarget_)
// The lambda must stay captureless to convert to AFX_PMSGTHUNK; ThisClass is a type, so the body
// can use it without a capture. The static_cast in AFX_THIS_ does no run-time check and relies on
// lookup having found the entry through the target's own map chain. The body is one macro
// argument, so a comma in it has to stand inside parentheses. The void casts silence
// unused-parameter warnings, for instance for a handler without arguments.
#define AFX_THUNK_(body)                                                                                     \
    [](CCmdTarget* pTarget_, AFX_MSGCALL& call_) -> BOOL {                                                   \
        (void)pTarget_;                                                                                      \
        (void)call_;                                                                                         \
        body                                                                                                 \
    }
// A pointer to member converted to the macro's exact type.
#define AFX_PMF_(memberFxn, ret, ...) static_cast<ret (ThisClass::*)(__VA_ARGS__)>(memberFxn)

// ---- Window messages ----------------------------------------------------------
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {                                                                                                        \
        static_cast<UINT>(message), 0, 0, 0, AfxSig_msg,                                                     \
            AFX_THUNK_(call_.result = (AFX_THIS_->*AFX_PMF_(memberFxn, LRESULT, WPARAM, LPARAM))(            \
                           call_.wParam, call_.lParam);                                                      \
                       return TRUE;)                                                                         \
    }                                                                                                        \
    ,

// The handler returns nothing and call_.result is left alone. Apart from that the thunk matches
// ON_MESSAGE; the AfxSig_thread kind is what keeps the entry from being taken for a window
// message.
#define ON_THREAD_MESSAGE(message, memberFxn)                                                                \
    {                                                                                                        \
        static_cast<UINT>(message), 0, 0, 0, AfxSig_thread,                                                  \
            AFX_THUNK_((AFX_THIS_->*AFX_PMF_(memberFxn, void, WPARAM, LPARAM))(call_.wParam, call_.lParam);  \
                       return TRUE;)                                                                         \
    }                                                                                                        \
    ,

// ---- Commands -------------------------------------------------------------------
#define ON_COMMAND(id, memberFxn)                                                                            \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, static_cast<WORD>(id), static_cast<WORD>(id), AfxSig_cmd,                    \
            AFX_THUNK_((AFX_THIS_->*AFX_PMF_(memberFxn, void))(); return TRUE;)                              \
    }                                                                                                        \
    ,

// The handler's BOOL becomes the thunk's return value, where ON_COMMAND returns TRUE regardless.
// Returning FALSE therefore lets a later entry or a base class see the same command.
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, static_cast<WORD>(id), static_cast<WORD>(id), AfxSig_cmd,                    \
            AFX_THUNK_(return (AFX_THIS_->*AFX_PMF_(memberFxn, BOOL, UINT))(call_.nID);)                     \
    }                                                                                                        \
    ,

// Makes one entry for the whole range: with 100 and 103 it stores nID 100 and nLastID 103, and a
// command 102 calls the handler with 102. IDs are cut to 16 bits, so 70000 would be stored as
// 4464; both ends must fit in a WORD and id must not exceed idLast.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, static_cast<WORD>(id), static_cast<WORD>(idLast), AfxSig_cmd,                \
            AFX_THUNK_((AFX_THIS_->*AFX_PMF_(memberFxn, void, UINT))(call_.nID); return TRUE;)               \
    }                                                                                                        \
    ,

// Differs from ON_COMMAND only in the code it stores. The handler gets neither the ID nor the
// code, so one used for several controls cannot tell which of them sent the notification;
// ON_CONTROL_RANGE passes the ID.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                               \
    {                                                                                                        \
        WM_COMMAND, static_cast<WORD>(wNotifyCode), static_cast<WORD>(id), static_cast<WORD>(id),            \
            AfxSig_cmd, AFX_THUNK_((AFX_THIS_->*AFX_PMF_(memberFxn, void))(); return TRUE;)                  \
    }                                                                                                        \
    ,

// The range applies to IDs, not to codes: an entry answers one notification code, so handling two
// codes for the same controls takes two entries.
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                 \
    {                                                                                                        \
        WM_COMMAND, static_cast<WORD>(wNotifyCode), static_cast<WORD>(id), static_cast<WORD>(idLast),        \
            AfxSig_cmd, AFX_THUNK_((AFX_THIS_->*AFX_PMF_(memberFxn, void, UINT))(call_.nID); return TRUE;)   \
    }                                                                                                        \
    ,

// From here to ON_STN_DBLCLK the macros only fix the code for ON_CONTROL. Codes are numbered
// separately for each control class and overlap, so an entry does not check what kind of control
// sent the message; the ID has to be that of a control of the matching class.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// Edit control codes. As with the other entries built on ON_CONTROL, the handler is a plain void
// f(), so it has to read the new text from the control itself.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
// CBN_SELCHANGE and LBN_SELCHANGE are both 1, so using the list box macro for a combo box would
// still match here, but other pairs differ: CBN_SETFOCUS is 3 and LBN_SETFOCUS is 4. Use the
// family that fits the control.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
// STN_CLICKED is 0, like BN_CLICKED and CN_COMMAND, so this entry has the same key as ON_COMMAND
// for that ID.
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ---- Notifications ---------------------------------------------------------------
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    {                                                                                                        \
        WM_NOTIFY, static_cast<WORD>(static_cast<int>(wNotifyCode)), static_cast<WORD>(id),                  \
            static_cast<WORD>(id), AfxSig_notify,                                                            \
            AFX_THUNK_(AFX_NOTIFY* n_ = static_cast<AFX_NOTIFY*>(call_.pExtra);                              \
                       (AFX_THIS_->*AFX_PMF_(memberFxn, void, NMHDR*, LRESULT*))(n_->pNMHDR, n_->pResult);   \
                       return TRUE;)                                                                         \
    }                                                                                                        \
    ,

// Unlike ON_NOTIFY, the handler receives the ID first, taken from call_.nID. The two signatures
// are not interchangeable: the cast in AFX_PMF_ rejects an ON_NOTIFY handler used here.
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                  \
    {                                                                                                        \
        WM_NOTIFY, static_cast<WORD>(static_cast<int>(wNotifyCode)), static_cast<WORD>(id),                  \
            static_cast<WORD>(idLast), AfxSig_notify,                                                        \
            AFX_THUNK_(AFX_NOTIFY* n_ = static_cast<AFX_NOTIFY*>(call_.pExtra);                              \
                       (AFX_THIS_->*AFX_PMF_(memberFxn, void, UINT, NMHDR*, LRESULT*))(                      \
                           call_.nID, n_->pNMHDR, n_->pResult);                                              \
                       return TRUE;)                                                                         \
    }                                                                                                        \
    ,

// The BOOL says whether the notification was taken; the answer to the sender still goes through
// the LRESULT pointer. A handler that writes the result and then returns FALSE leaves the
// notification open to a later entry.
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                             \
    {                                                                                                        \
        WM_NOTIFY, static_cast<WORD>(static_cast<int>(wNotifyCode)), static_cast<WORD>(id),                  \
            static_cast<WORD>(id), AfxSig_notify,                                                            \
            AFX_THUNK_(AFX_NOTIFY* n_ = static_cast<AFX_NOTIFY*>(call_.pExtra);                              \
                       return (AFX_THIS_->*AFX_PMF_(memberFxn, BOOL, UINT, NMHDR*, LRESULT*))(               \
                           call_.nID, n_->pNMHDR, n_->pResult);)                                             \
    }                                                                                                        \
    ,

// ---- Reflected notifications (in the control's map) --------------------------------
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                           \
    {                                                                                                        \
        WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(wNotifyCode), 0, 0, AfxSig_reflect,                  \
            AFX_THUNK_((AFX_THIS_->*AFX_PMF_(memberFxn, void))(); return TRUE;)                              \
    }                                                                                                        \
    ,

// Returning FALSE reports the reflected command as not taken by the control. ON_CONTROL_REFLECT
// always reports it as taken, so choose this form when the outcome depends on the handler.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                        \
    {                                                                                                        \
        WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(wNotifyCode), 0, 0, AfxSig_reflect,                  \
            AFX_THUNK_(return (AFX_THIS_->*AFX_PMF_(memberFxn, BOOL))();)                                    \
    }                                                                                                        \
    ,

// No ID is stored, because the entry sits in the map of the control that sent the notification.
// pExtra has to carry an AFX_NOTIFY just as for an entry in the parent's map.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                            \
    {                                                                                                        \
        WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(static_cast<int>(wNotifyCode)), 0, 0, AfxSig_reflect, \
            AFX_THUNK_(AFX_NOTIFY* n_ = static_cast<AFX_NOTIFY*>(call_.pExtra);                              \
                       (AFX_THIS_->*AFX_PMF_(memberFxn, void, NMHDR*, LRESULT*))(n_->pNMHDR, n_->pResult);   \
                       return TRUE;)                                                                         \
    }                                                                                                        \
    ,

// Combines the two channels: the LRESULT pointer carries the answer to the notification, and the
// returned BOOL says whether the control took it.
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                         \
    {                                                                                                        \
        WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(static_cast<int>(wNotifyCode)), 0, 0, AfxSig_reflect, \
            AFX_THUNK_(                                                                                      \
                AFX_NOTIFY* n_ = static_cast<AFX_NOTIFY*>(call_.pExtra);                                     \
                return (AFX_THIS_->*AFX_PMF_(memberFxn, BOOL, NMHDR*, LRESULT*))(n_->pNMHDR, n_->pResult);)  \
    }                                                                                                        \
    ,

// Shorthands for the control's own map, so they take a handler but no ID.
#define ON_BN_CLICKED_REFLECT(memberFxn) ON_CONTROL_REFLECT(BN_CLICKED, memberFxn)
#define ON_EN_CHANGE_REFLECT(memberFxn) ON_CONTROL_REFLECT(EN_CHANGE, memberFxn)

// The handler must be called CtlColor and take (CDC*, UINT). A null brush makes the thunk return
// FALSE, meaning the control declined, while any other brush goes into result and ends the lookup.
// So CtlColor can return null to leave the choice of colours to others. lParam must point to an
// AFX_CTLCOLOR that stays valid during the call.
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    {                                                                                                        \
        WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, AfxSig_msg,                                                  \
            AFX_THUNK_(AFX_CTLCOLOR* c_ = reinterpret_cast<AFX_CTLCOLOR*>(call_.lParam);                     \
                       HBRUSH b_ =                                                                           \
                           (AFX_THIS_->*static_cast<HBRUSH (ThisClass::*)(CDC*, UINT)>(                      \
                                            &ThisClass::CtlColor))(CDC::FromHandle(c_->hDC), c_->nCtlType);  \
                       call_.result = reinterpret_cast<LRESULT>(b_); return b_ != nullptr;)                  \
    }                                                                                                        \
    ,

// ---- The standard window messages -------------------------------------------------
// The handler is the class's own On... function, with CWnd's signature.
#define AFX_ON_WM_(message, name, ret, params, call)                                                         \
    {                                                                                                        \
        message, 0, 0, 0, AfxSig_msg,                                                                        \
            AFX_THUNK_(auto pmf_ = static_cast<ret(ThisClass::*) params>(&ThisClass::name);                  \
                       ThisClass* p_ = AFX_THIS_; call;)                                                     \
    }                                                                                                        \
    ,

// Sign-extends the low word, which matters for points left of or above the origin: a low word of
// 0xFFF8 gives -8, where LOWORD would give 65528. Both coordinate macros depend on the thunk's
// parameter name call_ and work only inside a thunk.
#define AFX_LPX_ GET_X_LPARAM(call_.lParam)
#define AFX_LPY_ GET_Y_LPARAM(call_.lParam)

// The int is widened to LRESULT with its sign, so a handler's -1, which makes window creation
// fail, arrives as -1. AFX_ON_WM_ names the handler through ThisClass, so the class's own version
// is taken if it has one and an inherited one otherwise; the cast picks the overload with this
// exact signature. The thunk then returns TRUE, so a base handler runs only if the class's handler
// calls it.
#define ON_WM_CREATE()                                                                                       \
    AFX_ON_WM_(WM_CREATE, OnCreate, int, (LPCREATESTRUCT),                                                   \
               call_.result = (p_->*pmf_)(reinterpret_cast<LPCREATESTRUCT>(call_.lParam));                   \
               return TRUE)
#define ON_WM_DESTROY() AFX_ON_WM_(WM_DESTROY, OnDestroy, void, (), (p_->*pmf_)(); return TRUE)
// The thunk does not touch the object after the handler returns, so the handler may end the
// object's lifetime as far as this function is concerned.
#define ON_WM_NCDESTROY() AFX_ON_WM_(WM_NCDESTROY, OnNcDestroy, void, (), (p_->*pmf_)(); return TRUE)
// Width and height are read unsigned, unlike the coordinates of ON_WM_MOVE: a width of 40000 stays
// 40000, where a signed reading would make it -25536.
#define ON_WM_SIZE()                                                                                         \
    AFX_ON_WM_(WM_SIZE, OnSize, void, (UINT, int, int),                                                      \
               (p_->*pmf_)(static_cast<UINT>(call_.wParam), LOWORD(call_.lParam), HIWORD(call_.lParam));     \
               return TRUE)
// Uses the signed readers, because a window's position may be negative.
#define ON_WM_MOVE()                                                                                         \
    AFX_ON_WM_(WM_MOVE, OnMove, void, (int, int), (p_->*pmf_)(AFX_LPX_, AFX_LPY_); return TRUE)
// UINT_PTR keeps the full width of wParam, so a timer ID made from a pointer survives on 64-bit
// builds.
#define ON_WM_TIMER()                                                                                        \
    AFX_ON_WM_(WM_TIMER, OnTimer, void, (UINT_PTR), (p_->*pmf_)(static_cast<UINT_PTR>(call_.wParam));        \
               return TRUE)
#define ON_WM_PAINT() AFX_ON_WM_(WM_PAINT, OnPaint, void, (), (p_->*pmf_)(); return TRUE)
#define ON_WM_NCPAINT() AFX_ON_WM_(WM_NCPAINT, OnNcPaint, void, (), (p_->*pmf_)(); return TRUE)
// The BOOL goes to the sender through result; it does not steer the lookup. A handler that returns
// FALSE has still taken the message, unlike an _EX handler. The same holds for ON_WM_SETCURSOR and
// ON_WM_MOUSEWHEEL.
#define ON_WM_ERASEBKGND()                                                                                   \
    AFX_ON_WM_(WM_ERASEBKGND, OnEraseBkgnd, BOOL, (CDC*),                                                    \
               call_.result = (p_->*pmf_)(CDC::FromHandle(reinterpret_cast<HDC>(call_.wParam)));             \
               return TRUE)
// lParam must point to an AFX_CTLCOLOR; wParam is not used. In contrast to ON_WM_CTLCOLOR_REFLECT,
// a null brush here is stored as the result and the message still counts as taken.
#define ON_WM_CTLCOLOR()                                                                                     \
    AFX_ON_WM_(WM_CTLCOLOR, OnCtlColor, HBRUSH, (CDC*, CWnd*, UINT),                                         \
               AFX_CTLCOLOR* c_ = reinterpret_cast<AFX_CTLCOLOR*>(call_.lParam);                             \
               call_.result = reinterpret_cast<LRESULT>(                                                     \
                   (p_->*pmf_)(CDC::FromHandle(c_->hDC), CWnd::FromHandle(c_->hWnd), c_->nCtlType));         \
               return TRUE)
#define ON_WM_CLOSE() AFX_ON_WM_(WM_CLOSE, OnClose, void, (), (p_->*pmf_)(); return TRUE)
// The second argument is the status from lParam, passed on as a plain UINT.
#define ON_WM_SHOWWINDOW()                                                                                   \
    AFX_ON_WM_(WM_SHOWWINDOW, OnShowWindow, void, (BOOL, UINT),                                              \
               (p_->*pmf_)(static_cast<BOOL>(call_.wParam), static_cast<UINT>(call_.lParam));                \
               return TRUE)
#define ON_WM_ENABLE()                                                                                       \
    AFX_ON_WM_(WM_ENABLE, OnEnable, void, (BOOL), (p_->*pmf_)(static_cast<BOOL>(call_.wParam)); return TRUE)
// The CWnd stands for the other window, the one losing the focus, not the one receiving the
// message. In ON_WM_KILLFOCUS it is the window gaining it.
#define ON_WM_SETFOCUS()                                                                                     \
    AFX_ON_WM_(WM_SETFOCUS, OnSetFocus, void, (CWnd*),                                                       \
               (p_->*pmf_)(CWnd::FromHandle(reinterpret_cast<HWND>(call_.wParam)));                          \
               return TRUE)
#define ON_WM_KILLFOCUS()                                                                                    \
    AFX_ON_WM_(WM_KILLFOCUS, OnKillFocus, void, (CWnd*),                                                     \
               (p_->*pmf_)(CWnd::FromHandle(reinterpret_cast<HWND>(call_.wParam)));                          \
               return TRUE)
// wParam is split: the low word is the activation state and the high word tells whether the window
// is minimized. The other window's handle comes from lParam here, not from wParam as in the focus
// messages.
#define ON_WM_ACTIVATE()                                                                                     \
    AFX_ON_WM_(WM_ACTIVATE, OnActivate, void, (UINT, CWnd*, BOOL),                                           \
               (p_->*pmf_)(LOWORD(call_.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(call_.lParam)),     \
                           static_cast<BOOL>(HIWORD(call_.wParam)));                                         \
               return TRUE)
// The low word of lParam is the hit-test code and the high word the mouse message that caused the
// activation. The int result tells the system whether to activate the window and whether to drop
// the click.
#define ON_WM_MOUSEACTIVATE()                                                                                \
    AFX_ON_WM_(WM_MOUSEACTIVATE, OnMouseActivate, int, (CWnd*, UINT, UINT),                                  \
               call_.result = (p_->*pmf_)(CWnd::FromHandle(reinterpret_cast<HWND>(call_.wParam)),            \
                                          LOWORD(call_.lParam), HIWORD(call_.lParam));                       \
               return TRUE)
#define ON_WM_SETCURSOR()                                                                                    \
    AFX_ON_WM_(WM_SETCURSOR, OnSetCursor, BOOL, (CWnd*, UINT, UINT),                                         \
               call_.result = (p_->*pmf_)(CWnd::FromHandle(reinterpret_cast<HWND>(call_.wParam)),            \
                                          LOWORD(call_.lParam), HIWORD(call_.lParam));                       \
               return TRUE)
// Shared by the mouse messages with a void (UINT, CPoint) handler. The point is read with the
// signed macros, so while the mouse is captured a position left of the client area comes through
// as negative instead of as a large positive number.
#define AFX_ON_MOUSE_(message, name)                                                                         \
    AFX_ON_WM_(message, name, void, (UINT, CPoint),                                                          \
               (p_->*pmf_)(static_cast<UINT>(call_.wParam), CPoint(AFX_LPX_, AFX_LPY_));                     \
               return TRUE)
#define ON_WM_MOUSEMOVE() AFX_ON_MOUSE_(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_ON_MOUSE_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_MOUSE_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_MOUSE_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_MOUSE_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_MOUSE_(WM_RBUTTONUP, OnRButtonUp)
// For the two non-client entries the first argument is a hit-test code rather than key flags, and
// the point is in screen coordinates. The thunk does not convert either, so code shared with the
// client handlers has to.
#define ON_WM_NCLBUTTONDOWN() AFX_ON_MOUSE_(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCMOUSEMOVE() AFX_ON_MOUSE_(WM_NCMOUSEMOVE, OnNcMouseMove)
// The wheel distance is the signed high word of wParam: 0xFF88 becomes -120, where without the
// cast to short it would be 65416. The low word holds the key flags, and the point is in screen
// coordinates.
#define ON_WM_MOUSEWHEEL()                                                                                   \
    AFX_ON_WM_(WM_MOUSEWHEEL, OnMouseWheel, BOOL, (UINT, short, CPoint),                                     \
               call_.result = (p_->*pmf_)(LOWORD(call_.wParam), static_cast<short>(HIWORD(call_.wParam)),    \
                                          CPoint(AFX_LPX_, AFX_LPY_));                                       \
               return TRUE)
// lParam is split into the repeat count (low word) and the flags (high word). With 0xC0010001 the
// handler gets a count of 1 and flags of 0xC001, so bit 31 of lParam has to be tested as 0x8000 in
// the flags.
#define AFX_ON_KEY_(message, name)                                                                           \
    AFX_ON_WM_(message, name, void, (UINT, UINT, UINT),                                                      \
               (p_->*pmf_)(static_cast<UINT>(call_.wParam), LOWORD(call_.lParam), HIWORD(call_.lParam));     \
               return TRUE)
#define ON_WM_CHAR() AFX_ON_KEY_(WM_CHAR, OnChar)
#define ON_WM_KEYDOWN() AFX_ON_KEY_(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_KEY_(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_ON_KEY_(WM_SYSKEYDOWN, OnSysKeyDown)
// wParam is passed unmasked. The system uses its low four bits itself, so a handler has to mask
// with 0xFFF0 before comparing it with an SC_ value.
#define ON_WM_SYSCOMMAND()                                                                                   \
    AFX_ON_WM_(WM_SYSCOMMAND, OnSysCommand, void, (UINT, LPARAM),                                            \
               (p_->*pmf_)(static_cast<UINT>(call_.wParam), call_.lParam);                                   \
               return TRUE)
// The handler gets the sender's own structure, not a copy, so changes to its position, size or
// flags take effect on the move in progress. The pointer is valid only during the call.
#define ON_WM_WINDOWPOSCHANGING()                                                                            \
    AFX_ON_WM_(WM_WINDOWPOSCHANGING, OnWindowPosChanging, void, (WINDOWPOS*),                                \
               (p_->*pmf_)(reinterpret_cast<WINDOWPOS*>(call_.lParam));                                      \
               return TRUE)
#define ON_WM_WINDOWPOSCHANGED()                                                                             \
    AFX_ON_WM_(WM_WINDOWPOSCHANGED, OnWindowPosChanged, void, (WINDOWPOS*),                                  \
               (p_->*pmf_)(reinterpret_cast<WINDOWPOS*>(call_.lParam));                                      \
               return TRUE)
// The handler answers by changing the structure in place; there is no result value. Fields it
// leaves alone keep the values the sender filled in.
#define ON_WM_GETMINMAXINFO()                                                                                \
    AFX_ON_WM_(WM_GETMINMAXINFO, OnGetMinMaxInfo, void, (MINMAXINFO*),                                       \
               (p_->*pmf_)(reinterpret_cast<MINMAXINFO*>(call_.lParam));                                     \
               return TRUE)
// The point is in screen coordinates and may be negative on a monitor left of or above the primary
// one. The returned hit code becomes the message result unchanged.
#define ON_WM_NCHITTEST()                                                                                    \
    AFX_ON_WM_(WM_NCHITTEST, OnNcHitTest, LRESULT, (CPoint),                                                 \
               call_.result = (p_->*pmf_)(CPoint(AFX_LPX_, AFX_LPY_));                                       \
               return TRUE)
// A menu opened from the keyboard arrives with lParam -1, which the signed readers turn into the
// point (-1, -1). The handler has to check for that before using the point as a menu position.
#define ON_WM_CONTEXTMENU()                                                                                  \
    AFX_ON_WM_(                                                                                              \
        WM_CONTEXTMENU, OnContextMenu, void, (CWnd*, CPoint),                                                \
        (p_->*pmf_)(CWnd::FromHandle(reinterpret_cast<HWND>(call_.wParam)), CPoint(AFX_LPX_, AFX_LPY_));     \
        return TRUE)
#define ON_WM_GETDLGCODE()                                                                                   \
    AFX_ON_WM_(WM_GETDLGCODE, OnGetDlgCode, UINT, (), call_.result = (p_->*pmf_)(); return TRUE)
// Passes wParam whole: its low word is the child's event and, for creation and destruction, the
// high word is the child's ID, so the handler has to split it.
#define ON_WM_PARENTNOTIFY()                                                                                 \
    AFX_ON_WM_(WM_PARENTNOTIFY, OnParentNotify, void, (UINT, LPARAM),                                        \
               (p_->*pmf_)(static_cast<UINT>(call_.wParam), call_.lParam);                                   \
               return TRUE)
#define ON_WM_CANCELMODE() AFX_ON_WM_(WM_CANCELMODE, OnCancelMode, void, (), (p_->*pmf_)(); return TRUE)
// The window gaining the capture is in lParam, not in wParam as with the focus messages.
#define ON_WM_CAPTURECHANGED()                                                                               \
    AFX_ON_WM_(WM_CAPTURECHANGED, OnCaptureChanged, void, (CWnd*),                                           \
               (p_->*pmf_)(CWnd::FromHandle(reinterpret_cast<HWND>(call_.lParam)));                          \
               return TRUE)
