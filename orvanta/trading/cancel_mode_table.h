// The modes of the order-cancellation screen as data: which entry opens which mode, its list query,
// the name its list answer is kept under, the request that cancels (or terminates) a row, the texts
// of its confirmation and of its "please choose" message; the fields a cancel reads from a row and
// the fields its request carries, by mode.
#pragma once

#include "win/types.h"

// How a request field gets its value.
enum CancelValueKind {
    CANCEL_VALUE_ROW,     // the row's field nSource as text
    CANCEL_VALUE_TEXT,    // the literal text pszText
    CANCEL_VALUE_INT,     // the literal integer nValue (IKxJob::SetFieldInt)
    CANCEL_VALUE_FUNC_NO, // the request's function number is set once more (nField unused)
};

// Pseudo field of a row: the serial number of a signed e-contract (row 169, or 146 in firm
// variant 26).
constexpr int CANCEL_FIELD_SERIAL = -169;

// One step of a cancel request.
struct CANCEL_REQUEST_STEP {
    CancelValueKind kind;
    int nField;     // the request field
    int nSource;    // CANCEL_VALUE_ROW: the row field (or CANCEL_FIELD_SERIAL)
    LPCSTR pszText; // CANCEL_VALUE_TEXT
    int nValue;     // CANCEL_VALUE_INT
};

// One field read from a row: read whole, then cut to nMaxBytes (the screen's buffer less its
// terminator) on a character boundary.
struct CANCEL_ROW_FIELD {
    int nField; // the row field (CANCEL_FIELD_SERIAL: the serial number)
    int nMaxBytes;
};

struct CANCEL_MODE {
    int nMode;             // m_nMode
    LPCSTR pszFeatureId;   // the entry, compared without regard to case
    UINT nEntryCaptionId;  // the entry's caption
    WORD nListFunc;        // the list query
    WORD nTodayListFunc;   // the list query when g_JJDRWTCX is set
    LPCSTR pszCacheName;   // the list answer's name; "" when it is built from a function number
    WORD nCancelFunc;      // the request of a row
    BOOL bTermination;     // its answers are terminations (10708, never the firm-40 text)
    BOOL bTodayCondition;  // g_JJCDSHOWTODAY adds the date condition
    UINT nCategoryId;      // the category of the confirmation; 0: the built-in bank text
    UINT nConfirmFormatId; // the confirmation's format; 0: the built-in bank format
    UINT nChooseId;        // "please choose" when no row was reported
    const CANCEL_ROW_FIELD* pRowFields;
    size_t nRowFields;
    const CANCEL_REQUEST_STEP* pRequest;
    size_t nRequestSteps;
};

// The table, in the order the feature IDs are compared; *pCount gets its length.
const CANCEL_MODE* GetCancelModes(size_t* pCount);
// The mode of an entry's feature ID (case ignored); null for any other.
const CANCEL_MODE* FindCancelModeByFeature(LPCSTR pszFeatureId);
// The mode by its number; null for a number the table lacks.
const CANCEL_MODE* FindCancelMode(int nMode);
// The list query of a mode: the today form while g_JJDRWTCX (bTodayOrders) is set.
WORD CancelListFunc(const CANCEL_MODE& mode, BOOL bTodayOrders);
// True for a function number that answers one of the modes' list queries.
BOOL IsCancelListFunc(WORD nFuncNo);

// The rows fields of a mode as the firm variant reads them: in firm variants 13 and 33 the wealth
// mode reads 131 in place of 147; the serial number of mode 3 is 146 in firm variant 26, else 169.
// The field ID the table holds is returned changed where the variant says so.
int CancelRowField(int nMode, LONG nFirmVariant, int nTableField);
