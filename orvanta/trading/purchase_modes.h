// The modes of the subscription and purchase screen and what each one changes, as data: the
// feature ID that chooses the mode, the caption, the business type an order carries, the labels a
// mode renames, the lists it reads (named answers, functions, the code field of a row, the kind the
// host is told a code of) and the status filter of its code list.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// m_nMode of the screen; also the business type of the fund orders.
enum PurchaseMode : WORD {
    PUR_MODE_SUBSCRIBE = 0,         // "fund.WT_JJRG"
    PUR_MODE_PURCHASE = 1,          // "fund.WT_JJSG"
    PUR_MODE_RESERVE_PURCHASE = 3,  // "fund.WT_YYSG"
    PUR_MODE_RESERVE_SUBSCRIBE = 6, // "fund.WT_YYRG"
    PUR_MODE_WEALTH_JOIN = 9,       // "financ.CYLC"
    PUR_MODE_WEALTH_SUBSCRIBE = 10, // "financ.LCRG"
};

struct PURCHASE_MODE {
    LPCSTR pszFeatureId;
    WORD nMode;
    UINT nCaptionId;     // the entry's caption
    LPCSTR pszBizType;   // the business type an order of the mode carries
    UINT nAmountLabelId; // the amount label's text; 0 keeps the template's "认购金额:"
    BOOL bProductLabels; // code, name and net value read "产品...", the hint names products
};

// The table, in the order of the entries; *pCount gets its length.
const PURCHASE_MODE* GetPurchaseModes(size_t* pCount);
// The line of a feature ID (compared without regard to case), or null: an unknown feature ID
// keeps mode 0 with the template's labels.
const PURCHASE_MODE* FindPurchaseMode(LPCSTR pszFeatureId);
// The mode of a feature ID (0 when it is unknown).
WORD PurchaseModeOf(LPCSTR pszFeatureId);

inline bool IsWealthMode(WORD nMode) {
    return nMode == PUR_MODE_WEALTH_JOIN || nMode == PUR_MODE_WEALTH_SUBSCRIBE;
}
inline bool IsReserveMode(WORD nMode) {
    return nMode == PUR_MODE_RESERVE_PURCHASE || nMode == PUR_MODE_RESERVE_SUBSCRIBE;
}
// Modes 0 and 1: the plain subscription and purchase of funds.
inline bool IsPlainFundMode(WORD nMode) {
    return nMode == PUR_MODE_SUBSCRIBE || nMode == PUR_MODE_PURCHASE;
}
// The status of a code-list row the fund modes offer: 1 (open for subscription) in mode 0, else 0.
inline int WantedFundStatus(WORD nMode) {
    return nMode == PUR_MODE_SUBSCRIBE ? 1 : 0;
}

// What the screen looks up in a mode.
struct PURCHASE_LISTS {
    LPCSTR pszCodeCache;    // "JJDMCX" / "LCDMCX"
    int nCodeFunc;          // 2116 / 2208
    int nCodeField;         // 402 / 391
    int nLinkKind;          // 33 / 35 (IAddinPort::LinkCode)
    LPCSTR pszAccountCache; // "JJZHCX" / "LCZHCX"
    int nAccountFunc;       // 2126 / 2210
};
const PURCHASE_LISTS& PurchaseListsOf(WORD nMode);

// The status filter of the code list in a mode (TLM_SETCOLUMN field, text): field 425 with the
// configured status text (g_JJRGGLJJZT in modes 0 and 6, g_JJSGGLJJZT in 1 and 3), field 395 "0"
// in mode 9 (firm variant 16: field 425 with g_JJSGGLJJZT) and "1" in mode 10.
struct PURCHASE_STATUS_FILTER {
    int nField;
    CString strText;
};
PURCHASE_STATUS_FILTER PurchaseStatusFilter(WORD nMode, LONG nFirmVariant);
