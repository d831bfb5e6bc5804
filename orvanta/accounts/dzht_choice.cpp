// The e-contract signing screen between the list and the signing: the product a list reports, its
// documents (request 162 or the row's own fields), the guided readings of some firms and the
// enabling of agree.
#include "orvanta/accounts/dzht.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/check_risk_flag.h"
#include "orvanta/accounts/cust_info_confirm_dlg.h"
#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/browser_ctrl.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/list_row_text.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

const char kAssessmentFeature[] = "fund.JJCP";
const char kSignedRecordsFeature[] = "CX_DZHTLS";

// Compares the build-wide firm number with each listed value, so a call such as IsVariant({24,
// 71}) is TRUE for firm 24 or 71 and FALSE for any other; an empty list gives FALSE.
BOOL IsVariant(std::initializer_list<int> variants) {
    for (int v : variants) {
        if (g_FirmVariant == v) {
            return TRUE;
        }
    }
    return FALSE;
}

// The fields of one answer row, read whole; bFound FALSE when the answer has no such row.
struct ProductRow {
    // Set by OnProductRow from SeekRow. Get does not look at it, so the caller must test the seek
    // before reading fields.
    BOOL bFound = FALSE;
    CAnswerRows* pRows = nullptr;
    // Reads from the row on which pRows currently stands, so SeekRow must have succeeded first.
    // Without pRows the result is an empty string. Pass bTrim FALSE where leading and trailing
    // blanks belong to the value, as with the parameter text and long texts.
    CString Get(int nField, BOOL bTrim = TRUE) const {
        CString s = pRows ? pRows->Field(nField) : CString();
        if (bTrim) {
            s.Trim();
        }
        return s;
    }
};

// Gives the word appended to the product name in the second title. Firms 24 and 71 get the same
// word that OnSignedRow appends, so their titles agree between the two lists.
LPCSTR ContractWord() {
    if (IsVariant({24, 71})) {
        return GetString(nullptr, IDS_DZHT_SIGNATURE_WORD);
    }
    if (g_FirmVariant == 61) {
        return GetString(nullptr, IDS_DZHT_CONTRACT_WORD_61);
    }
    return GetString(nullptr, IDS_DZHT_CONTRACT_WORD);
}

// The eighteen signing controls of the document rows' variants, agree and disagree first.
constexpr UINT kSigningControls[] = {
    IDC_DZHT_AGREE,          IDC_DZHT_DISAGREE,   IDC_DZHT_NAME_RISK,  IDC_DZHT_NAME_DECL,
    IDC_DZHT_NAME_CONTRACT,  IDC_DZHT_NAME_DESC,  IDC_DZHT_LINK_RISK,  IDC_DZHT_LINK_DECL,
    IDC_DZHT_LINK_CONTRACT,  IDC_DZHT_LINK_DESC,  IDC_DZHT_CHECK_RISK, IDC_DZHT_CHECK_DECL,
    IDC_DZHT_CHECK_CONTRACT, IDC_DZHT_CHECK_DESC, IDC_DZHT_CONFIRM1,   IDC_DZHT_CONFIRM2,
    IDC_DZHT_CONFIRM3,       IDC_DZHT_CONFIRM4,
};

} // namespace

// Both early failures, no port and no client, end in the same box as a missing answer. Callers
// therefore only test the result and return without a message of their own.
IKxJob* CDZHT::CachedAnswer(LPCSTR pszName) {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // The client is built from the port, so a null port leaves it null and the test stops before
    // pPort is used.
    IKxJob* pJob = (client && pszName) ? pPort->GetCachedAnswer(client.Get(), pszName, 0) : nullptr;
    if (!pJob) {
        HostMessageBox(GetString(nullptr, IDS_DZHT_ANSWER_GONE), GetString(nullptr, IDS_DZHT_CAPTION_INFO),
                       MB_ICONERROR);
    }
    return pJob;
}

// Empties the members and the rich text but does not write the title labels. Callers follow it
// with ShowDocumentArea(FALSE), which also unticks the boxes, wipes the password and refreshes the
// form.
void CDZHT::ClearProduct() {
    m_strProductCode.Empty();
    m_strParam.Empty();
    m_strTitle1.Empty();
    m_strTitle2.Empty();
    m_strRiskText.Empty();
    m_strContractDoc.Empty();
    m_strProductDesc.Empty();
    SetRichText("");
}

// Returns 0 when the report was passed to a list's handler and -1 when it was not: an unknown
// sender, a text without a row number, or a firm that chooses its products through cell links.
LRESULT CDZHT::OnListRowActivate(WPARAM wParam, LPARAM lParam) {
    // Each report goes to its own list: list 2 reports with its ID or the command 1, list 1 with
    // its ID or the command 3. Anything else (0, 7 ...) is no report of either.
    const BOOL bList2 = wParam == LIST_ID_SIGNED || wParam == 1;
    const BOOL bList1 = wParam == LIST_ID_PRODUCTS || wParam == 3;
    if (!bList1 && !bList2) {
        return -1;
    }
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0) {
        return -1;
    }
    if (bList2) {
        OnSignedRow(nRow);
        return 0;
    }
    // These firms choose a product by the link in a list 1 cell, handled by OnListCellLink. The
    // test comes after the list 2 branch, so reports of signed contracts still get through.
    if (IsVariant({12, 26, 93})) {
        return -1;
    }
    OnProductRow(nRow);
    return 0;
}

// Turns a row of list 1 into the current product. It finds the row in the cached answer, copies
// its fields to the members and titles, then goes one of three ways: the forced check in mode 2,
// the immediate signing area of variant 16, or the guided or plain flow of the other firms.
void CDZHT::OnProductRow(int nRow) {
    if (g_FirmVariant == 36) {
        m_bBrowserShown = FALSE;
    }
    // The cached answer is named by the mode, so the row number is looked up in the answer that
    // filled the list. Any other mode ends quietly, without the missing-answer box.
    LPCSTR pszName = m_nMode == DZHT_MODE_SIGN ? "HYLB" : (m_nMode == DZHT_MODE_FORCED ? "QZHYLB" : nullptr);
    if (!pszName) {
        return;
    }
    CKxJobPtr job(CachedAnswer(pszName));
    if (!job) {
        return;
    }
    CJobAnswerRows rows(job.Get());
    ProductRow row;
    row.pRows = &rows;
    // The seek moves the shared rows object to the chosen row; each later row.Get depends on this
    // position.
    row.bFound = SeekRow(rows, nRow);
    if (!row.bFound) {
        // A row the answer lacks: no product at all, never the one chosen before.
        ClearProduct();
        ShowDocumentArea(FALSE);
        UpdateData(FALSE);
        return;
    }
    IAddinPort* pPort = GetPort();
    // Mode 2 shows the title and text from the row and then asks whether a declaration exists for
    // this product. The signing controls are not opened here.
    if (m_nMode == DZHT_MODE_FORCED) {
        m_strTitle1 = row.Get(FIELD_250);
        if (IControlSettings* pSettings = m_lblTitle1.GetSettings()) {
            pSettings->SetLinkText(1, row.Get(FIELD_251));
            pSettings->EnableLink(1);
        }
        m_strProductCode = row.Get(FIELD_ITEM_CODE);
        if (g_FirmVariant == 16) {
            pPort->LinkCode(0, 35, m_strProductCode);
        }
        SetRichText(row.Get(FIELD_254, FALSE));
        // Without a code there is nothing to ask about. The return comes before
        // BeginWaitAndDisable, so the screen is not left waiting for an answer to a request that
        // was never sent.
        if (m_strProductCode.IsEmpty()) {
            UpdateData(FALSE);
            return;
        }
        BeginWaitAndDisable();
        SendRequest(FUNC_SIGNED_CONTRACTS_QUERY, {{FIELD_PRODUCT_CODE, m_strProductCode}});
        UpdateData(FALSE);
        return;
    }
    // Variant 16 carries its texts in the row itself, so neither the guided readings nor request
    // 162 is used on this path. ShowSigningArea writes the titles, and shows nothing if the code
    // is empty.
    if (g_FirmVariant == 16) {
        m_strTitle1 = row.Get(FIELD_250);
        m_strTitle2 = row.Get(FIELD_252);
        if (IControlSettings* pSettings = m_lblTitle1.GetSettings()) {
            pSettings->SetLinkText(1, row.Get(FIELD_251));
            pSettings->EnableLink(1);
        }
        if (IControlSettings* pSettings = m_lblTitle2.GetSettings()) {
            pSettings->SetLinkText(1, row.Get(FIELD_253));
            pSettings->EnableLink(1);
        }
        m_strProductCode = row.Get(FIELD_ITEM_CODE);
        m_strParam = row.Get(FIELD_PARAM_TEXT, FALSE);
        SetRichText(row.Get(FIELD_254, FALSE));
        pPort->LinkCode(0, 35, m_strProductCode);
        ShowSigningArea();
        return;
    }
    m_strParam = row.Get(FIELD_PARAM_TEXT, FALSE);
    m_strProductCode = row.Get(FIELD_ITEM_CODE);
    // Format takes untyped arguments, so the string must be cast to a character pointer. The
    // temporary returned by Get lives until the statement ends, which is long enough for the copy.
    m_strTitle2.Format("%s%s", static_cast<LPCSTR>(row.Get(FIELD_ITEM_NAME)), ContractWord());
    m_strRiskText = row.Get(FIELD_1249);
    if (IControlSettings* pSettings = m_lblTitle2.GetSettings()) {
        pSettings->SetLinkText(1, m_strRiskText);
        pSettings->EnableLink(1);
    }
    m_strContractDoc = row.Get(FIELD_1256);
    if (IsVariant({36, 70}) && m_pBrowser) {
        // The contract page goes through the browser's navigation policy only.
        m_pBrowser->Stop();
        m_pBrowser->Navigate(m_strContractDoc);
        m_pBrowser->SetAddressBar(TRUE);
        m_pBrowser->SetActiveWindow();
        m_pBrowser->Refresh();
        m_bBrowserShown = FALSE;
    }
    // Kept untrimmed, unlike the risk text and the contract document, because the blanks belong to
    // the text that is shown.
    m_strProductDesc = row.Get(FIELD_251, FALSE);
    if (m_strProductCode.IsEmpty()) {
        // A row without a product code is no product: nothing is read, fetched or signed for it.
        ClearProduct();
        ShowDocumentArea(FALSE);
        return;
    }
    // The titles reach their labels before any step reads the controls back.
    UpdateData(FALSE);
    // The setting decides between readings that must be confirmed before signing and showing the
    // agree controls at once.
    if (g_DZHTNEW) {
        GuidedFlow();
    } else {
        ShowSigningArea();
    }
}

// Opens the controls for signing the current product, and does nothing without one. Firms 36 and
// 70 read in the browser and must tick the read box first; for the others agree is usable at once
// unless a signature is still unanswered.
void CDZHT::ShowSigningArea() {
    if (m_strProductCode.IsEmpty()) {
        return;
    }
    if (IsVariant({36, 70})) {
        m_bBrowserShown = FALSE;
        // The form is read here because the UpdateData(FALSE) at the end writes every exchanged
        // member back; stale members would otherwise overwrite what the user has entered.
        UpdateData(TRUE);
        ShowItem(IDC_DZHT_BROWSER, TRUE);
        if (m_pBrowser) {
            m_pBrowser->Refresh();
        }
        // Agree starts disabled for these firms, and OnReadCheck enables it when the read box is
        // ticked.
        EnableItem(IDC_DZHT_AGREE, FALSE);
        EnableItem(IDC_DZHT_READ, TRUE);
        ShowItem(IDC_DZHT_READ, TRUE);
        ShowItem(IDC_DZHT_TITLE1, FALSE);
        ShowItem(IDC_DZHT_AGREE, TRUE);
        ShowItem(IDC_DZHT_DISAGREE, TRUE);
    } else {
        ShowItem(IDC_DZHT_TITLE1, TRUE);
        ShowItem(IDC_DZHT_TITLE2, TRUE);
        ShowItem(IDC_DZHT_AGREE, TRUE);
        ShowItem(IDC_DZHT_DISAGREE, TRUE);
        // A product can be chosen while an earlier signature is still out; its area appears, but
        // agree stays disabled so that no second request starts from it.
        EnableItem(IDC_DZHT_AGREE, !m_bSignOut);
        if (g_FirmVariant == 16) {
            ShowItem(IDC_DZHT_TEXT, TRUE);
            ShowItem(IDC_DZHT_PASSWORD_LABEL, TRUE);
            ShowItem(IDC_DZHT_PASSWORD, TRUE);
            // Variant 16 shows the password edit in mode 1 as well, so the flag that tells the
            // signing to verify a password must be set here and not only after the forced check.
            m_bPasswordShown = TRUE;
            if (CWnd* pPassword = GetDlgItem(IDC_DZHT_PASSWORD)) {
                pPassword->SetFocus();
            }
        }
    }
    UpdateData(FALSE);
    for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE, IDC_DZHT_TEXT}) {
        RedrawItem(nID);
    }
}

// Takes the product through the firm's readings and on to signing or the document request. A
// refused reading never reaches OnSign. Firms without a case of their own go straight to request
// 162 and continue in OnContractTextAnswer.
void CDZHT::GuidedFlow() {
    // 1. The fund assessment must have been done (an expired one does not stop this flow).
    RiskFlags flags = {0, -1, 0};
    ReadFundRiskFlags(GetPort(), &flags);
    // All parts must hold to stop the flow. With nHaveStatus 1, nCompleted 0 and nState 0 the
    // assessment screen opens instead; with nHaveStatus 0, when no status is known, or with a
    // nonzero nState the flow goes on.
    if ((g_JJCP || g_buse) && flags.nHaveStatus != 0 && flags.nCompleted == 0 && flags.nState == 0) {
        HostMessageBox(GetString(nullptr, IDS_DZHT_NOT_ASSESSED), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        GetPort()->OpenFeature(kAssessmentFeature, 1);
        return;
    }
    const CString strRiskTitle = GetString(nullptr, IDS_DZHT_RISK_DISCLOSURE);
    BOOL bSignAndFetch = FALSE;
    switch (g_FirmVariant) {
    case 24:
        // The || stops at the first refusal, so the contract is not opened when the risk text was
        // declined. Either refusal gives the product up through ShowDocumentArea(FALSE).
        if (!ShowReadConfirm(m_strRiskText, strRiskTitle, 4) ||
            !ShowReadConfirm(m_strContractDoc, m_strTitle2, 5)) {
            ShowDocumentArea(FALSE);
            return;
        }
        bSignAndFetch = TRUE;
        break;
    case 71:
        if (!ShowReadConfirm(m_strRiskText, strRiskTitle, 1) ||
            !ShowReadConfirm(m_strProductDesc, GetString(nullptr, IDS_DZHT_PRODUCT_DESC), 1) ||
            !ShowReadConfirm(m_strContractDoc, m_strTitle2, 1)) {
            ShowDocumentArea(FALSE);
            return;
        }
        bSignAndFetch = TRUE;
        break;
    case 42:
        // Action 2 is set by the view button and means reading only. It is put back to 1 before
        // the reading opens, so the next row activation signs again instead of merely showing the
        // document.
        if (m_nList1Action == 2) {
            m_nList1Action = 1;
            ShowReadConfirm(m_strContractDoc, strRiskTitle, 2);
            return;
        }
        if (ShowReadConfirm(m_strRiskText, m_strTitle2, 3)) {
            OnSign();
        }
        return;
    case 61:
        // Refusing this first reading gives the product up, while refusing the second one only
        // ends the flow and leaves the product chosen.
        if (!ShowReadConfirm(m_strContractDoc, strRiskTitle, 3)) {
            ShowDocumentArea(FALSE);
            return;
        }
        if (ShowReadConfirm(m_strRiskText, m_strTitle2, 3)) {
            OnSign();
        }
        return;
    default:
        break;
    }
    if (bSignAndFetch) {
        // The product's code survives the signing's reset for the document request.
        const CString strProduct = m_strProductCode;
        OnSign();
        // A re-query while the readings were open gave the product up: its documents are not asked.
        if (!strProduct.IsEmpty()) {
            SendRequest(FUNC_CONTRACT_TEXT_QUERY, {{FIELD_PRODUCT_CODE, strProduct}});
        }
        return;
    }
    SendRequest(FUNC_CONTRACT_TEXT_QUERY, {{FIELD_PRODUCT_CODE, m_strProductCode}});
    // Variant 3 shows the fetched text in a notice dialog, so it needs no document area. For the
    // other firms that get here, TRUE keeps the product and resets the ticks; the text and buttons
    // stay hidden until OnContractTextAnswer shows them.
    if (!IsVariant({3, 12, 24, 26, 42, 71, 93})) {
        ShowDocumentArea(TRUE);
    }
}

// Shows one document of a contract already signed. Which one is decided by m_nList2Action, which a
// button sets just before it asks the list for its row; a plain activation finds 0 there and is
// ignored.
void CDZHT::OnSignedRow(int nRow) {
    if (m_nList2Action == 0) {
        return;
    }
    CKxJobPtr job(CachedAnswer("CXDZHTLS"));
    if (!job) {
        return;
    }
    CJobAnswerRows rows(job.Get());
    if (!SeekRow(rows, nRow)) {
        // The pending action is dropped with the missing row, so that a later plain activation
        // does not open a document nobody asked for.
        m_nList2Action = 0;
        return;
    }
    CString strTitle;
    strTitle.Format("%s%s", static_cast<LPCSTR>(rows.Field(FIELD_ITEM_NAME).Trim()),
                    GetString(nullptr, IDS_DZHT_SIGNATURE_WORD));
    CString strRisk = rows.Field(FIELD_1249);
    CString strDoc = rows.Field(FIELD_1256);
    strRisk.Trim();
    strDoc.Trim();
    const CString strDesc = rows.Field(FIELD_251);
    m_strRiskText = strRisk;
    m_strContractDoc = strDoc;
    m_strProductDesc = strDesc;
    const int nAction = m_nList2Action;
    // The action serves one report only. It is cleared before the reading opens, so a further row
    // report arriving meanwhile finds 0 and cannot open a second reading.
    m_nList2Action = 0;
    const CString strRiskTitle = GetString(nullptr, IDS_DZHT_RISK_DISCLOSURE);
    // Action 1 comes from OnViewSignedContract, 2 from OnViewButton and 3 from OnSignStatus; they
    // select fields 1256, 1249 and 251 of the row.
    if (nAction == 1) {
        ShowReadConfirm(strDoc, strTitle, 2);
    } else if (nAction == 2) {
        ShowReadConfirm(strRisk, strRiskTitle, 2);
    } else if (nAction == 3) {
        ShowReadConfirm(strDesc, strRiskTitle, 2);
    }
}

// The counterpart of OnProductRow for the firms that choose by cell link. It fills the product
// from the row and fetches its documents without guided readings. Reports that are not its own
// return 0, and a missing row, answer or product code returns -1.
LRESULT CDZHT::OnListCellLink(WPARAM wParam, LPARAM lParam) {
    if (!IsVariant({12, 26, 93}) || wParam != LIST_ID_PRODUCTS) {
        return 0;
    }
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0) {
        return -1;
    }
    CKxJobPtr job(CachedAnswer("HYLB"));
    if (!job) {
        return -1;
    }
    // Tested before any member changes, so a refusal leaves the product chosen earlier as it was.
    if (g_FirmVariant == 26 && RefuseWithoutAssessment(this, GetPort())) {
        return 0;
    }
    CJobAnswerRows rows(job.Get());
    if (!SeekRow(rows, nRow)) {
        ClearProduct();
        ShowDocumentArea(FALSE);
        return -1;
    }
    ProductRow row;
    row.pRows = &rows;
    m_strParam = row.Get(FIELD_PARAM_TEXT, FALSE);
    m_strProductCode = row.Get(FIELD_ITEM_CODE);
    m_strTitle2.Format("%s%s", static_cast<LPCSTR>(row.Get(FIELD_ITEM_NAME)), ContractWord());
    m_strRiskText = row.Get(FIELD_1249);
    if (IControlSettings* pSettings = m_lblTitle2.GetSettings()) {
        pSettings->SetLinkText(1, m_strRiskText);
    }
    m_strContractDoc = row.Get(FIELD_1256);
    if (m_strProductCode.IsEmpty()) {
        ClearProduct();
        ShowDocumentArea(FALSE);
        return -1;
    }
    // ShowDocumentArea begins by reading the form, so the new title must be on its label first or
    // the old one would be read back over it.
    UpdateData(FALSE);
    SendRequest(FUNC_CONTRACT_TEXT_QUERY, {{FIELD_PRODUCT_CODE, m_strProductCode}});
    ShowDocumentArea(TRUE);
    return 0;
}

// Receives the documents of the current product. An answer without a row counts as one with an
// empty text. Otherwise the texts go to the members and links, and the firm decides between a
// notice dialog, four documents to tick off, or the text with agree enabled.
void CDZHT::OnContractTextAnswer(IKxJob* pJob) {
    if (m_strProductCode.IsEmpty()) {
        // The product was given up while the documents were out.
        return;
    }
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    m_strContractText = bRow ? rows.Field(FIELD_TEXT) : CString();
    // Firms 12 and 93 hand the texts to the link labels themselves. Firm 26 only enables the
    // links, because its own handlers open the readings and set the ticks.
    const BOOL bLinkTexts = IsVariant({12, 93});
    if (bLinkTexts) {
        if (IControlSettings* pSettings = m_lblLinkContract.GetSettings()) {
            pSettings->SetLinkText(1, m_strContractText);
        }
    }
    if (IControlSettings* pSettings = m_lblLinkContract.GetSettings()) {
        pSettings->EnableLink(1);
    }
    // Firms 12, 26 and 93 get a box and lose all signing controls; 3, 24, 42 and 71 get no
    // message; the rest see the notice in a disabled text field with both buttons disabled. The
    // return leaves the parameter text taken from the list row unchanged.
    if (m_strContractText.IsEmpty()) {
        if (IsVariant({12, 26, 93})) {
            HostMessageBox(GetString(nullptr, IDS_DZHT_NO_TEXT), GetString(nullptr, IDS_DZHT_CAPTION_TIP),
                           MB_ICONINFORMATION);
            for (UINT nID : kSigningControls) {
                ShowItem(nID, FALSE);
            }
        } else if (!IsVariant({3, 24, 42, 71})) {
            SetRichText(GetString(nullptr, IDS_DZHT_NO_TEXT));
            ShowItem(IDC_DZHT_TEXT, TRUE);
            EnableItem(IDC_DZHT_TEXT, FALSE);
            EnableItem(IDC_DZHT_AGREE, FALSE);
            EnableItem(IDC_DZHT_DISAGREE, FALSE);
        }
        return;
    }
    m_strParam = rows.Field(FIELD_PARAM_TEXT);
    m_strAnswerRiskText = rows.Field(FIELD_1249);
    const CString strDoc = rows.Field(FIELD_1256);
    m_strProductDesc = rows.Field(FIELD_251);
    // The two arrays run in parallel: the risk link gets field 1249, the declaration link 1256 and
    // the description link 251. Keep their order the same when changing either. The contract link
    // was handled above because it is enabled even for an empty text.
    CHostLabel* links[] = {&m_lblLinkRisk, &m_lblLinkDecl, &m_lblLinkDesc};
    const CString* texts[] = {&m_strAnswerRiskText, &strDoc, &m_strProductDesc};
    for (int i = 0; i < 3; ++i) {
        if (IControlSettings* pSettings = links[i]->GetSettings()) {
            if (bLinkTexts) {
                pSettings->SetLinkText(1, *texts[i]);
            }
            pSettings->EnableLink(1);
        }
    }
    if (IsVariant({3, 42})) {
        IAddinPort* pPort = GetPort();
        HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
        if (!hMain) {
            return;
        }
        CRect rcView;
        // The rectangle is in the main window's client coordinates, and left/top and right/bottom
        // each lie in memory like a POINT, so two calls convert it. With the client origin at
        // (100, 50), (10, 20, 300, 200) becomes (110, 70, 400, 250).
        pPort->GetViewRect(&rcView);
        ::ClientToScreen(hMain, reinterpret_cast<POINT*>(&rcView.left));
        ::ClientToScreen(hMain, reinterpret_cast<POINT*>(&rcView.right));
        CNoticeDlg dlg(CWnd::FromHandle(hMain));
        dlg.m_strText = m_strContractText;
        dlg.m_nStyle = 12;
        dlg.m_strCaption = GetString(nullptr, IDS_DZHT_NOTICE_CAPTION);
        dlg.m_rcScreen = rcView;
        if (dlg.DoModal() == IDOK) {
            OnSign();
        }
    } else if (IsVariant({12, 26, 93})) {
        ShowItem(IDC_DZHT_TEXT, FALSE);
        ShowItem(IDC_DZHT_TITLE1, FALSE);
        ShowItem(IDC_DZHT_TITLE2, FALSE);
        // Agree is shown with the other controls but disabled; UpdateAgreeFromChecks enables it
        // once all four documents are ticked.
        EnableItem(IDC_DZHT_AGREE, FALSE);
        for (UINT nID : kSigningControls) {
            ShowItem(nID, TRUE);
        }
        EnableItem(IDC_DZHT_DISAGREE, TRUE);
        SetRichText(m_strContractText);
    } else {
        EnableItem(IDC_DZHT_TEXT, TRUE);
        ShowItem(IDC_DZHT_TEXT, TRUE);
        EnableItem(IDC_DZHT_AGREE, !m_bSignOut);
        ShowItem(IDC_DZHT_AGREE, TRUE);
        ShowItem(IDC_DZHT_DISAGREE, TRUE);
        SetRichText(m_strContractText);
    }
}

// TRUE needs both a view rectangle and a confirmed reading. If the rectangle cannot be had,
// nothing is shown and the result is FALSE, which callers treat like a refusal, so no signature
// follows a text that was not displayed.
BOOL CDZHT::ShowReadConfirm(LPCSTR pszText, LPCSTR pszTitle, int nMode) {
    CRect rcView;
    return ViewRectOnScreen(GetPort(), rcView) &&
           ShowEContractReading(GetOwnerAddin(), GetPort(), pszText, pszTitle, nMode, 0, rcView);
}

// Resets the area between products. In both cases the ticks are cleared and the titles, text,
// buttons and password controls hidden. FALSE also gives up the product and wipes the password;
// TRUE keeps it and, for firms 12, 26 and 93, shows the document rows.
void CDZHT::ShowDocumentArea(BOOL bShow) {
    // The form is read before the members are cleared; read afterwards, it would bring the old
    // entries back. The UpdateData(FALSE) below then writes the cleared values.
    UpdateData(TRUE);
    if (!bShow) {
        m_strTitle1.Empty();
        m_strTitle2.Empty();
        m_strProductCode.Empty();
        m_bReadConfirmed = 0;
        m_editPassword.ClearSecret();
        m_bPasswordShown = FALSE;
        SetRichText("");
    }
    m_bCheckRisk = m_bCheckContract = m_bCheckDecl = m_bCheckDesc = 0;
    for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_TEXT, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE,
                     IDC_DZHT_PASSWORD_LABEL, IDC_DZHT_PASSWORD}) {
        ShowItem(nID, FALSE);
    }
    if (IsVariant({12, 26, 93})) {
        // Starts at 2 to skip agree and disagree, which the loop above has hidden and which stay
        // hidden until the documents arrive. Of the eighteen entries, indexes 2 to 17 follow
        // bShow.
        for (size_t i = 2; i < sizeof(kSigningControls) / sizeof(kSigningControls[0]); ++i) {
            ShowItem(kSigningControls[i], bShow);
        }
    }
    UpdateData(FALSE);
    for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE}) {
        RedrawItem(nID);
    }
}

// Asks a list to report its current row. The command is 3 for list 1 and 1 for list 2, the same
// numbers by which OnListRowActivate tells the lists apart.
void CDZHT::ReportListRow(CHostControl& list, int nCommand) {
    if (list.GetSafeHwnd()) {
        list.SendMessage(WM_LIST_ROW_ACTIVATE, static_cast<WPARAM>(nCommand), 0);
    }
}

void CDZHT::OnSignButton() {
    if (IsVariant({24, 42, 71})) {
        // Replaces a view action that may be left from OnViewButton. It must be set before
        // ReportListRow, because SendMessage returns only after the list has handled the message.
        m_nList1Action = 1;
    }
    ReportListRow(m_list1, 3);
}

// Firms 24 and 71 read the risk text of a signed contract from list 2, firm 42 reads the chosen
// product's document from list 1, and the others open the separate screen of signed records.
void CDZHT::OnViewButton() {
    if (IsVariant({24, 71})) {
        m_nList2Action = 2;
        ReportListRow(m_list2, 1);
    } else if (g_FirmVariant == 42) {
        m_nList1Action = 2;
        ReportListRow(m_list1, 3);
    } else {
        GetPort()->OpenFeature(kSignedRecordsFeature, 1);
    }
}

void CDZHT::OnViewSignedContract() {
    m_nList2Action = 1;
    ReportListRow(m_list2, 1);
}

// Firm 71 uses this button to read the product description of a signed contract; elsewhere it
// exports list 2, if that list was created.
void CDZHT::OnSignStatus() {
    if (g_FirmVariant == 71) {
        m_nList2Action = 3;
        ReportListRow(m_list2, 1);
    } else if (m_list2.GetSafeHwnd()) {
        m_list2.SendMessage(TLM_EXPORT, 0, 0);
    }
}

// Works on the members, not the boxes, so callers must run UpdateData(TRUE) first. Three ticks out
// of four, or a signature still out, leave agree disabled.
void CDZHT::UpdateAgreeFromChecks() {
    EnableItem(IDC_DZHT_AGREE,
               m_bCheckRisk && m_bCheckContract && m_bCheckDecl && m_bCheckDesc && !m_bSignOut);
}

void CDZHT::OnReadCheck() {
    UpdateData(TRUE);
    EnableItem(IDC_DZHT_AGREE, m_bReadConfirmed && !m_bSignOut);
}

void CDZHT::OnDocumentCheck(UINT nID) {
    UpdateData(TRUE);
    if (g_FirmVariant == 26) {
        // Only the reading confirmations tick these boxes: a hand's tick is undone.
        int* checks[] = {&m_bCheckRisk, &m_bCheckDecl, &m_bCheckContract, &m_bCheckDesc};
        const UINT ids[] = {IDC_DZHT_CHECK_RISK, IDC_DZHT_CHECK_DECL, IDC_DZHT_CHECK_CONTRACT,
                            IDC_DZHT_CHECK_DESC};
        for (int i = 0; i < 4; ++i) {
            // Only the clicked box is touched. If the click has just cleared a box that a reading
            // had ticked, it reads 0 and is not restored, so agree stays disabled until that
            // document is read again.
            if (ids[i] == nID && *checks[i]) {
                *checks[i] = 0;
            }
        }
    }
    UpdateAgreeFromChecks();
    UpdateData(FALSE);
}

// bCheck refers to one of the dialog's own tick members. The form must be read before it is set,
// since UpdateData(TRUE) would otherwise overwrite the new tick with the box's old state.
void CDZHT::MarkRead(int& bCheck) {
    UpdateData(TRUE);
    bCheck = 1;
    UpdateAgreeFromChecks();
    UpdateData(FALSE);
}

void CDZHT::OnReadRiskDisclosure() {
    if (g_FirmVariant != 26) {
        return;
    }
    // Uses the risk text from the answer to request 162, not the one from the list row. A declined
    // reading leaves the tick as it was.
    if (ShowReadConfirm(m_strAnswerRiskText, GetString(nullptr, IDS_DZHT_RISK_DISCLOSURE), 6)) {
        MarkRead(m_bCheckRisk);
    }
}

void CDZHT::OnConfirmCustomerInfo() {
    // Variant 26's customer-information document: confirming the registered data in its dialog
    // ticks the document as read and agreed; any other end changes nothing.
    if (g_FirmVariant != 26) {
        return;
    }
    CCustInfoConfirmDlg dlg(GetPort(), GetGuiUtility(), this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    MarkRead(m_bCheckDecl);
}

void CDZHT::OnReadProductDescription() {
    if (g_FirmVariant != 26) {
        return;
    }
    if (ShowReadConfirm(m_strProductDesc, GetString(nullptr, IDS_DZHT_PRODUCT_DESC), 6)) {
        MarkRead(m_bCheckDesc);
    }
}

void CDZHT::OnReadContractText() {
    if (g_FirmVariant != 26) {
        return;
    }
    if (ShowReadConfirm(m_strContractText, GetString(nullptr, IDS_DZHT_CONTRACT_TEXT), 6)) {
        MarkRead(m_bCheckContract);
    }
}
