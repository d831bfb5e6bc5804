// The account-opening screen's request: the action button, the checks of the firm variant (risk
// gate, required inputs, firm variant 24's disclosure), the values of 2118 in the order the
// server reads them, the suitability check and the send (tag 2118). The values are taken before
// the check's dialogs, so an answer arriving meanwhile cannot change what is sent, and a second
// press while an opening is checked or out sends nothing.
#include "orvanta/accounts/jjkh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/ifeature.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr char kAssessmentFeature[] = "fund.JJCP";
constexpr char kDisclosureFile[] = "hljjfx.txt";
constexpr char kCheckList[] = "SDX.CHECK_RISK_PRODUCTCODE,";
constexpr int kDisclosureStyle = 2;
constexpr int kSexEmptyEntry = 2;

// One required input: the edit and the message when it is empty.
struct KH_REQUIRED_INPUT {
    UINT nID;
    UINT nMessage;
};
constexpr KH_REQUIRED_INPUT kAddressAndPostcode[] = {
    {IDC_KH_ADDRESS, IDS_KH_ENTER_ADDRESS},
    {IDC_KH_POSTCODE, IDS_KH_ENTER_POSTCODE},
};
constexpr KH_REQUIRED_INPUT kInputs47[] = {
    {IDC_KH_ADDRESS, IDS_KH_ENTER_ADDRESS},       {IDC_KH_MOBILE, IDS_KH_ENTER_MOBILE},
    {IDC_KH_POSTCODE, IDS_KH_ENTER_POSTCODE},     {IDC_KH_PHONE, IDS_KH_ENTER_PHONE},
    {IDC_KH_HOME_PHONE, IDS_KH_ENTER_HOME_PHONE}, {IDC_KH_WORK_PHONE, IDS_KH_ENTER_WORK_PHONE},
};
constexpr KH_REQUIRED_INPUT kInputs36[] = {
    {IDC_KH_EMAIL, IDS_KH_ENTER_EMAIL},   {IDC_KH_ADDRESS, IDS_KH_ENTER_ADDRESS},
    {IDC_KH_MOBILE, IDS_KH_ENTER_MOBILE}, {IDC_KH_POSTCODE, IDS_KH_ENTER_POSTCODE},
    {IDC_KH_PHONE, IDS_KH_ENTER_PHONE},
};
constexpr KH_REQUIRED_INPUT kInputs43[] = {
    {IDC_KH_ADDRESS, IDS_KH_ENTER_ADDRESS},
    {IDC_KH_POSTCODE, IDS_KH_ENTER_POSTCODE},
    {IDC_KH_PHONE, IDS_KH_ENTER_PHONE},
};
constexpr KH_REQUIRED_INPUT kNameAndNumber[] = {
    {IDC_KH_NAME, IDS_KH_ENTER_NAME},
    {IDC_KH_CERT_NO, IDS_KH_ENTER_CERT_NO},
};
constexpr KH_REQUIRED_INPUT kInputs28[] = {
    {IDC_KH_PHONE, IDS_KH_ENTER_TELEPHONE},
    {IDC_KH_ADDRESS, IDS_KH_ENTER_MAIL_ADDRESS},
    {IDC_KH_POSTCODE, IDS_KH_ENTER_POSTCODE},
};
// Firm variant 71's institution: compared as typed, without trimming.
constexpr KH_REQUIRED_INPUT kInputsInstitution[] = {
    {IDC_KH_INCOME, IDS_KH_ENTER_LEGAL_PERSON},
    {IDC_KH_EMAIL, IDS_KH_ENTER_CONTACT_NAME},
    {IDC_KH_PHONE, IDS_KH_ENTER_CONTACT_PHONE},
    {IDC_KH_FAX, IDS_KH_ENTER_CONTACT_CERT_NO},
};

// The rules of the first check, by firm variant: the inputs in order, and whether the address
// and the post code follow (unless the form is locked by WTCONTROL/JJKH_HSGT).
struct KH_REQUIRED_RULE {
    std::initializer_list<int> variants;
    const KH_REQUIRED_INPUT* pInputs;
    int nCount;
    BOOL bAddressAndPostcode;
};
template <size_t N> constexpr int Count(const KH_REQUIRED_INPUT (&)[N]) {
    return static_cast<int>(N);
}
const KH_REQUIRED_RULE kRequiredRules[] = {
    {{47}, kInputs47, Count(kInputs47), FALSE},
    {{36}, kInputs36, Count(kInputs36), FALSE},
    {{43}, kInputs43, Count(kInputs43), FALSE},
    {{15, 14, 28, 24}, nullptr, 0, FALSE},
    {{32}, kNameAndNumber, Count(kNameAndNumber), FALSE},
    {{18}, kNameAndNumber, Count(kNameAndNumber), TRUE},
    {{26}, nullptr, 0, TRUE},
};
const KH_REQUIRED_RULE kDefaultRequiredRule = {{}, nullptr, 0, TRUE};

const KH_REQUIRED_RULE& RequiredRuleOf(int nVariant) {
    for (const KH_REQUIRED_RULE& rule : kRequiredRules) {
        for (int v : rule.variants) {
            if (v == nVariant) {
                return rule;
            }
        }
    }
    return kDefaultRequiredRule;
}

// Firm variant 24's and 28's document-type codes by index.
constexpr const char* kCertCodes24[] = {"00", "01", "02", "03", "04", "05", "06", "09", "0A",
                                        "0B", "0C", "0D", "0E", "0F", "0G", "0H", "0J"};
constexpr const char* kCertCodes28[] = {"0", "1", "2", "3", "4", "5", "6", "7", "a", "b"};

// The item data of a list's selection; CB_ERR when none is selected.
int SelectedData(CComboBox& list) {
    const int nIndex = list.GetSafeHwnd() ? list.GetCurSel() : CB_ERR;
    return nIndex < 0 ? CB_ERR : static_cast<int>(list.GetItemData(nIndex));
}

CString Number(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

} // namespace

void CJJKH::OnOpenButton() {
    // Nothing is sent in the host's query-only mode.
    if (g_QueryOnlyMode) {
        HostMessageBox(GetString(nullptr, IDS_QUERY_ONLY_NO_TRADE), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        return;
    }
    // One opening at a time: a press while one is checked or out does nothing.
    if (m_bSubmitting || m_bOpeningOut) {
        return;
    }
    m_nPhase = 1;
    m_bSubmitting = TRUE;
    Submit();
    m_bSubmitting = FALSE;
}

BOOL CJJKH::StoppedByRiskGate() {
    if (g_FirmVariant != 71 || !g_JJCP) {
        return FALSE;
    }
    RiskFlags flags{};
    if (!ReadFundRiskFlags(GetPort(), &flags)) {
        return FALSE;
    }
    if (flags.nCompleted != 0 || flags.nState != 0) {
        return FALSE;
    }
    HostMessageBox(GetString(nullptr, IDS_KH_NOT_ASSESSED), GetString(nullptr, IDS_CAPTION_TIP),
                   MB_ICONINFORMATION);
    if (IAddinPort* pPort = GetPort()) {
        pPort->OpenFeature(kAssessmentFeature, 1);
    }
    return TRUE;
}

BOOL CJJKH::MissingRequiredInput() {
    const int nVariant = static_cast<int>(g_FirmVariant);
    // The first empty input of the list shows its message and takes the focus; the texts tested
    // stay trimmed, in the form too.
    auto firstEmpty = [this](const KH_REQUIRED_INPUT* pInputs, int nCount, BOOL bTrim) {
        for (int i = 0; i < nCount; ++i) {
            CString* pText = KeptTextOf(pInputs[i].nID);
            if (!pText) {
                continue;
            }
            if (bTrim) {
                pText->Trim(' ');
            }
            if (pText->IsEmpty()) {
                ShowForm();
                HostMessageBox(GetString(nullptr, pInputs[i].nMessage), GetString(nullptr, IDS_CAPTION_TIP),
                               MB_ICONINFORMATION);
                FocusItem(pInputs[i].nID);
                return TRUE;
            }
        }
        ShowForm();
        return FALSE;
    };
    const KH_REQUIRED_RULE& rule = RequiredRuleOf(nVariant);
    if (firstEmpty(rule.pInputs, rule.nCount, TRUE)) {
        return TRUE;
    }
    if (rule.bAddressAndPostcode && !g_JJKH_HSGT &&
        firstEmpty(kAddressAndPostcode, Count(kAddressAndPostcode), TRUE)) {
        return TRUE;
    }
    if (nVariant == 26 && m_strMobile.IsEmpty() && m_strHomePhone.IsEmpty()) {
        HostMessageBox(GetString(nullptr, IDS_KH_MOBILE_OR_HOME), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        FocusItem(IDC_KH_MOBILE);
        return TRUE;
    }
    if (StoppedByDisclosure()) {
        return TRUE;
    }
    if (nVariant == 28 && firstEmpty(kInputs28, Count(kInputs28), TRUE)) {
        return TRUE;
    }
    if (nVariant == 71 && m_bInstitution &&
        firstEmpty(kInputsInstitution, Count(kInputsInstitution), FALSE)) {
        return TRUE;
    }
    return FALSE;
}

BOOL CJJKH::StoppedByDisclosure() {
    if (g_FirmVariant != 24) {
        return FALSE;
    }
    if (m_strCertNo.IsEmpty() || m_strAddress.IsEmpty() || m_strPostcode.IsEmpty() || m_strMobile.IsEmpty()) {
        HostMessageBox(GetString(nullptr, IDS_KH_DATA_INCOMPLETE), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        return TRUE;
    }
    BOOL bExists = FALSE;
    const CString strText = ReadNoticeFile(GetPort(), m_strHomeDir + kDisclosureFile, &bExists);
    if (!bExists) {
        return FALSE;
    }
    CNoticeDlg dlg(this);
    dlg.m_nStyle = kDisclosureStyle;
    dlg.m_strCaption = GetString(nullptr, IDS_KH_DISCLOSURE_CAPTION);
    CRect rc;
    GetClientRect(&rc);
    ClientToScreen(&rc);
    dlg.m_rcScreen = rc;
    dlg.m_strText = strText + GateDateLine(IDS_KH_DISCLOSURE_DATE);
    return dlg.DoModal() != IDOK ? TRUE : FALSE;
}

CString CJJKH::CertCodeToSend() {
    const int nVariant = static_cast<int>(g_FirmVariant);
    int nIndex = m_cbCertType.GetSafeHwnd() ? m_cbCertType.GetCurSel() : m_nCertType;
    if (nIndex < 0) {
        nIndex = 0;
    }
    CString strCode;
    switch (nVariant) {
    case 24:
        return nIndex < static_cast<int>(std::size(kCertCodes24)) ? CString(kCertCodes24[nIndex]) : CString();
    case 28:
        return nIndex < static_cast<int>(std::size(kCertCodes28)) ? CString(kCertCodes28[nIndex]) : CString();
    case 71:
        if (m_bInstitution) {
            return Number(nIndex);
        }
        MapCertCode(nIndex, strCode, 0, FALSE);
        return strCode;
    case 40:
        CertCodeOfIndex(nIndex, strCode);
        return strCode;
    case 20: {
        int nData = SelectedData(m_cbCertType);
        MapCertCode(nData, strCode, 0, m_bInstitution);
        return strCode;
    }
    default:
        return Number(SelectedData(m_cbCertType));
    }
}

BOOL CJJKH::StoppedBySuitability(const CString& strCompanyCode) {
    IAddinPort* pPort = GetPort();
    IFeatureEntry* pEntry = GetEntry();
    const CString strFeature = pEntry && pEntry->GetName() ? pEntry->GetName() : "";
    const int nMode = GetSdxControlMode(pPort, strFeature);
    if (nMode == 0 || nMode == 1) {
        return FALSE;
    }
    CString strPageId;
    strPageId.Format("PC.%s", static_cast<LPCSTR>(strFeature));
    // The token the check may hand out is not sent with the opening.
    CString strToken;
    const int nResult =
        RunSdxCheck(GetGuiUtility(), GetOwnerAddin(), pPort, m_hWnd, "", strCompanyCode, "", FIELD_125_ALL,
                    kCheckList, strPageId, static_cast<int>(g_FirmVariant), &strToken, "");
    return SdxStops(nResult);
}

void CJJKH::Submit() {
    const int nVariant = static_cast<int>(g_FirmVariant);
    // The phase of this opening, taken before any dialog: a refresh answered inside one sets the
    // reading phase, and the opening must still go out as one.
    const int nPhase = m_nPhase;
    // 1., 2. The form's data and firm variant 71's risk gate.
    UpdateData(TRUE);
    if (StoppedByRiskGate()) {
        return;
    }
    // 3.-6. The required inputs and firm variant 24's disclosure.
    if (MissingRequiredInput()) {
        return;
    }
    // 7. The values, in the order the server reads them.
    m_strAccount.Trim(' ');
    const BOOL bInstitution = nVariant == 71 && m_bInstitution;
    CString strName;
    CString strCertNo;
    if (nVariant == 24) {
        strName = m_strNameShown;
        strCertNo = m_strCertNo;
    } else if (IsShown(IDC_KH_CERT_NO)) {
        strName = m_strName;
        strCertNo = m_strCertNo;
    } else {
        strName = m_strNameShown;
        strCertNo = m_strCertShown;
    }
    CString strEducation;
    if (nVariant == 71) {
        int nIndex = m_cbEducation.GetSafeHwnd() ? m_cbEducation.GetCurSel() : CB_ERR;
        MapCertCode(nIndex, strEducation, 0, m_bInstitution);
    } else {
        strEducation = Number(SelectedData(m_cbEducation));
    }
    const int nOpenFlagIndex = m_cbOpenFlag.GetSafeHwnd() ? m_cbOpenFlag.GetCurSel() : CB_ERR;
    const CString strOpenFlag =
        nVariant == 28 ? Number(SelectedData(m_cbOpenFlag)) : Number(nOpenFlagIndex < 0 ? 0 : nOpenFlagIndex);
    const CString strAccount = nVariant == 15 || nOpenFlagIndex > 0 ? m_strAccount : CString();
    CString strDividend;
    if (nVariant == 24 || nVariant == 28 || nVariant == 13) {
        strDividend = Number(SelectedData(m_cbDividend));
    } else if (nVariant == 45 || nVariant == 51 || nVariant == 50) {
        strDividend = "1";
    }
    const int nSex = m_cbSex.GetSafeHwnd() ? m_cbSex.GetCurSel() : CB_ERR;
    const CString strSex =
        nSex < 0 || nSex == kSexEmptyEntry ? CString() : Number(nSex + static_cast<int>(g_XBINDEX));
    const CString strCompany = ChosenCompanyCode();
    const KH_HOLDER_CODE* pHolder = ChosenHolderCode();
    std::vector<std::pair<int, CString>> fields = {
        {bInstitution ? FIELD_OPEN_490 : FIELD_OPEN_459, m_strIncome},
        {bInstitution ? FIELD_OPEN_106 : FIELD_EMAIL, m_strEmail},
        {bInstitution ? FIELD_OPEN_495 : FIELD_PHONE, m_strPhone},
        {bInstitution ? FIELD_OPEN_493 : FIELD_OPEN_458, strEducation},
        {bInstitution ? FIELD_OPEN_494 : FIELD_OPEN_457, m_strFax},
        {FIELD_CUST_NAME, strName},
        {FIELD_COMPANY_CODE, strCompany},
        {FIELD_ADDRESS, m_strAddress},
        {FIELD_450, strOpenFlag},
        {FIELD_FUND_ACCOUNT, strAccount},
        {FIELD_OPEN_452, CertCodeToSend()},
        {FIELD_ID_NUMBER, strCertNo},
        {FIELD_MOBILE, m_strMobile},
        {FIELD_OPEN_456, m_strHomePhone},
        {FIELD_OPEN_463, m_strWorkPhone},
        {FIELD_OPEN_464, strName},
        {FIELD_OPEN_465, Number(SelectedData(m_cbOccupation))},
        {FIELD_466, strDividend},
        {FIELD_OPEN_467, Number(SelectedData(m_cbStatement))},
        {FIELD_LARGE_REDEEM, ""},
        {FIELD_OPEN_469, m_strRegistered469},
        {FIELD_FUND_CODE, ""},
        {FIELD_OPEN_952, strSex},
        {FIELD_POSTCODE, m_strPostcode},
        {FIELD_125, pHolder ? Number(pHolder->nMarket) : CString("-1")},
        {FIELD_123, pHolder ? pHolder->strCode : CString()},
        {FIELD_OP_MODE, Number(nPhase)},
    };
    // 9. The suitability check (the values above are what goes out, whatever arrives meanwhile).
    if (StoppedBySuitability(strCompany)) {
        return;
    }
    // 10. The request.
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_ACCOUNT_OPEN));
    if (!job) {
        HostMessageBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
        return;
    }
    for (const auto& field : fields) {
        job->SetField(field.first, field.second, 0);
    }
    DebugTrace("CJJKH: request %d tag %d, %d fields\n", FUNC_ACCOUNT_OPEN, FUNC_ACCOUNT_OPEN,
               static_cast<int>(fields.size()));
    BeginWaitAndDisable();
    m_bOpeningOut = job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_ACCOUNT_OPEN, 0) ? TRUE : FALSE;
    if (!m_bOpeningOut) {
        RequestDone(FUNC_ACCOUNT_OPEN);
        HostMessageBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
        return;
    }
    // 8. The existing account is emptied once the opening has gone out.
    m_strAccount.Empty();
    ShowForm();
    if (CWnd* pAccount = GetDlgItem(IDC_KH_ACCOUNT)) {
        pAccount->Invalidate();
    }
}
