// Firm variant 71 opens accounts for institutions and for persons, in two forms over the same
// items: the registered data's account nature (field 450) chooses the form. The institution form
// relabels the contact rows for the legal representative and the contact person and stacks them
// in one column; the person form gives the rows back their own texts in two stacked columns. Both
// start from the template's places, so a form comes out the same however often it is laid out.
#include "orvanta/accounts/jjkh.h"

#include "host/protocol.h"
#include "orvanta/accounts/jjkh_layout_table.h"
#include "orvanta/accounts/jjkh_lists.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"

#include <cstdlib>

namespace {

constexpr int kVariantCustomerKinds = 71;
constexpr int kInstitutionNature = 1;

struct KH_KIND_LABEL {
    UINT nLabel;
    UINT nInstitution;
    UINT nPerson;
};
constexpr KH_KIND_LABEL kKindLabels[] = {
    {IDC_KH_INCOME_LABEL, IDS_KH_LABEL_LEGAL_PERSON, IDS_KH_LABEL_INCOME},
    {IDC_KH_EMAIL_LABEL, IDS_KH_LABEL_CONTACT_NAME, IDS_KH_LABEL_EMAIL},
    {IDC_KH_PHONE_LABEL, IDS_KH_LABEL_CONTACT_PHONE, IDS_KH_LABEL_PHONE},
    {IDC_KH_FAX_LABEL, IDS_KH_LABEL_CONTACT_CERT_NO, IDS_KH_LABEL_FAX},
    {IDC_KH_EDUCATION_LABEL, IDS_KH_LABEL_CONTACT_CERT, IDS_KH_LABEL_EDUCATION},
};

// The asterisks of the institution's required inputs, each beside its input.
struct KH_KIND_STAR {
    UINT nStar;
    UINT nInput;
};
constexpr KH_KIND_STAR kKindStars[] = {
    {IDC_KH_STAR_EMAIL, IDC_KH_EMAIL},         {IDC_KH_STAR_PHONE, IDC_KH_PHONE},
    {IDC_KH_STAR_INCOME, IDC_KH_INCOME},       {IDC_KH_STAR_FAX, IDC_KH_FAX},
    {IDC_KH_STAR_EDUCATION, IDC_KH_EDUCATION},
};

struct KH_STACK_ROW {
    UINT nLabel;
    UINT nInput;
};
// The institution's one column, in this order.
constexpr KH_STACK_ROW kInstitutionStack[] = {
    {IDC_KH_ADDRESS_LABEL, IDC_KH_ADDRESS}, {IDC_KH_POSTCODE_LABEL, IDC_KH_POSTCODE},
    {IDC_KH_INCOME_LABEL, IDC_KH_INCOME},   {IDC_KH_NATURE_LABEL, IDC_KH_NATURE},
    {IDC_KH_EMAIL_LABEL, IDC_KH_EMAIL},     {IDC_KH_PHONE_LABEL, IDC_KH_PHONE},
    {IDC_KH_FAX_LABEL, IDC_KH_FAX},         {IDC_KH_EDUCATION_LABEL, IDC_KH_EDUCATION},
};
// The person's two columns.
constexpr KH_STACK_ROW kPersonLeftStack[] = {
    {IDC_KH_EMAIL_LABEL, IDC_KH_EMAIL},           {IDC_KH_ADDRESS_LABEL, IDC_KH_ADDRESS},
    {IDC_KH_MOBILE_LABEL, IDC_KH_MOBILE},         {IDC_KH_PHONE_LABEL, IDC_KH_PHONE},
    {IDC_KH_HOME_PHONE_LABEL, IDC_KH_HOME_PHONE}, {IDC_KH_JOB_LABEL, IDC_KH_JOB},
    {IDC_KH_INCOME_LABEL, IDC_KH_INCOME},         {IDC_KH_NATURE_LABEL, IDC_KH_NATURE},
};
constexpr KH_STACK_ROW kPersonRightStack[] = {
    {IDC_KH_POSTCODE_LABEL, IDC_KH_POSTCODE},
    {IDC_KH_WORK_PHONE_LABEL, IDC_KH_WORK_PHONE},
    {IDC_KH_FAX_LABEL, IDC_KH_FAX},
    {IDC_KH_EDUCATION_LABEL, IDC_KH_EDUCATION},
};
// The rows the institution form leaves out and the person form shows again.
constexpr KhRow kPersonOnlyRows[] = {KH_ROW_MOBILE, KH_ROW_WORK_PHONE, KH_ROW_HOME_PHONE, KH_ROW_JOB};

} // namespace

void CJJKH::ArrangeCustomerKind(BOOL bInstitution) {
    for (const KH_KIND_LABEL& label : kKindLabels) {
        SetItemText(label.nLabel, GetString(nullptr, bInstitution ? label.nInstitution : label.nPerson));
    }
    HideAndDisable(IDC_KH_DIVIDEND_LABEL);
    HideAndDisable(IDC_KH_DIVIDEND);
    m_nRowTop = PlaceOf(IDC_KH_NAME).top;
    if (bInstitution) {
        // The post code, the contact person's telephone, document number and document type in the
        // address row's columns; one column, in the institution's order.
        for (const KH_STACK_ROW& row :
             {KH_STACK_ROW{IDC_KH_POSTCODE_LABEL, IDC_KH_POSTCODE},
              KH_STACK_ROW{IDC_KH_PHONE_LABEL, IDC_KH_PHONE}, KH_STACK_ROW{IDC_KH_FAX_LABEL, IDC_KH_FAX},
              KH_STACK_ROW{IDC_KH_EDUCATION_LABEL, IDC_KH_EDUCATION}}) {
            AlignTo(IDC_KH_ADDRESS_LABEL, row.nLabel);
            AlignTo(IDC_KH_ADDRESS, row.nInput);
        }
        for (KhRow row : kPersonOnlyRows) {
            const KH_ROW_ITEMS& items = RowItems(row);
            HideAndDisable(items.nLabel);
            HideAndDisable(items.nInput);
        }
        for (const KH_STACK_ROW& row : kInstitutionStack) {
            StackRow(row.nLabel, row.nInput);
        }
        for (const KH_KIND_STAR& star : kKindStars) {
            PlaceStar(star.nStar, star.nInput);
            ShowItem(star.nStar, TRUE);
        }
        m_nCertType = FillChoiceList(m_cbCertType.GetSafeHwnd(), InstitutionCertList());
        FillChoiceList(m_cbEducation.GetSafeHwnd(), PersonContactCertList());
    } else {
        for (KhRow row : kPersonOnlyRows) {
            const KH_ROW_ITEMS& items = RowItems(row);
            ShowAndEnable(items.nLabel);
            ShowAndEnable(items.nInput);
        }
        for (const KH_KIND_STAR& star : kKindStars) {
            HideAndDisable(star.nStar);
        }
        // The post code, the fax and the education in the work telephone's columns; the contact
        // telephone back in the mobile's, where the left column stacks it.
        for (const KH_STACK_ROW& row : {KH_STACK_ROW{IDC_KH_POSTCODE_LABEL, IDC_KH_POSTCODE},
                                        KH_STACK_ROW{IDC_KH_FAX_LABEL, IDC_KH_FAX},
                                        KH_STACK_ROW{IDC_KH_EDUCATION_LABEL, IDC_KH_EDUCATION}}) {
            AlignTo(IDC_KH_WORK_PHONE_LABEL, row.nLabel);
            AlignTo(IDC_KH_WORK_PHONE, row.nInput);
        }
        AlignTo(IDC_KH_MOBILE_LABEL, IDC_KH_PHONE_LABEL);
        AlignTo(IDC_KH_MOBILE, IDC_KH_PHONE);
        FillChoiceList(m_cbEducation.GetSafeHwnd(), EducationList(kVariantCustomerKinds), 0);
        m_nCertType = FillChoiceList(m_cbCertType.GetSafeHwnd(), CertTypeList(kVariantCustomerKinds), 0);
        if (m_cbCertType.GetSafeHwnd() && m_nRegisteredCertIndex >= 0 &&
            m_nRegisteredCertIndex < m_cbCertType.GetCount()) {
            m_cbCertType.SetCurSel(m_nRegisteredCertIndex);
            m_nCertType = m_nRegisteredCertIndex;
        }
        for (const KH_STACK_ROW& row : kPersonLeftStack) {
            StackRow(row.nLabel, row.nInput);
        }
        m_nRowTop = PlaceOf(IDC_KH_CERT_NO).top;
        for (const KH_STACK_ROW& row : kPersonRightStack) {
            StackRow(row.nLabel, row.nInput);
        }
    }
    // The account nature stays as registered; the button below the last row.
    ReadOnlyItem(IDC_KH_NATURE);
    PlaceBelowForm(IDC_KH_OPEN);
    if (IsSetVisible(IDC_KH_TIPS)) {
        PlaceTipsBelowInputs();
    }
    Invalidate();
}

void CJJKH::ApplyRegisteredKind(IKxJob* pJob) {
    if (g_FirmVariant != kVariantCustomerKinds || !pJob) {
        return;
    }
    CJobAnswerRows rows(pJob);
    if (!rows.FirstRow()) {
        return;
    }
    // The account nature by its item data, the first entry when none carries it.
    const int nNature = m_cbNature.GetSafeHwnd() ? SelectByItemData(m_cbNature, rows.Field(FIELD_450)) : 0;
    m_nNature = nNature;
    m_bInstitution = nNature == kInstitutionNature ? TRUE : FALSE;
    // An institution's document-type code is its number; a person's letters name types 10 to 18.
    const CString strCert = rows.Field(FIELD_OPEN_452);
    CString strCode = strCert;
    m_nRegisteredCertIndex = std::atoi(strCert);
    if (!m_bInstitution) {
        MapCertCode(m_nRegisteredCertIndex, strCode, 1, FALSE);
    }
    const int nKind = m_bInstitution ? 1 : 0;
    if (nKind != m_nKindLaidOut) {
        ArrangeCustomerKind(m_bInstitution);
        m_nKindLaidOut = nKind;
    }
}
