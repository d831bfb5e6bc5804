// The conversion screen's inputs: the source and target codes (the synchronous company lookup,
// the reference list), the shares, the rows of the two lists and the keyboard's way through the form.
#include "orvanta/trading/jjwt_jjzh.h"
#include "orvanta/trading/jjwt_jjzh_shared.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/conversion_charge.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/order_form_keys.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "win/window.h"

#include <cstdlib>

using namespace jjzh_screen;

// ---- Inputs -----------------------------------------------------------------------------------------

void CJJWT_JJZH::LookUpCompany() {
    // Asks by the fund code alone and waits up to kLookupWaitMs, 10000 ms, so the caller can use
    // m_strCompanyCode straight after. A failed job or an answer without rows leaves the member as
    // it was: empty, since OnSourceCodeChange and OnListRowActivate ask only then.
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_FUND_INFO_QUERY));
    if (!job)
        return;
    job->SetField(FIELD_FUND_CODE, m_strSourceCode, 0);
    // The synchronous form: no window notice follows, so this answer never reaches OnJobAnswer.
    if (!job->Send(nullptr, 0, 0, 0) || job->Wait(kLookupWaitMs, 1) != 0 || job->HasError() != 0)
        return;
    if (FirstRow(job.Get()))
        m_strCompanyCode = ReadFieldGbk(job.Get(), FIELD_COMPANY_CODE, kFieldBytes);
}

// Two ways to the list: a named answer already at hand is given to it at once, otherwise the codes
// query goes out with the controls disabled. m_strCompanyCode has to be settled before the call,
// because the columns are set up with it.
void CJJWT_JJZH::FillReferenceList() {
    if (g_JJZHDM == 0)
        return;
    ShowReferenceList();
    CKxJobPtr codes(OpenNamedAnswer(GetPort(), trading_text::kFundCodes));
    if (codes) {
        // The message carries only the address of the text, so the text sits in a member that
        // outlives this call.
        m_strColumns = kColumns;
        CodeCommand(TLM_SETCOLUMN, TLM_COLUMN_LIST,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strColumns)));
        CodeCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 0);
        CodeCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strCompanyCode)));
        CodeCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(codes.Get()), 0);
    } else {
        BeginWaitAndDisable();
        SendPlainQuery(this, FUNC_FUND_CODES_QUERY);
    }
}

// Does its main work once the text is exactly kCodeLength long: for 12345 the reference list is
// hidden, for 123456 the holdings are searched for the maximum, the company and the charge type.
void CJJWT_JJZH::OnSourceCodeChange() {
    if (m_bWritingSource || m_bShowingData)
        return;
    CheckEditInput(this, GetDlgItem(IDC_JJZH_SOURCE), INPUT_ALNUM, -1);
    if (m_strSourceCode.GetLength() != kCodeLength) {
        HideReferenceList();
        return;
    }
    // What was derived from the previous source goes first, so a code that is not found cannot
    // keep the old fund's maximum, target or company.
    m_strMaxShares.Empty();
    m_strTargetCode.Empty();
    m_strCompanyCode.Empty();
    Repaint({IDC_JJZH_MAX});
    CKxJobPtr holdings(OpenNamedAnswer(GetPort(), HoldingsName()));
    if (!holdings) {
        Box(IDS_ZH_NO_HOLDINGS, IDS_ZH_CAPTION_INFO, MB_ICONERROR);
        return;
    }
    BOOL bFound = FALSE;
    if (FirstRow(holdings.Get())) {
        do {
            // The first row with the code decides: if a fund had two rows of 100 and 50 shares,
            // the maximum would be 100, not 150.
            if (FieldReadsAsGbk(holdings.Get(), FIELD_FUND_CODE, kFieldBytes, m_strSourceCode)) {
                m_strMaxShares = ReadFieldGbk(holdings.Get(), FIELD_410, kFieldBytes);
                m_strCompanyCode = ReadFieldGbk(holdings.Get(), FIELD_COMPANY_CODE, kFieldBytes);
                ApplyChargeType(
                    ParseChargeType(ReadFieldGbk(holdings.Get(), FIELD_CHARGE_TYPE, kFieldBytes)));
                bFound = TRUE;
                break;
            }
        } while (holdings->NextRow());
    }
    if (bFound && m_strCompanyCode.IsEmpty())
        LookUpCompany();
    // Without g_CheckList a fund that is not held passes on with an empty maximum, which CheckForm
    // counts as 0 and so refuses a positive amount.
    if (g_CheckList && !bFound) {
        CString strText;
        strText.Format(GetString(nullptr, IDS_ZH_NOT_HELD), static_cast<LPCSTR>(m_strSourceCode));
        BoxText(strText, IDS_ZH_CAPTION_INFO, MB_ICONERROR);
        WriteSource(CString());
        return;
    }
    FillReferenceList();
    FocusItem(IDC_JJZH_TARGET);
    UpdateData(FALSE);
}

void CJJWT_JJZH::SendTargetInfo(const CString& strCode, const CString& strCompany) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_FUND_INFO_QUERY));
    if (!job)
        return;
    job->SetField(FIELD_FUND_CODE, strCode, 0);
    job->SetField(FIELD_COMPANY_CODE, strCompany, 0);
    job->SetFieldInt(FIELD_BIZ_TYPE, kBizTypeConvert);
    // Noted before the send, so the code asked for is on record whenever the answer arrives; a
    // later call replaces it.
    m_strAskedTarget = strCode;
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_INFO_QUERY, 0);
}

void CJJWT_JJZH::OnTargetCodeChange() {
    if (m_bShowingData)
        return;
    CheckEditInput(this, GetDlgItem(IDC_JJZH_TARGET), INPUT_ALNUM, -1);
    if (m_strTargetCode.GetLength() != kCodeLength)
        return;
    CKxJobPtr codes(OpenNamedAnswer(GetPort(), trading_text::kFundCodes));
    if (!codes) {
        FocusItem(IDC_JJZH_SHARES);
        return;
    }
    if (FirstRow(codes.Get())) {
        do {
            // Both the code and the source's company must match. In a do-while, continue jumps to
            // the NextRow test, so skipping a row still moves the cursor on.
            if (ReadFieldGbk(codes.Get(), FIELD_FUND_CODE, kFieldBytes) != m_strTargetCode ||
                ReadFieldGbk(codes.Get(), FIELD_COMPANY_CODE, kFieldBytes) != m_strCompanyCode)
                continue;
            const CString strCharge = ReadFieldGbk(codes.Get(), FIELD_CHARGE_TYPE, kFieldBytes);
            if (g_FirmVariant == kVariantChargeFree && !strCharge.IsEmpty() && m_cboCharge.GetSafeHwnd()) {
                const int c = ParseChargeType(strCharge);
                // Charge types count from 1 and box positions from 0: type 2 selects position 1,
                // while type 4 in a box of three has no position and clears the selection. Type 0
                // also lands on -1, then gets the first entry and leaves the box open to the user.
                m_cboCharge.SetCurSel(c - 1 >= 0 && c - 1 < m_cboCharge.GetCount() ? c - 1 : -1);
                if (c == 0) {
                    m_cboCharge.SetCurSel(0);
                    m_cboCharge.EnableWindow(TRUE);
                } else {
                    m_cboCharge.EnableWindow(FALSE);
                }
            }
            SendTargetInfo(m_strTargetCode, m_strCompanyCode);
            Repaint({IDC_JJZH_CHARGE});
        } while (codes->NextRow());
    }
}

void CJJWT_JJZH::OnSharesChange() {
    // Only the input check is skipped while the program writes the form; the words are renewed in
    // both cases, so they keep up with the shares.
    if (!m_bShowingData)
        CheckEditInput(this, GetDlgItem(IDC_JJZH_SHARES), INPUT_DECIMAL, 2);
    SetSharesWords(CMoneyText::FromTyped(m_strShares).SharesWords(TRUE));
}

void CJJWT_JJZH::OnSharesSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    OnAmountSpin(this, m_strShares, pNMHDR, pResult);
}

LRESULT CJJWT_JJZH::OnListRowActivate(WPARAM wParam, LPARAM lParam) {
    const char* pszRow = reinterpret_cast<const char*>(lParam);
    // The row number comes as text. A null pointer becomes -1 and is refused; text without leading
    // digits becomes row 0, because atol gives 0 for it.
    const long nRow = pszRow ? std::atol(pszRow) : -1;
    if (nRow < 0)
        return -1;
    IAddinPort* pPort = GetPort();
    if (wParam == IDC_JJZH_HOLD_LIST) {
        // Cleared and shown before the holdings are opened, so a failure there does not leave the
        // previous row's maximum and target on the form.
        m_strMaxShares.Empty();
        m_strTargetCode.Empty();
        Repaint({IDC_JJZH_MAX});
        UpdateData(FALSE);
        CKxJobPtr holdings(OpenNamedAnswer(pPort, HoldingsName()));
        if (!holdings) {
            Box(IDS_ZH_JOB_BROKEN, IDS_ZH_CAPTION_INFO, MB_ICONERROR);
            return -1;
        }
        CString strCode;
        if (SeekAnswerRow(holdings.Get(), static_cast<int>(nRow))) {
            strCode = ReadFieldGbk(holdings.Get(), FIELD_FUND_CODE, 1023);
            m_strMaxShares = ReadFieldGbk(holdings.Get(), FIELD_410, 1023);
            m_strCompanyCode = ReadFieldGbk(holdings.Get(), FIELD_COMPANY_CODE, 1023);
            ApplyChargeType(ParseChargeType(ReadFieldGbk(holdings.Get(), FIELD_CHARGE_TYPE, 1023)));
            // A wealth row names its product and company in other fields, so these two replace the
            // values just read; the maximum and the charge type stay.
            if (IsWealth()) {
                strCode = ReadFieldGbk(holdings.Get(), FIELD_ITEM_CODE, 1023);
                m_strCompanyCode = ReadFieldGbk(holdings.Get(), FIELD_393, 1023);
            }
        } else {
            return 0;
        }
        // LookUpCompany asks for m_strSourceCode, so the member must hold the new code before that
        // call.
        m_strSourceCode = strCode;
        if (m_strCompanyCode.IsEmpty())
            LookUpCompany();
        FillReferenceList();
        FocusItem(IDC_JJZH_TARGET);
        WriteSource(strCode);
        return 0;
    }
    if (wParam == IDC_JJZH_REF_LIST) {
        CKxJobPtr codes(OpenNamedAnswer(pPort, trading_text::kFundCodes));
        if (!codes) {
            Box(IDS_ZH_JOB_BROKEN, IDS_ZH_CAPTION_INFO, MB_ICONERROR);
            return -1;
        }
        if (!SeekAnswerRow(codes.Get(), static_cast<int>(nRow)))
            return 0;
        m_strTargetCode = ReadFieldGbk(codes.Get(), FIELD_FUND_CODE, 1023);
        m_strFundRisk = ReadFieldGbk(codes.Get(), FIELD_RISK_LEVEL_NAME, 1023);
        // The row's own company goes into the query; m_strCompanyCode stays that of the source,
        // which the order needs.
        const CString strCompany = ReadFieldGbk(codes.Get(), FIELD_COMPANY_CODE, 1023);
        SendTargetInfo(m_strTargetCode, strCompany);
        // Writing the target box raises its change notice while UpdateData runs. The flag makes
        // OnTargetCodeChange return at once, where it would otherwise ask for the same target
        // again; it must drop afterwards or typed codes would be ignored.
        m_bShowingData = TRUE;
        UpdateData(FALSE);
        m_bShowingData = FALSE;
        Repaint({IDC_JJZH_RISK});
        FocusItem(IDC_JJZH_SHARES);
        return 0;
    }
    UpdateData(FALSE);
    return 0;
}

BOOL CJJWT_JJZH::PreTranslateMessage(MSG* pMsg) {
    // After the shares: the large-redemption choice when shown, then the charge type when it can
    // be chosen; Enter and Down move from elsewhere only onto the codes and the shares.
    static const ORDER_FORM_KEYS kKeys{IDC_JJZH_OK,
                                       IDC_JJZH_SHARES,
                                       {{IDC_JJZH_SHARES, {{IDC_JJZH_LARGE, FALSE}, {IDC_JJZH_CHARGE, TRUE}}},
                                        {IDC_JJZH_LARGE, {{IDC_JJZH_CHARGE, TRUE}}},
                                        {IDC_JJZH_CHARGE, {}}},
                                       {IDC_JJZH_SOURCE, IDC_JJZH_TARGET, IDC_JJZH_SHARES},
                                       {IDC_JJZH_SOURCE, IDC_JJZH_TARGET},
                                       {}};
    // kOrder and kTaken return TRUE, which tells MFC that the key is dealt with and must not be
    // dispatched; with kPassed the base class still gets its turn.
    switch (HandleOrderFormKey(*this, *pMsg, kKeys)) {
    case FORM_KEY::kOrder:
        OnConvert();
        return TRUE;
    case FORM_KEY::kTaken:
        return TRUE;
    case FORM_KEY::kPassed:
        break;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
