// Steps that several stages of the feature-open gate share, and that later screens use too:
// a document of the terminal's directory shown in the notice dialog, the assessment page, the
// default risk level the investor accepts instead of an assessment, and the server's fund
// assessment status.
#pragma once

#include "orvanta/compliance/gate.h"

#include "mfc/atltypes.h"
#include "mfc/cstring.h"
#include "win/types.h"

#include <functional>

class IKxJob;
class IKxUser;

// ---- ShowFileNotice ---------------------------------------------------------------------------
// Documents longer than this are not read: the notice shows an empty text and a trace line says so.
#define GATE_NOTICE_MAX_BYTES (8L * 1024 * 1024)

// What ShowFileNotice answers besides the dialog's own result (IDOK, IDCANCEL).
#define GATE_NOTICE_NOT_SHOWN 0  // no main window, no window object for it, or a text rule refused
#define GATE_NOTICE_MISSING (-1) // the file is not there: nothing was shown

// How a stage changes the document's text before it is shown: placeholders (a rule may refuse,
// and the notice is then not shown) and the date line appended at the end.
struct GateNoticeRules {
    // Called with the file's text; FALSE refuses (ShowFileNotice answers GATE_NOTICE_NOT_SHOWN).
    std::function<BOOL(CString& strText)> placeholders;
    // 0: no date line; otherwise the string ID of its CTime format (10079 or 10094).
    UINT nDateLineFormat = 0;
};

// The document's text as ShowFileNotice reads it: the whole file up to its first NUL byte,
// converted to the traditional code page only when the string table reads from another resource
// module than the module's own. *pbExists tells whether the file is there at all. An existing
// file that cannot be read, or one over GATE_NOTICE_MAX_BYTES, gives an empty text.
CString ReadNoticeFile(IAddinPort* pPort, LPCSTR pszPath, BOOL* pbExists);

// The current local date in the format of string nFormat (a CTime format; the file's text itself
// is never used as a format).
CString GateDateLine(UINT nFormat);

// The host's view area mapped to the screen against the main window (empty without one).
CRect GateViewOnScreen(IAddinPort* pPort, HWND hMain);

// Shows the file of the terminal's directory (ctx.strHomeDir + pszFile) in the notice dialog over
// the host's view area, with the main window as parent, the style and the caption (a string ID).
// GATE_NOTICE_MISSING when the file is not there; GATE_NOTICE_NOT_SHOWN without a main window or
// its window object or when a rule refuses; otherwise what the dialog ended with.
INT_PTR ShowFileNotice(GateContext& ctx, LPCSTR pszFile, int nStyle, UINT nCaption,
                       const GateNoticeRules& rules = GateNoticeRules());

// ---- OpenAssessmentPage -----------------------------------------------------------------------
// Opens an assessment address: OpenAddress (open_address.h), which puts the URL-encoded user ID
// in place of "@@@@@@@@" and opens only web addresses and documents of the terminal's directory.
// 1 when it was handed on, 0 when it was refused or failed.
BOOL OpenAssessmentPage(IAddinPort* pPort, LPCSTR pszAddress);

// ---- AcceptDefaultRiskLevel -------------------------------------------------------------------
// The default-level request 136 {234 "0", 113 pszMode} ("1" accepts the level, "2" only records
// that the investor went on with it), not yet sent: a reference the caller releases, or null without
// a port, a client service or a job.
IKxJob* NewDefaultLevelJob(IAddinPort* pPort, LPCSTR pszMode);

enum DefaultLevelResult {
    DEFAULT_LEVEL_UNAVAILABLE = 0, // no client service or no job
    DEFAULT_LEVEL_REFUSED = 1,     // the server refused, or the client service went away
    DEFAULT_LEVEL_TIMED_OUT = 2,   // no answer in time
    DEFAULT_LEVEL_DONE = 3,        // accepted and recorded ("HaveJJCP" = 1)
};
// Request 136 {234 "0", 113 "1"}, waited for; the answer's text (field 149, if any) is shown with
// caption 10085 (flags 0x40, owner hParent); then "HaveJJCP" = 1 for the investor.
DefaultLevelResult AcceptDefaultRiskLevel(IAddinPort* pPort, IKxGUIUtility* pGui, HWND hParent);

// ---- QueryRiskStatus --------------------------------------------------------------------------
// Request 140 without fields, waited for. 0 without a client service or a job, or when the
// server refused; 1 otherwise. An answer in time is stored for the user it ran under with
// WriteFreshFundStatus (state from 1223, customer type from 450, both as atol reads them); no
// answer in time stores nothing.
BOOL QueryRiskStatus(IAddinPort* pPort);

// ---- Message boxes of the gate ------------------------------------------------------------------
// A host box with the texts of two string IDs; IDCANCEL when there is no GUI module.
int GateBox(IKxGUIUtility* pGui, UINT nText, UINT nCaption, UINT nFlags, HWND hOwner);
// A redirect: the host opens the feature (flag 1) after the gate returns; the gate refuses.
int GateRedirect(GateContext& ctx, LPCSTR pszFeatureId);
