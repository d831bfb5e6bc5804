// The e-contract signing screen's list queries, the re-query on activation and the dispatch of
// every answer; the answers of 160 and 158.
#include "orvanta/accounts/dzht.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/browser_ctrl.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include <cstdlib>

namespace {

// Beyond the second list, this pair decides how the answer to the signed-contracts query is read:
// as list rows here, as a forced-signing check in the other variants.
BOOL HasSignedList() {
    return g_FirmVariant == 24 || g_FirmVariant == 71;
}
// Variants whose list 1 gets its column set from SetProductsJob instead of keeping what it has.
BOOL HasColumnSetup() {
    return g_FirmVariant == 12 || g_FirmVariant == 26 || g_FirmVariant == 93;
}

// A whole decimal number of a trimmed text, or nFallback for anything else ("", " 1", "abc", out of
// range).
int StrictInt(const CString& strText, int nFallback) {
    if (strText.IsEmpty()) {
        return nFallback;
    }
    const char* p = strText;
    char* pEnd = nullptr;
    const long n = std::strtol(p, &pEnd, 10);
    // strtol skips leading blanks and accepts a plus sign, so the first character is tested
    // separately: " 1" and "+1" both give the fallback. "12a" fails because parsing stops at the
    // letter, and a lone "-" because nothing is parsed.
    if (*pEnd != '\0' || !(*p == '-' || (*p >= '0' && *p <= '9')) || n < -2147483647L || n > 2147483647L) {
        return nFallback;
    }
    return static_cast<int>(n);
}

} // namespace

// Since the tag equals the function number, OnJobAnswer can recognise a signing answer from its
// lParam even when no job comes with it.
BOOL CDZHT::SendRequest(int nFuncNo, std::initializer_list<EContractField> fields) {
    // The function number is the tag too.
    return SendEContractRequest(m_hWnd, GetPort(), nFuncNo, nFuncNo, fields);
}

// The operation mode is "0" for normal signing and "1" for forced signing; in other modes the
// field is left out altogether. Answers come back later through OnJobAnswer.
void CDZHT::SendListQueries() {
    if (m_nMode == DZHT_MODE_SIGN) {
        SendRequest(FUNC_SIGNABLE_CONTRACTS_QUERY, {{FIELD_OP_MODE, "0"}});
    } else if (m_nMode == DZHT_MODE_FORCED) {
        SendRequest(FUNC_SIGNABLE_CONTRACTS_QUERY, {{FIELD_OP_MODE, "1"}});
    } else {
        SendRequest(FUNC_SIGNABLE_CONTRACTS_QUERY, {});
    }
    if (HasSignedList()) {
        SendRequest(FUNC_SIGNED_CONTRACTS_QUERY, {});
    }
}

// Returns the signing area to the state before a product is chosen. The password leaves the edit,
// and m_bPasswordShown drops with it, since VerifyShownPassword relies on that flag in forced
// mode. The list contents are not touched.
void CDZHT::ResetSigningArea() {
    m_strTitle1.Empty();
    m_strTitle2.Empty();
    m_strProductCode.Empty();
    m_editPassword.ClearSecret();
    m_bPasswordShown = FALSE;
    for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_TEXT, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE,
                     IDC_DZHT_PASSWORD_LABEL, IDC_DZHT_PASSWORD, IDC_DZHT_READ, IDC_DZHT_BROWSER}) {
        ShowItem(nID, FALSE);
    }
    // With both flags down, variant 36 opens the contract in the browser again at the next press
    // of agree instead of sending.
    m_bReadConfirmed = 0;
    m_bBrowserShown = FALSE;
    for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE}) {
        RedrawItem(nID);
    }
    SetRichText("");
}

// The members are emptied before UpdateData copies them to the controls; the other way round the
// old titles would stay on the screen.
LRESULT CDZHT::OnFeatureActivate(WPARAM, LPARAM) {
    ResetSigningArea();
    UpdateData(FALSE);
    SendListQueries();
    ShowDocumentArea(FALSE);
    return 0;
}

LRESULT CDZHT::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    return OnFeatureActivate(wParam, lParam);
}

// Queries again without ResetSigningArea, so the chosen product and the signing area stay as they
// are.
LRESULT CDZHT::OnAccountChanged(WPARAM, LPARAM) {
    UpdateData(FALSE);
    SendListQueries();
    return 1;
}

// Hands the product answer to list 1, if the list exists. In the column variants the column list
// and colour go in before the job and the FIELD_395 setting after it. A failed answer skips that
// setup and takes the plain path with its failure flag.
void CDZHT::SetProductsJob(IKxJob* pJob, int nFailed) {
    if (!m_bList1Created) {
        return;
    }
    if (HasColumnSetup() && !nFailed) {
        CString strColumns;
        strColumns.Format("%d,%d,%d,%d,%d", FIELD_ITEM_CODE, FIELD_ITEM_NAME, FIELD_393, FIELD_394,
                          FIELD_147);
        // The list receives a pointer into a local string. SendMessage returns after the message
        // is handled, so the string outlives the call; a posted message would not have that
        // guarantee.
        m_list1.SendMessage(TLM_SETCOLUMN, TLM_COLUMN_LIST,
                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strColumns)));
        m_list1.SendMessage(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 0);
        m_list1.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
        m_list1.SendMessage(TLM_SETCOLUMN, FIELD_395, reinterpret_cast<LPARAM>("0"));
        return;
    }
    m_list1.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), nFailed);
}

// Single entry for answers: it releases the signing lock and the wait state, deals with a missing
// job and with server errors, and passes the rest on by function number. Failures return -1 and
// leave the controls without the final UpdateData.
LRESULT CDZHT::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    const int nTag = static_cast<int>(lParam);
    if (nTag == FUNC_ECONTRACT_SIGN) {
        // The signing request is over, answered or not.
        m_bSignOut = FALSE;
    }
    if (!job) {
        EndWaitAndEnable();
        HostMessageBox(GetString(nullptr, IDS_DZHT_NO_JOB), GetString(nullptr, IDS_DZHT_CAPTION_INFO),
                       MB_ICONERROR);
        return -1;
    }
    // Keeps the low 16 bits, so a value of 0x1009C is handled as 0x9C, which is 156.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    EndWaitAndEnable();
    if (job->HasError() != 0) {
        CString strText;
        strText.Format("%s", job->GetErrorText() ? job->GetErrorText() : "");
        if (g_DZHTNEW) {
            ShowDocumentArea(FALSE);
        }
        // Errors of the two list queries are shown inside their list, which gets the failed job
        // and a failure flag of 1. Other errors go to a message box.
        if (nFuncNo == FUNC_SIGNABLE_CONTRACTS_QUERY) {
            if (m_bList1Created) {
                m_list1.SendMessage(TLM_SETOPTION, 1, 1);
                m_list1.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 1);
            }
        } else if (nFuncNo == FUNC_SIGNED_CONTRACTS_QUERY) {
            if (m_bList2Created) {
                m_list2.SendMessage(TLM_SETOPTION, 1, 1);
                m_list2.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 1);
            }
        } else if (g_FirmVariant == 26) {
            ::MessageBoxA(m_hWnd, strText, GetString(nullptr, IDS_DZHT_CAPTION_INFO), 0xF0);
        } else {
            HostMessageBox(strText, GetString(nullptr, IDS_DZHT_CAPTION_INFO), MB_ICONINFORMATION);
        }
        return -1;
    }
    switch (nFuncNo) {
    case FUNC_SIGNABLE_CONTRACTS_QUERY:
        OnProductsAnswer(job.Get());
        break;
    case FUNC_SIGNED_CONTRACTS_QUERY:
        // One function number serves two purposes, so the variant and not the answer tells which
        // handler fits.
        if (HasSignedList()) {
            OnSignedAnswer(job.Get());
        } else {
            OnForcedCheckAnswer(job.Get());
        }
        break;
    case FUNC_CONTRACT_TEXT_QUERY:
        OnContractTextAnswer(job.Get());
        break;
    case FUNC_ECONTRACT_SIGN:
        OnSignAnswer(job.Get());
        break;
    default:
        break;
    }
    UpdateData(FALSE);
    return 0;
}

// Stores the answer under a key of its mode before the list gets it; a mode other than these two
// is not stored. The port is used without a test because OnJobAnswer obtained the job through it.
void CDZHT::OnProductsAnswer(IKxJob* pJob) {
    IAddinPort* pPort = GetPort();
    if (m_nMode == DZHT_MODE_SIGN) {
        pPort->PutCachedAnswer("HYLB", pJob, 0);
    } else if (m_nMode == DZHT_MODE_FORCED) {
        pPort->PutCachedAnswer("QZHYLB", pJob, 0);
    }
    SetProductsJob(pJob, 0);
    if (HasSignedList()) {
        CString strCount;
        strCount.Format(GetString(nullptr, IDS_DZHT_PRODUCT_COUNT), pJob->GetRowCount());
        SetItemText(IDC_DZHT_HINT, strCount);
    }
    RedrawItem(IDC_DZHT_HINT);
    RedrawItem(IDC_DZHT_AGREEMENT);
}

// The count text is set from the row count even if list 2 was not created, and the answer is
// stored either way.
void CDZHT::OnSignedAnswer(IKxJob* pJob) {
    if (m_bList2Created) {
        m_list2.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
    }
    GetPort()->PutCachedAnswer("CXDZHTLS", pJob, 0);
    CString strCount;
    strCount.Format(GetString(nullptr, IDS_DZHT_SIGNED_COUNT), pJob->GetRowCount());
    SetItemText(IDC_DZHT_SIGNED_COUNT, strCount);
    RedrawItem(IDC_DZHT_SIGNED_COUNT);
}

// Decides whether a forced signing may go on. Codes 0 and 1 stop it with the server's message, or
// a built-in one if that is empty, and close the document area. Code 2 opens the signing controls.
// An answer without a row leaves the code empty, which StrictInt turns into -1.
void CDZHT::OnForcedCheckAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    CString strCode, strMessage;
    if (rows.FirstRow()) {
        strCode = rows.Field(FIELD_RESULT_CODE);
        strMessage = rows.Field(FIELD_TEXT);
        strCode.Trim();
        strMessage.Trim();
    }
    // An answer for a product no longer chosen, or a code that is not a plain number, does nothing.
    const int nCode = m_strProductCode.IsEmpty() ? -1 : StrictInt(strCode, -1);
    if (nCode == 0 || nCode == 1) {
        if (strMessage.IsEmpty()) {
            strMessage = GetString(nullptr, nCode == 0 ? IDS_DZHT_ASSESS_FIRST : IDS_DZHT_NO_DECLARATION);
        }
        HostMessageBox(strMessage, GetString(nullptr, IDS_DZHT_CAPTION_INFO), MB_ICONINFORMATION);
        m_strTitle1.Empty();
        SetRichText("");
        ShowDocumentArea(FALSE);
    } else if (nCode == 2) {
        for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE, IDC_DZHT_PASSWORD_LABEL,
                         IDC_DZHT_PASSWORD, IDC_DZHT_TEXT}) {
            ShowItem(nID, TRUE);
        }
        // From here on VerifyShownPassword asks for the password in forced mode; showing the edit
        // alone would not bring the check about.
        m_bPasswordShown = TRUE;
        if (CWnd* pPassword = GetDlgItem(IDC_DZHT_PASSWORD)) {
            pPassword->SetFocus();
        }
    }
    for (UINT nID : {IDC_DZHT_PASSWORD_LABEL, IDC_DZHT_PASSWORD, IDC_DZHT_TITLE1, IDC_DZHT_AGREE,
                     IDC_DZHT_DISAGREE, IDC_DZHT_TEXT}) {
        RedrawItem(nID);
    }
}
