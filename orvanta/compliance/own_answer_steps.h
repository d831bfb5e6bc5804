// Inside the handling of the add-in's own answers (own_answers.h): what every tag's handler is
// given, the helpers they share (boxes, feature openings, follow-up requests, answer fields), and
// the handlers themselves, one file per group of tags.
#pragma once

#include "orvanta/compliance/own_answers.h"

#include "mfc/cstring.h"
#include "win/types.h"

#include <initializer_list>

class CAnswerRows;
class IKxUser;

// One answer being handled: the add-in's side, the answered job (borrowed), and the owner of the
// boxes, the host's main window (which may be null: the boxes are shown all the same).
struct OwnAnswer {
    const OwnAnswerHost& host;
    IKxJob* pJob;
    HWND hOwner;
    // The user the request ran under: every record of the answer is that user's. Borrowed.
    IKxUser* User() const;
};

// ---- Boxes and features --------------------------------------------------------------------------
// The host's message box with the caption 10001 "提示" and the answer's owner; 0 without a GUI.
int OwnBox(const OwnAnswer& answer, LPCSTR pszText, UINT nFlags);
// The same box with another owner window (null: none).
int OwnBoxOwned(const OwnAnswerHost& host, LPCSTR pszText, UINT nFlags, HWND hOwner);
// The extended box: caption 10001, the answer's owner, option 1 and the button list (null: none).
int OwnBoxEx(const OwnAnswer& answer, LPCSTR pszText, UINT nFlags, LPCSTR pszButtons);
// Opens a feature with flag 0 (IAddinPort::OpenFeature); its result is not looked at.
void OwnOpenFeature(const OwnAnswerHost& host, LPCSTR pszFeatureId);

// Feature IDs the answers open.
#define OWN_FEATURE_FUND_ASSESSMENT "fund.JJCP"
#define OWN_FEATURE_FUND_ASSESSMENT_EX "JJCPEX"
#define OWN_FEATURE_WEALTH_ASSESSMENT "financ.LCCP"
#define OWN_FEATURE_STOCK_ASSESSMENT "CP_TZFXCP"
#define OWN_FEATURE_DZHF_ASSESSMENT "DZHF"

// ---- Follow-up requests --------------------------------------------------------------------------
// One field of a follow-up request; a null text stands for the capital account of the client
// service the request goes through (IKxClient::GetCapitalAccount).
struct OwnField {
    int nField;
    LPCSTR pszText;
};
#define OWN_CAPITAL_ACCOUNT nullptr

// Sends a request of the add-in to its sink with a tag, as every request of the add-in goes: a
// client reference, a new job, Reset, the function, the fields in order, SendAsync, releases.
// 1 when it went out; without a sink, a client service or a job nothing is sent and it answers 0.
BOOL SendOwnRequest(const OwnAnswerHost& host, int nFunc, int nTag, std::initializer_list<OwnField> fields);

// ---- Answer fields -------------------------------------------------------------------------------
// Fields are read from the first row. An answer without rows stores nothing and shows nothing: an
// empty answer must not overwrite a stored status.
// A field's number as atol reads it (no digits: 0), read whole.
LONG OwnNumber(CAnswerRows& rows, int nField);
// A field's text as a buffer of nSize bytes holds it: at most nSize - 1 bytes, cut on a whole
// character.
CString OwnText(CAnswerRows& rows, int nField, int nSize);
// The size in which numbers and short texts of these answers are read.
#define OWN_FIELD_SIZE 198

// ---- The handlers --------------------------------------------------------------------------------
// Tags 0, 2, 3, 4/5, 7, 8 and 2126 (own_answer_status.cpp).
void OnFundStatusAfterLoad(const OwnAnswer& answer);
void OnWealthStatusAfterLoad(const OwnAnswer& answer);
void OnWealthStatus(const OwnAnswer& answer);
void OnConfirmation(const OwnAnswer& answer);
void OnESignStatus(const OwnAnswer& answer);
void OnDzhfStatus(const OwnAnswer& answer);
void OnFundAccounts(const OwnAnswer& answer);
// Tag 6 (own_answer_stock.cpp).
void OnStockStatus(const OwnAnswer& answer);
// Tag 1 (fund_risk_answer.cpp).
void OnFundRiskStatus(const OwnAnswer& answer);
// Tag 9 (login_sdx_answer.cpp).
void OnLoginSdxAnswer(const OwnAnswer& answer);

// The error rules (own_answer_errors.cpp): tags 2126 and 2210 offer the query again, tag 1 retries
// a timed-out status query within its budget.
void OnFundAccountsError(const OwnAnswer& answer);
void OnWealthAccountsError(const OwnAnswer& answer);
void OnFundRiskStatusError(const OwnAnswer& answer);
