// The investor-suitability check: which features are under suitability control
// (GetSdxControlMode, from the TOTAL_SDX section of the configuration) and the
// exchange with the trading server that decides whether a product suits the
// investor (RunSdxCheck, request 198).
//
// Every caller decides whether to go on with SdxStops: it stops on
// SDX_RC_BLOCKED and SDX_RC_REDIRECTED and goes on on every other result.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <functional>

class IAddin;
class IAddinPort;
class IKxGUIUtility;

// Results of RunSdxCheck.
#define SDX_RC_NO_CWND (-3)   // the owner window found for a dialog has no window object
#define SDX_RC_NO_PARENT (-2) // no owner window for a dialog
#define SDX_RC_FAILED (-1)    // the server answered with an error (its text was shown)
#define SDX_RC_CONTINUE 0     // no objection, or no answer in time
#define SDX_RC_BLOCKED 1      // refused, SMS cancelled, a stopping button, or too many exchanges
#define SDX_RC_KIND6 2        // the investor chose a button of kind 6
#define SDX_RC_REDIRECTED 3   // sent to a web page or another feature, or the password prompt refused

// Answer codes (field 1223 of the first row) with a meaning of their own.
#define SDX_ANS_REFUSED 4   // with an empty text: the check ends with SDX_RC_BLOCKED
#define SDX_ANS_NEXT 7      // with an empty text: next exchange with the returned list and token
#define SDX_ANS_SMS 8       // with a text: SMS verification
#define SDX_ANS_PASSWORD 10 // with an empty text: password prompt, then next exchange

// Control modes: 0 is no control; the gate's account check runs for any mode but 0 and
// SDX_MODE_ORDER, the order screens' product check for any mode but 0 and SDX_MODE_GATE.
#define SDX_MODE_GATE 1
#define SDX_MODE_ORDER 2

// Check lists of the first exchange.
#define SDX_CHECK_ACCOUNT "SDX.CHECK_RISK_ACCOUNT,"
#define SDX_CHECK_PRODUCT "SDX.CHECK_RISK_PRODUCTCODE,"
// Page IDs: "PC." followed by the feature ID; the login-time check and the holdings query.
#define SDX_PAGE_PREFIX "PC."
#define SDX_PAGE_LOGIN "PC.Page.Login"
#define SDX_PAGE_HOLDINGS "PC.fund.CX_JJFECX"

// The configuration: ROOT/Configs/TOTAL_SDX, SDX_GN entries "SDX_FID_%02d" (from 01).
#define SDX_CONFIG_SECTION "TOTAL_SDX"
#define SDX_CONFIG_COUNT_KEY "SDX_GN"
#define SDX_CONFIG_ENTRY_FORMAT "SDX_FID_%02d"
// The most entries read: a larger SDX_GN is cut to it; a negative one reads nothing.
#define SDX_CONFIG_MAX_ENTRIES 999
// An entry and its feature ID are read into this many bytes (31 characters at most).
#define SDX_CONFIG_ENTRY_SIZE 32

// How long the check waits for an answer of request 198.
#define SDX_WAIT_MS 10000
// The exchanges of one check (the first one included) stop at this count: the next one
// would be SDX_RC_BLOCKED, with a message.
#define SDX_MAX_EXCHANGES 16

// TRUE when a caller of RunSdxCheck must stop (SDX_RC_BLOCKED, SDX_RC_REDIRECTED).
BOOL SdxStops(int nResult);

// One configuration entry "featureId;mode": field 1 (separator ';', 31 bytes at most) and the
// decimal value of field 2 as atoi reads it (missing or not a number: 0). Further fields are not
// read.
struct SdxEntry {
    char szFeatureId[SDX_CONFIG_ENTRY_SIZE];
    int nMode;
};
SdxEntry ParseSdxEntry(LPCSTR pszEntry);

// The number of entries read for a SDX_GN value: 0 for 0 or less, at most SDX_CONFIG_MAX_ENTRIES.
int SdxEntriesToRead(LONG nCount);

// The control mode of a feature from nCount entries (SDX_GN as read), entry n (from 1) given by
// readEntry: the mode of the first entry whose feature ID equals pszFeatureId ignoring letter
// case; 0 when none does. Entries after the match are not read.
int FindSdxControlMode(LONG nCount, const std::function<CString(int n)>& readEntry, LPCSTR pszFeatureId);

// The control mode of a feature from the configuration of the port's client service, read on
// every call; 0 without a port, a client service or a matching entry.
int GetSdxControlMode(IAddinPort* pPort, LPCSTR pszFeatureId);

// Runs one suitability check: request 198 with the caller's values, then what the answer asks
// for (message, password prompt, next exchanges, the SMS or the consent dialog and the pressed
// button's consequence). pToken is the caller's flow token: sent in field 1284 and replaced with
// the newest token the server hands out. nFirmVariant is passed on, not consulted.
int RunSdxCheck(IKxGUIUtility* pGui, IAddin* pOwner, IAddinPort* pPort, HWND hWnd, CString strItemCode,
                CString str393, CString strScreenMode, CString str125, CString strCheckList, LPCSTR pszPageId,
                int nFirmVariant, CString* pToken, CString strParamText);
