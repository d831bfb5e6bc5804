// The answers of the add-in's own requests: what the add-in's IJobSink does with them.
//
// The add-in sends requests of its own with no window to receive the answer (the risk-status
// queries of the configuration load, the group openings and the login, the login-time
// suitability check, the account lists of the group-open hook and a few confirmations). They go
// to its IJobSink with a small tag, and the answers are told apart by that tag alone:
//
//   tag   request                      answer
//   0     140                          fresh fund status after the configuration load
//   1     140                          fund risk status (fund_risk_answer.cpp)
//   2, 3  140 {234 "3"}                wealth status (load; opening of "group.financ")
//   4, 5  136                          confirmation of the last assessment: its text is shown
//   6     140 {234 "6"}                stock status at login
//   7     140 {234 "5"}                e-signature agreement state
//   8     140 {234 "7"}                status of assessment type 7
//   9     322                          login-time suitability check (login_sdx_answer.cpp)
//   2126  2126                         fund accounts, kept as the named answer "JJZHCX"
//   2210  2210                         wealth accounts: only its error is looked at
//   136, 2110                          confirmations whose answers are not looked at
//
// A server error is looked at only for tags 1, 2126 and 2210 (retries, own_answer_errors.cpp);
// every other error is dropped without a message and the records keep their values.
#pragma once

#include "win/types.h"

class IAddin;
class IAddinPort;
class IJobSink;
class IKxGUIUtility;
class IKxJob;

// The tags of the add-in's own requests.
#define OWN_TAG_FUND_STATUS_LOAD 0
#define OWN_TAG_FUND_STATUS 1
#define OWN_TAG_WEALTH_STATUS_LOAD 2
#define OWN_TAG_WEALTH_STATUS 3
#define OWN_TAG_WEALTH_CONFIRM 4
#define OWN_TAG_FUND_CONFIRM 5
#define OWN_TAG_STOCK_STATUS 6
#define OWN_TAG_ESIGN_STATUS 7
#define OWN_TAG_DZHF_STATUS 8
#define OWN_TAG_LOGIN_SDX 9
#define OWN_TAG_LETTER_CONFIRM 136
#define OWN_TAG_FUND_INFO 2110
#define OWN_TAG_FUND_ACCOUNTS 2126
#define OWN_TAG_WEALTH_ACCOUNTS 2210

// The named answer under which the fund accounts are kept for the screens.
#define OWN_FUND_ACCOUNTS_CACHE "JJZHCX"

// What the handling reaches of the add-in: its port and GUI utility, the add-in itself (owner of
// the suitability check's dialogs), its sink (where retries and confirmations are sent) and the
// two add-in fields the timed risk reminder reads. Filled by the add-in for each answer.
struct OwnAnswerHost {
    IAddinPort* pPort = nullptr;
    IKxGUIUtility* pGui = nullptr;
    IAddin* pAddin = nullptr;
    IJobSink* pSink = nullptr;
    DWORD* pdwReminderBox = nullptr; // 1 while the stock reminder box waits for an answer
    DWORD* pdwWorkday = nullptr;     // 0 on Saturday and Sunday
};

// IJobSink::OnJobAnswer of the add-in: one answer (the job is the host's, borrowed for the call).
// Without a job nothing happens. May be entered again while one of its boxes is open.
void HandleOwnAnswer(const OwnAnswerHost& host, int nTag, IKxJob* pJob);
