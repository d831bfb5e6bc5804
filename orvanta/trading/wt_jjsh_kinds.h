// The three kinds of the redemption screen as data: the fund redemption, the reservation
// redemption (a redemption placed for a later date) and the exit from a wealth product. The
// entry's feature ID chooses the kind; everything that differs between them (caption, business
// type sent, the named answers and queries of the holdings and the accounts, the code field of a
// holdings row, the kind the host is told the code with, the relabelled form) is read from here.
#pragma once

#include "win/types.h"

// The kind numbers, as the screen sends them in FIELD_SCREEN_MODE.
enum RedeemKind : WORD {
    REDEEM_KIND_NONE = 0,    // an entry the table does not know: fund branches, business type "0"
    REDEEM_KIND_FUND = 2,    // "fund.WT_JJSH"
    REDEEM_KIND_RESERVE = 4, // "fund.WT_YYSH"
    REDEEM_KIND_WEALTH = 8,  // "financ.TCLC"
};

// One relabelled control of the form.
struct REDEEM_LABEL {
    UINT nControlId;
    UINT nStringId;
};

struct REDEEM_KIND_INFO {
    LPCSTR pszFeatureId;         // compared without regard to case; null for the unknown kind
    UINT nCaptionId;             // 0 for the unknown kind
    WORD nKind;                  // m_nKind
    LPCSTR pszBizType;           // FIELD_BIZ_TYPE of the order
    LPCSTR pszHoldingsName;      // named answer of the holdings
    int nHoldingsFunc;           // and its query
    int nCodeField;              // code field of a holdings row
    LPCSTR pszAccountsName;      // named answer of the accounts
    int nAccountsFunc;           // and its query
    int nLinkKind;               // IAddinPort::LinkCode kind
    BOOL bWealth;                // the wealth-product branches (accounts by FIELD_393 / FIELD_390 ...)
    const REDEEM_LABEL* pLabels; // the relabelled controls (null: none)
    int nLabelCount;
};

// The row of a feature ID; the unknown kind's row for any other (or null) ID. Never null.
const REDEEM_KIND_INFO& FindRedeemKind(LPCSTR pszFeatureId);
// The row of a kind number; the unknown kind's row for any other.
const REDEEM_KIND_INFO& RedeemKindInfo(WORD nKind);
// The three known kinds, in table order; *pCount gets their number.
const REDEEM_KIND_INFO* GetRedeemKinds(size_t* pCount);
