// The texts of the account-opening stage that come from the client profile, and the acceptance
// of the investor-rights notice that the stage records with the trading server.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class IAddinPort;
class IKxClient;

// The login element of the client profile and the attributes the stage reads from it.
#define GATE_LOGIN_ELEMENT "UID"
#define GATE_LOGIN_USER_ID "UID"
#define GATE_LOGIN_USER_NAME "UName"
// The attributes are read into this many bytes (at most one less, whole characters).
#define GATE_LOGIN_TEXT_SIZE 32
// Firm variant 49: the disclosure's stand-in for the user name.
#define GATE_USER_NAME_PLACEHOLDER "[******]"

// At most nMaxBytes bytes of the text, whole characters only: a lead byte of a Chinese character
// whose second byte is cut off or missing is left out at the end.
CString WholeCharsOnly(LPCSTR pszText, int nMaxBytes);

// An attribute of the element "UID" under the client profile's root: at most 31 bytes, a
// character cut in two at the end left out; "" without a profile, the element or the attribute.
CString ReadLoginUserText(IKxClient* pClient, LPCSTR pszAttribute);

// The acceptance text: "YYYY-MM-DD|hh:mm:ss:mmm|<user ID>|接受".
CString FormatRightsAcceptance(const SYSTEMTIME& st, LPCSTR pszUserId);

// Records the acceptance of "JJTZXZ.html": request 170 {113 "3", 1284 "JijinQYXZ", 1285 the
// acceptance text at this moment}, not waited for. FALSE without a client service or a job (the
// acceptance is then not recorded).
BOOL RecordRightsNoticeAcceptance(IAddinPort* pPort);
