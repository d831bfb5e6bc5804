// The field-driven contact rows of the account-opening screen (WTCONTROL/JJKHInitFace): the
// contact rows follow the host's definition of the opening request 2118. Every row of the table is
// hidden first; each field the definition lists (and does not mark hidden) shows its row again, in
// the definition's order: a wide row alone, two narrow rows side by side.
#include "orvanta/accounts/jjkh.h"

#include "host/protocol.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/support/verify.h"

#include "host/ikxjob.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

struct KH_FIELD_ROW {
    UINT nField;
    int nWide;
    UINT nLabel;
    UINT nInput;
};

constexpr KH_FIELD_ROW kFieldRows[] = {
    {FIELD_EMAIL, 1, IDC_KH_EMAIL_LABEL, IDC_KH_EMAIL},
    {FIELD_ADDRESS, 1, IDC_KH_ADDRESS_LABEL, IDC_KH_ADDRESS},
    {FIELD_MOBILE, 0, IDC_KH_MOBILE_LABEL, IDC_KH_MOBILE},
    {FIELD_POSTCODE, 0, IDC_KH_POSTCODE_LABEL, IDC_KH_POSTCODE},
    {FIELD_PHONE, 0, IDC_KH_PHONE_LABEL, IDC_KH_PHONE},
    {FIELD_OPEN_463, 0, IDC_KH_WORK_PHONE_LABEL, IDC_KH_WORK_PHONE},
    {FIELD_OPEN_456, 0, IDC_KH_HOME_PHONE_LABEL, IDC_KH_HOME_PHONE},
    {FIELD_OPEN_457, 0, IDC_KH_FAX_LABEL, IDC_KH_FAX},
    {FIELD_OPEN_465, 0, IDC_KH_JOB_LABEL, IDC_KH_JOB},
    {FIELD_OPEN_458, 0, IDC_KH_EDUCATION_LABEL, IDC_KH_EDUCATION},
    {FIELD_OPEN_459, 1, IDC_KH_INCOME_LABEL, IDC_KH_INCOME},
};

// The label stands 5 units below its input's top; rows are 2 units apart.
constexpr int kLabelDrop = 5;
constexpr int kRowGap = 2;

} // namespace

void CJJKH::ArrangeFieldRows() {
    // 1. Every row of the table hidden, and known by its field.
    m_mapFieldRows.RemoveAll();
    for (const KH_FIELD_ROW& row : kFieldRows) {
        HideAndDisable(row.nLabel);
        HideAndDisable(row.nInput);
        CString strKey;
        CString strValue;
        strKey.Format("%u", row.nField);
        strValue.Format("%d,%u,%u", row.nWide, row.nLabel, row.nInput);
        m_mapFieldRows.SetAt(strKey, strValue);
    }
    HideAndDisable(IDC_KH_STAR_NAME);
    HideAndDisable(IDC_KH_STAR_CERT);

    // 2. The host's definition of the request.
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_ACCOUNT_OPEN));
    if (!job) {
        DebugTrace("CJJKH: no job for the definition of %d\n", FUNC_ACCOUNT_OPEN);
        return;
    }
    const int nFields = job->Op22();
    const int nLeftLabel = RectOf(IDC_KH_EMAIL_LABEL).left;
    const int nLeftInput = RectOf(IDC_KH_EMAIL).left;
    const int nRightLabel = RectOf(IDC_KH_POSTCODE_LABEL).left;
    const int nRightInput = RectOf(IDC_KH_POSTCODE).left;
    // The rows are as high as the post code, or as the tallest input of the table when that is
    // taller (the lists of tall entries), so that no row covers the next.
    int nRowHeight = RectOf(IDC_KH_POSTCODE).Height();
    for (const KH_FIELD_ROW& row : kFieldRows) {
        nRowHeight = std::max(nRowHeight, static_cast<int>(RectOf(row.nInput).Height()));
    }
    int nTop = RectOf(IDC_KH_EMAIL).top;

    // 3. The fields in the definition's order.
    BOOL bFirst = TRUE;
    BOOL bSlotOpen = FALSE;
    BOOL bSlotRowKept = FALSE;
    int nSlotRowTop = 0;
    std::set<UINT> placed;
    for (int i = 0; i < nFields; ++i) {
        DWORD dwField = 0;
        BYTE nFlags = 0;
        if (!job->GetFieldDef(i, &dwField, nullptr, nullptr, nullptr, &nFlags, nullptr)) {
            continue;
        }
        const UINT nField = static_cast<UINT>(dwField & 0xFFFF);
        CString strKey;
        strKey.Format("%u", nField);
        CString strValue;
        // A hidden field, one the form has no row for, or one listed before: nothing to place.
        if (nFlags == 1 || !m_mapFieldRows.Lookup(strKey, strValue) || placed.count(nField)) {
            continue;
        }
        int nWide = 0;
        unsigned nLabel = 0;
        unsigned nInput = 0;
        if (std::sscanf(strValue, "%d,%u,%u", &nWide, &nLabel, &nInput) != 3) {
            continue;
        }
        placed.insert(nField);
        BOOL bRight = FALSE;
        int nRowTop = nTop;
        if (nWide) {
            // A wide row alone; a right-hand slot left open keeps its row for the next narrow one.
            if (bSlotOpen && !bSlotRowKept) {
                nSlotRowTop = nTop;
                bSlotRowKept = TRUE;
            }
            if (!bFirst) {
                nTop += nRowHeight + kRowGap;
            }
            nRowTop = nTop;
        } else if (bSlotOpen) {
            bRight = TRUE;
            bSlotOpen = FALSE;
            nRowTop = nTop;
        } else {
            if (!bFirst) {
                nTop += nRowHeight + kRowGap;
            }
            nRowTop = nTop;
            bSlotOpen = TRUE;
        }
        if (bRight && bSlotRowKept) {
            // The narrow row goes beside the one that opened the slot, above the wide rows since.
            nRowTop = nSlotRowTop;
            bSlotRowKept = FALSE;
        }
        bFirst = FALSE;
        CRect rcInput = RectOf(nInput);
        CRect rcLabel = RectOf(nLabel);
        rcInput.OffsetRect((bRight ? nRightInput : nLeftInput) - rcInput.left, nRowTop - rcInput.top);
        rcLabel.OffsetRect((bRight ? nRightLabel : nLeftLabel) - rcLabel.left,
                           nRowTop + kLabelDrop - rcLabel.top);
        MoveItem(nInput, rcInput);
        MoveItem(nLabel, rcLabel);
        ShowAndEnable(nLabel);
        ShowAndEnable(nInput);
    }
    // 4. The job goes back with its holder.
}
