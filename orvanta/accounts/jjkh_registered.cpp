// The account-opening screen's reading of the registered data (2118, tag 0) into the form, the
// refusals of firm variants 32, 45 and 46, and the result of an opening (2118, tag 2118).
#include "orvanta/accounts/jjkh.h"

#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/jjkh_lists.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/support/xml_prop_exchange.h"

#include <cstdlib>

namespace {

constexpr char kCorrectDataCode[] = "-20110804";
constexpr char kCorrectDataFeature[] = "Stock.xgzl";
constexpr char kFundAccountColumn[] = "基金账户";
constexpr int kResultTextMax = 511;
constexpr int kProfileValueSize = 64;
constexpr int kSexEmptyEntry = 2;

// The whole number of a code; FALSE for an empty or non-numeric text.
BOOL CodeNumber(const CString& strCode, int& nNumber) {
    if (strCode.IsEmpty()) {
        return FALSE;
    }
    char* pEnd = nullptr;
    const long n = std::strtol(strCode, &pEnd, 10);
    if (pEnd == static_cast<LPCSTR>(strCode) || *pEnd != '\0') {
        return FALSE;
    }
    nNumber = static_cast<int>(n);
    return TRUE;
}

void RepaintItems(CWnd* pDialog, std::initializer_list<UINT> ids) {
    for (UINT nID : ids) {
        if (CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID))) {
            pItem->Invalidate();
        }
    }
}

} // namespace

int CJJKH::SelectByItemData(CComboBox& list, const CString& strCode) {
    if (!list.GetSafeHwnd()) {
        return CB_ERR;
    }
    int nSelect = 0;
    int nCode = 0;
    if (CodeNumber(strCode, nCode)) {
        for (int i = 0; i < list.GetCount(); ++i) {
            if (static_cast<int>(list.GetItemData(i)) == nCode) {
                nSelect = i;
                break;
            }
        }
    }
    list.SetCurSel(nSelect);
    return list.GetCurSel();
}

void CJJKH::ShowCustomerOfProfile() {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (!client || !client->GetProfile()) {
        return;
    }
    CHostProfileDoc doc(client->GetProfile());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    char szUid[kProfileValueSize] = {};
    char szName[kProfileValueSize] = {};
    CXmlPXSection summary = root.OpenSection("Summary", XML_ADD_DEFAULT);
    summary.ReadString("UID", szUid, sizeof(szUid), "");
    summary.ReadString("Name", szName, sizeof(szName), "");
    if (g_FirmVariant == 24) {
        root.OpenSection("LoginInfo", XML_ADD_DEFAULT).ReadString("UID", szUid, sizeof(szUid), "");
    }
    m_strCustomerNo = szUid;
    m_strNameShown = szName;
}

void CJJKH::ShowNameAndNumber(const CString& strCertNo) {
    const int nVariant = static_cast<int>(g_FirmVariant);
    auto showEdits = [this](BOOL bEdits) {
        ShowItem(IDC_KH_NAME, bEdits);
        ShowItem(IDC_KH_CERT_NO, bEdits);
        ShowItem(IDC_KH_NAME_SHOWN, !bEdits);
        ShowItem(IDC_KH_CERT_SHOWN, !bEdits);
    };
    switch (nVariant) {
    case 14:
    case 15:
    case 18:
        return;
    case 45: {
        const KH_CHOICE_LIST names = CertTypeList(0);
        const int nIndex = std::atoi(m_strRegisteredCert452);
        if (nIndex >= 0 && nIndex < names.nCount) {
            CString strLabel = GetString(nullptr, names.pEntries[nIndex].nText);
            SetItemText(IDC_KH_CERT_LABEL, strLabel);
        }
        ShowItem(IDC_KH_NAME, FALSE);
        EnableItem(IDC_KH_NAME, FALSE);
        EnableItem(IDC_KH_DIVIDEND, FALSE);
        return;
    }
    case 24:
        ShowItem(IDC_KH_CERT_NO, TRUE);
        ShowItem(IDC_KH_NAME_SHOWN, TRUE);
        ShowItem(IDC_KH_CERT_SHOWN, FALSE);
        ShowItem(IDC_KH_NAME, FALSE);
        return;
    default:
        break;
    }
    if (strCertNo.IsEmpty() && (nVariant == 43 || !g_JJKH_HSGT)) {
        // Nothing registered: the customer types the name and the number.
        showEdits(TRUE);
        m_strName = m_strNameShown;
        m_strCertNo = m_strCertShown;
        return;
    }
    showEdits(FALSE);
    if (nVariant == 43) {
        EnableItem(IDC_KH_CERT_TYPE, FALSE);
    }
}

void CJJKH::ShowRegisteredData(IKxJob* pJob) {
    const int nVariant = static_cast<int>(g_FirmVariant);
    CJobAnswerRows rows(pJob);
    if (!rows.FirstRow()) {
        // A reading without rows changes nothing in the form.
        DebugTrace("CJJKH: registered data without rows\n");
        ShowForm();
        return;
    }
    // 1. The customer of the client profile.
    ShowCustomerOfProfile();
    ShowForm();
    // 2. The address, document, e-mail, mobile, post code and telephone.
    m_strAddress = rows.Field(FIELD_ADDRESS);
    m_strAddressShown = m_strAddress;
    CString strCertNo = rows.Field(FIELD_ID_NUMBER);
    strCertNo.Trim(' ');
    m_strCertShown = strCertNo;
    m_strRegisteredCert452 = rows.Field(FIELD_OPEN_452);
    // 3. The name and the number by firm variant; 4. firm variant 32's refusal of documents 4
    // and 6 (else it asks for the accounts held).
    int nCertIndex = std::atoi(m_strRegisteredCert452);
    if (nVariant == 32) {
        if (nCertIndex == 4 || nCertIndex == 6) {
            m_nCertType = nCertIndex < m_cbCertType.GetCount() ? nCertIndex : 0;
            ShowForm();
            OnCertTypeChange();
            UpdateData(TRUE);
            m_strName.Empty();
            m_strCertNo.Empty();
            m_strAccount.Empty();
            ShowForm();
            CString strText;
            strText.Format(
                GetString(nullptr, nCertIndex == 4 ? IDS_KH_REFUSED_HOME_RETURN : IDS_KH_REFUSED_PASSPORT),
                static_cast<LPCSTR>(strCertNo));
            if (HostMessageBox(strText, GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION) == IDOK) {
                RuleOffOnlineOpening();
            }
            return;
        }
        SendAccountsQuery();
    } else {
        ShowNameAndNumber(strCertNo);
    }
    // 5. The statement and the education by item data.
    const CString str467 = rows.Field(FIELD_OPEN_467);
    if (nVariant != 24 || !str467.IsEmpty()) {
        SelectByItemData(m_cbStatement, str467);
    }
    SelectByItemData(m_cbEducation, rows.Field(FIELD_OPEN_458));
    // 6. The document type; firm variant 71 lays its form out for the customer's kind first.
    if (nVariant == 71) {
        ApplyRegisteredKind(pJob);
        nCertIndex = m_nRegisteredCertIndex;
        if (m_cbCertType.GetSafeHwnd()) {
            const int nSelect = nCertIndex >= 0 && nCertIndex < m_cbCertType.GetCount() ? nCertIndex : 0;
            m_cbCertType.SetCurSel(nSelect);
            m_nCertType = nSelect;
        }
    } else {
        if (nVariant == 20) {
            CString strCode = m_strRegisteredCert452.IsEmpty() ? CString("0") : m_strRegisteredCert452;
            MapCertCode(nCertIndex, strCode, 1, FALSE);
        } else if (nVariant == 40) {
            nCertIndex = CertIndexOfCode40(m_strRegisteredCert452);
        }
        CString strIndex;
        strIndex.Format("%d", nCertIndex);
        m_nCertType = nVariant == 70 ? 0 : SelectByItemData(m_cbCertType, strIndex);
        if (m_cbCertType.GetSafeHwnd()) {
            m_cbCertType.SetCurSel(m_nCertType);
        }
    }
    // 7. The contact data.
    m_strEmail = rows.Field(FIELD_EMAIL);
    m_strEmailShown = m_strEmail;
    m_strFax = rows.Field(FIELD_OPEN_457);
    m_strRegistered469 = rows.Field(FIELD_OPEN_469);
    m_strHomePhone = rows.Field(FIELD_OPEN_456);
    m_strPhone = rows.Field(FIELD_PHONE);
    m_strPostcode = rows.Field(FIELD_POSTCODE);
    m_strPostcodeShown = m_strPostcode;
    m_strMobile = rows.Field(FIELD_MOBILE);
    m_strMobileShown = m_strMobile;
    m_strIncome = rows.Field(FIELD_OPEN_459);
    // 8. The sex: the code less the configured offset selects by item data; an empty, non-numeric
    // or unknown code the empty entry.
    int nSexCode = 0;
    int nSex = -1;
    if (CodeNumber(rows.Field(FIELD_OPEN_952), nSexCode) && m_cbSex.GetSafeHwnd()) {
        if (nSexCode >= g_XBINDEX) {
            nSexCode -= static_cast<int>(g_XBINDEX);
        }
        for (int i = 0; i < m_cbSex.GetCount(); ++i) {
            if (static_cast<int>(m_cbSex.GetItemData(i)) == nSexCode) {
                nSex = i;
                break;
            }
        }
    }
    if (nSex < 0 && m_cbSex.GetSafeHwnd()) {
        nSex = m_cbSex.GetCount() > kSexEmptyEntry ? kSexEmptyEntry : m_cbSex.GetCount() - 1;
    }
    m_nSex = nSex;
    // 9. The work telephone and the occupation.
    m_strWorkPhone = rows.Field(FIELD_OPEN_463);
    SelectByItemData(m_cbOccupation, rows.Field(FIELD_OPEN_465));
    // 10. The registered number is never typed over.
    SendDlgItemMessage(IDC_KH_CERT_SHOWN, EM_SETREADONLY, TRUE, 0);
    // 11. The account nature (firm variant 71 took it with its kind); an institution's contact
    // person and legal representative.
    if (nVariant == 45) {
        m_nNature = SelectByItemData(m_cbNature, rows.Field(FIELD_450));
    }
    if (nVariant == 71 && m_bInstitution) {
        m_strEmail = rows.Field(FIELD_OPEN_106);
        m_strFax = rows.Field(FIELD_OPEN_494);
        m_strIncome = rows.Field(FIELD_OPEN_490);
        m_strPhone = rows.Field(FIELD_OPEN_495);
    }
    // 12. Into the controls.
    ShowForm();
    OnCertTypeChange();
    RepaintItems(this,
                 {IDC_KH_NAME, IDC_KH_CERT_NO, IDC_KH_EMAIL, IDC_KH_ADDRESS, IDC_KH_MOBILE, IDC_KH_POSTCODE,
                  IDC_KH_PHONE, IDC_KH_WORK_PHONE, IDC_KH_HOME_PHONE, IDC_KH_FAX, IDC_KH_INCOME});
    Invalidate();
    // 13. The refusals of firm variants 45 (institutions) and 46 (other documents).
    if (nVariant == 45 && m_nNature == 1) {
        HostMessageBox(GetString(nullptr, IDS_KH_NO_INSTITUTIONS), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        m_bButtonRuledOff = TRUE;
        EnableItem(IDC_KH_OPEN, FALSE);
    } else if (nVariant == 46 && nCertIndex != 0 && nCertIndex != 1) {
        // The registered document's own index: the list offers only the two types opened
        // online, so a registered code none of its entries carries is refused too.
        HostMessageBox(GetString(nullptr, IDS_KH_NOT_ONLINE), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        m_bButtonRuledOff = TRUE;
        ShowWindow(SW_HIDE);
    }
}

void CJJKH::ShowOpeningResult(IKxJob* pJob) {
    IAddinPort* pPort = GetPort();
    CJobAnswerRows rows(pJob);
    rows.FirstRow();
    // 1. The server asks the customer to correct the registered data first.
    if (rows.Field(FIELD_RETURN_CODE) == kCorrectDataCode) {
        HostMessageBox(CutWholeChars(rows.Field(FIELD_250), kResultTextMax),
                       GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION);
        if (pPort) {
            pPort->OpenFeature(kCorrectDataFeature, 1);
        }
        return;
    }
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // 2. Firm variant 16 drops the kept fund codes and accounts.
    if (g_FirmVariant == 16 && client) {
        CKxJobPtr codes(pPort->GetCachedAnswer(client.Get(), accounts_text::kFundCodesAnswer, 1));
        CKxJobPtr accounts(pPort->GetCachedAnswer(client.Get(), accounts_text::kFundAccountsAnswer, 1));
    }
    // 3. Firm variants 32 and 18 empty the typed number.
    if (g_FirmVariant == 32 || g_FirmVariant == 18) {
        m_strCertNo.Empty();
    }
    // 4. The message.
    const CString strOrderNo = rows.Field(FIELD_ORDER_NO);
    CString strText;
    if (!strOrderNo.IsEmpty() && g_FirmVariant != 20) {
        strText.Format(
            GetString(nullptr, g_FirmVariant == 73 ? IDS_KH_SUBMITTED_ORDER_73 : IDS_KH_SENT_ORDER),
            static_cast<LPCSTR>(strOrderNo));
    } else {
        strText = GetString(nullptr, IDS_KH_SUBMITTED);
    }
    HostMessageBox(strText, GetString(nullptr, IDS_KH_OPEN_CAPTION), MB_ICONINFORMATION);
    // 5. The new account; 6. the kept accounts dropped and the host told.
    m_strAccount = rows.Field(FIELD_FUND_ACCOUNT);
    if (pPort) {
        if (client) {
            CKxJobPtr accounts(pPort->GetCachedAnswer(client.Get(), accounts_text::kFundAccountsAnswer, 1));
        }
        pPort->Op56("", -1, kFundAccountColumn, 8, 94, 1, 0);
    }
    // 7. A typed number leaves the registered one empty.
    if (IsShown(IDC_KH_CERT_NO)) {
        m_strCertShown.Empty();
    }
    ShowForm();
}
