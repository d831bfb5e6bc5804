// The account-opening screen's layout by firm variant: the placements, the routine that carries
// out a table of layout steps, the branch of the firm variant, the default rules with the tips
// file and the form lock, the rules after the branch, and the finishes of variants 67 and 41.
#include "orvanta/accounts/jjkh.h"

#include "orvanta/accounts/jjkh_layout_table.h"
#include "orvanta/accounts/jjkh_lists.h"
#include "orvanta/accounts/window_class.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/string_table.h"
#include "orvanta/frame/home_file.h"

#include "win/messages.h"
#include "win/window.h"

#include <algorithm>

namespace {

const char kTipsFile[] = "jjkhtip.txt";
// The tips are shown whole; a file larger than this is not a tips text and is left out.
constexpr long kTipsMaxBytes = 64L * 1024 * 1024;

constexpr COLORREF kRed = 255;
constexpr COLORREF kNavy = 0x800000;
// Pixels between an item and the one placed below it.
constexpr int kGapBelow = 8;
// Firm variant 61: the open flag's label stands 4 units below the statement's top; the existing
// account 3 units below the open flag.
constexpr int kOpenFlagLabelDrop = 4;
constexpr int kOpenFlagRowGap = 3;

constexpr int kVariantLockedRows = 40;
constexpr int kVariantOpenFlagRow = 61;
constexpr int kVariantCustomerType = 67;
constexpr int kVariantCheckNote = 41;

} // namespace

// ---- Items ---------------------------------------------------------------------------------------------

CRect CJJKH::RectOf(UINT nID) {
    CRect rc(0, 0, 0, 0);
    ItemRect(nID, rc);
    return rc;
}

CRect CJJKH::PlaceOf(UINT nID) {
    const auto it = m_mapPlaces.find(nID);
    return it != m_mapPlaces.end() ? it->second : RectOf(nID);
}

void CJJKH::MoveItem(UINT nID, const CRect& rc) {
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem) {
        return;
    }
    const int nWidth = std::max(0, rc.Width());
    if (IsWindowOfClass(pItem->GetSafeHwnd(), "ComboBox")) {
        // A drop-down list's window height is its closed box; the height it is given is the
        // dropped list's, which stays as it was.
        RECT rcDrop = {0, 0, 0, 0};
        pItem->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDrop));
        pItem->MoveWindow(rc.left, rc.top, nWidth, rcDrop.bottom - rcDrop.top);
        return;
    }
    pItem->MoveWindow(rc.left, rc.top, nWidth, std::max(0, rc.Height()));
}

BOOL CJJKH::IsSetVisible(UINT nID) {
    // The item's own visibility: the layout runs before the screen itself is shown.
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    return pItem && (::GetWindowLongA(pItem->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) ? TRUE : FALSE;
}

void CJJKH::HideAndDisable(UINT nID) {
    ShowItem(nID, FALSE);
    EnableItem(nID, FALSE);
}

void CJJKH::ReadOnlyItem(UINT nID) {
    ShowItem(nID, TRUE);
    EnableItem(nID, FALSE);
}

void CJJKH::ShowAndEnable(UINT nID) {
    ShowItem(nID, TRUE);
    EnableItem(nID, TRUE);
}

void CJJKH::PlaceStar(UINT nStarID, UINT nInputID) {
    if (!nStarID) {
        return;
    }
    const CRect rcInput = RectOf(nInputID);
    CRect rc = RectOf(nStarID);
    rc.OffsetRect(rcInput.right + 3 - rc.left, rcInput.top + 3 - rc.top);
    MoveItem(nStarID, rc);
}

int CJJKH::FormBottom() {
    size_t nCount = 0;
    const UINT* pIds = LayoutItemIds(&nCount);
    int nBottom = 0;
    for (size_t i = 0; i < nCount; ++i) {
        const UINT nID = pIds[i];
        if (nID == IDC_KH_OPEN || nID == IDC_KH_TIPS || nID == IDC_KH_CHECK_NOTE || !IsSetVisible(nID)) {
            continue;
        }
        nBottom = std::max(nBottom, static_cast<int>(RectOf(nID).bottom));
    }
    return nBottom;
}

void CJJKH::PlaceBelowForm(UINT nID) {
    CRect rc = RectOf(nID);
    rc.OffsetRect(0, FormBottom() + kGapBelow - rc.top);
    MoveItem(nID, rc);
}

void CJJKH::PlaceTipsBelowInputs() {
    if (m_strTips.IsEmpty()) {
        HideAndDisable(IDC_KH_TIPS);
        return;
    }
    int nTop = FormBottom();
    if (IsSetVisible(IDC_KH_OPEN)) {
        nTop = std::max(nTop, static_cast<int>(RectOf(IDC_KH_OPEN).bottom));
    }
    CRect rc = RectOf(IDC_KH_TIPS);
    rc.OffsetRect(0, nTop + kGapBelow - rc.top);
    MoveItem(IDC_KH_TIPS, rc);
    ShowItem(IDC_KH_TIPS, TRUE);
}

// ---- The placements --------------------------------------------------------------------------------------

void CJJKH::AlignLeftTo(UINT nRefID, UINT nID) {
    CRect rc = RectOf(nID);
    rc.left = RectOf(nRefID).left;
    MoveItem(nID, rc);
    ShowAndEnable(nID);
}

void CJJKH::AlignRightTo(UINT nRefID, UINT nID) {
    CRect rc = RectOf(nID);
    rc.right = RectOf(nRefID).right;
    MoveItem(nID, rc);
    ShowAndEnable(nID);
}

void CJJKH::AlignTo(UINT nRefID, UINT nID) {
    const CRect rcRef = RectOf(nRefID);
    CRect rc = RectOf(nID);
    rc.left = rcRef.left;
    rc.right = rcRef.right;
    MoveItem(nID, rc);
    ShowAndEnable(nID);
}

void CJJKH::ShiftToRowOf(UINT nRefID, UINT nID) {
    const CRect rcRef = RectOf(nRefID);
    const CRect rcItem = RectOf(nID);
    CRect rc = rcItem;
    rc.top = rcRef.top;
    rc.bottom = rc.top + rcItem.Height();
    // A reference to the left would shrink the item below nothing; the width stays at least 0
    // until the next placement gives it its columns.
    rc.right = rc.left + std::max(0, rcItem.Width() + rcRef.left - rcItem.left);
    MoveItem(nID, rc);
    ShowAndEnable(nID);
}

void CJJKH::StackRow(UINT nLabelID, UINT nInputID) {
    CRect rcInput = RectOf(nInputID);
    CRect rcLabel = RectOf(nLabelID);
    rcInput.OffsetRect(0, m_nRowTop - rcInput.top);
    rcLabel.OffsetRect(0, m_nRowTop + 6 - rcLabel.top);
    MoveItem(nInputID, rcInput);
    MoveItem(nLabelID, rcLabel);
    m_nRowTop += rcInput.Height() + 3;
}

void CJJKH::ArrangeOpenFlagRow() {
    // The contact telephone and the statement take the room their hidden neighbours leave.
    CRect rc = RectOf(IDC_KH_PHONE);
    rc.right = RectOf(IDC_KH_POSTCODE).right;
    MoveItem(IDC_KH_PHONE, rc);
    rc = RectOf(IDC_KH_STATEMENT);
    rc.right = RectOf(IDC_KH_HOLDER).right;
    MoveItem(IDC_KH_STATEMENT, rc);
    // The fax in the contact telephone's columns.
    const CRect rcPhoneLabel = RectOf(IDC_KH_PHONE_LABEL);
    const CRect rcPhone = RectOf(IDC_KH_PHONE);
    rc = RectOf(IDC_KH_FAX_LABEL);
    rc.left = rcPhoneLabel.left;
    rc.right = rcPhoneLabel.right;
    MoveItem(IDC_KH_FAX_LABEL, rc);
    rc = RectOf(IDC_KH_FAX);
    rc.left = rcPhone.left;
    rc.right = rcPhone.right;
    MoveItem(IDC_KH_FAX, rc);
    PlaceStar(IDC_KH_STAR_FAX, IDC_KH_FAX);
    // The open flag and the existing account in the fax column: the open flag level with the
    // statement, the existing account directly below it.
    const CRect rcStatement = RectOf(IDC_KH_STATEMENT);
    const int nFaxLabelLeft = RectOf(IDC_KH_FAX_LABEL).left;
    const int nFaxLeft = RectOf(IDC_KH_FAX).left;
    const int nAccountTop = rcStatement.bottom + kOpenFlagRowGap;
    struct Slot {
        UINT nID;
        int nLeft;
        int nTop;
    };
    const Slot slots[] = {
        {IDC_KH_OPEN_FLAG_LABEL, nFaxLabelLeft, static_cast<int>(rcStatement.top) + kOpenFlagLabelDrop},
        {IDC_KH_OPEN_FLAG, nFaxLeft, static_cast<int>(rcStatement.top)},
        {IDC_KH_ACCOUNT_LABEL, nFaxLabelLeft, nAccountTop + kOpenFlagLabelDrop},
        {IDC_KH_ACCOUNT, nFaxLeft, nAccountTop},
    };
    for (const Slot& slot : slots) {
        rc = RectOf(slot.nID);
        rc.OffsetRect(slot.nLeft - rc.left, slot.nTop - rc.top);
        MoveItem(slot.nID, rc);
    }
}

// ---- The table -------------------------------------------------------------------------------------------

void CJJKH::ApplyLayoutSteps(const KH_LAYOUT& layout) {
    for (size_t i = 0; i < layout.nCount; ++i) {
        const KH_LAYOUT_STEP& step = layout.pSteps[i];
        const KH_ROW_ITEMS& row = RowItems(step.nItem);
        const KH_ROW_ITEMS& ref = RowItems(step.nArg);
        switch (step.kind) {
        case KH_STEP_HIDE_ROW:
            for (UINT nID : {row.nLabel, row.nInput, row.nShown, row.nStar}) {
                if (nID) {
                    HideAndDisable(nID);
                }
            }
            break;
        case KH_STEP_SHOW_ROW:
            ShowAndEnable(row.nLabel);
            ShowAndEnable(row.nInput);
            break;
        case KH_STEP_HIDE:
            HideAndDisable(step.nItem);
            break;
        case KH_STEP_READ_ONLY:
            ReadOnlyItem(step.nItem);
            break;
        case KH_STEP_SHOW:
            ShowAndEnable(step.nItem);
            break;
        case KH_STEP_ENABLE:
            EnableItem(step.nItem, TRUE);
            break;
        case KH_STEP_LABEL:
            SetItemText(step.nItem, GetString(nullptr, step.nArg));
            break;
        case KH_STEP_ROW_INTO: {
            // The label to the reference label's place, the input (and its read-only text with
            // it) to the reference input's place; each keeps its size.
            const CRect rcLabel = PlaceOf(ref.nLabel);
            const CRect rcInput = PlaceOf(ref.nInput);
            CRect rc = RectOf(row.nLabel);
            rc.OffsetRect(rcLabel.left - rc.left, rcLabel.top - rc.top);
            MoveItem(row.nLabel, rc);
            const CRect rcOld = RectOf(row.nInput);
            const CPoint offset(rcInput.left - rcOld.left, rcInput.top - rcOld.top);
            rc = rcOld;
            rc.OffsetRect(offset);
            MoveItem(row.nInput, rc);
            if (row.nShown) {
                rc = RectOf(row.nShown);
                rc.OffsetRect(offset);
                MoveItem(row.nShown, rc);
            }
            PlaceStar(row.nStar, row.nInput);
            break;
        }
        case KH_STEP_ITEM_INTO: {
            const CRect rcPlace = PlaceOf(step.nArg);
            CRect rc = RectOf(step.nItem);
            rc.OffsetRect(rcPlace.left - rc.left, rcPlace.top - rc.top);
            MoveItem(step.nItem, rc);
            break;
        }
        case KH_STEP_ROW_COLUMNS: {
            const CRect rcLabel = RectOf(ref.nLabel);
            const CRect rcInput = RectOf(ref.nInput);
            CRect rc = RectOf(row.nLabel);
            rc.left = rcLabel.left;
            rc.right = rcLabel.right;
            MoveItem(row.nLabel, rc);
            for (UINT nID : {row.nInput, row.nShown}) {
                if (nID) {
                    rc = RectOf(nID);
                    rc.left = rcInput.left;
                    rc.right = rcInput.right;
                    MoveItem(nID, rc);
                }
            }
            PlaceStar(row.nStar, row.nInput);
            break;
        }
        case KH_STEP_ALIGN_TO:
            AlignTo(step.nArg, step.nItem);
            break;
        case KH_STEP_ALIGN_RIGHT:
            AlignRightTo(step.nArg, step.nItem);
            break;
        case KH_STEP_ALIGN_LEFT:
            AlignLeftTo(step.nArg, step.nItem);
            break;
        case KH_STEP_SHIFT_TO_ROW:
            ShiftToRowOf(step.nArg, step.nItem);
            break;
        case KH_STEP_ROW_UP: {
            const KH_ROW_ITEMS& to = RowItems(step.nArg2);
            const int nUp = PlaceOf(ref.nInput).top - PlaceOf(to.nInput).top;
            for (UINT nID : {row.nLabel, row.nInput, row.nShown, row.nStar}) {
                if (nID) {
                    CRect rc = RectOf(nID);
                    rc.OffsetRect(0, -nUp);
                    MoveItem(nID, rc);
                }
            }
            break;
        }
        case KH_STEP_BELOW: {
            CRect rc = RectOf(step.nItem);
            rc.OffsetRect(0, RectOf(step.nArg).bottom + kGapBelow - rc.top);
            MoveItem(step.nItem, rc);
            break;
        }
        }
    }
}

// ---- The layout ------------------------------------------------------------------------------------------

void CJJKH::ArrangeLayout() {
    // The template's places, the references of the steps that move rows into other rows' places.
    m_mapPlaces.clear();
    size_t nCount = 0;
    const UINT* pIds = LayoutItemIds(&nCount);
    for (size_t i = 0; i < nCount; ++i) {
        m_mapPlaces[pIds[i]] = RectOf(pIds[i]);
    }
    const int nVariant = static_cast<int>(g_FirmVariant);
    if (const KH_BRANCH* pBranch = FindLayoutBranch(nVariant)) {
        if (pBranch->bFillSex) {
            m_nSex = FillChoiceList(m_cbSex.GetSafeHwnd(), SexList());
        }
        ApplyLayoutSteps(pBranch->layout);
        if (pBranch->nButtonText) {
            SetItemText(IDC_KH_OPEN, GetString(nullptr, pBranch->nButtonText));
        }
        // The branch's own text, or none: the tips file is not read.
        m_strTips = pBranch->nTipsText ? GetString(nullptr, pBranch->nTipsText) : "";
        SetItemText(IDC_KH_TIPS, m_strTips);
        if (m_strTips.IsEmpty()) {
            HideAndDisable(IDC_KH_TIPS);
        } else if (pBranch->nTipsHeight > 0) {
            CRect rc = RectOf(IDC_KH_TIPS);
            rc.bottom = rc.top + pBranch->nTipsHeight;
            MoveItem(IDC_KH_TIPS, rc);
        }
    } else {
        ArrangeDefaultRules();
    }
    ApplyLayoutSteps(FinalLayout(nVariant));
    if (nVariant == kVariantCustomerType) {
        ArrangeCustomerType67();
    }
    if (g_JJKHInitFace) {
        ArrangeFieldRows();
    }
    OnOpenFlagChange();
    if (nVariant == kVariantCheckNote) {
        FinishVariant41();
    }
}

void CJJKH::ArrangeDefaultRules() {
    const int nVariant = static_cast<int>(g_FirmVariant);
    // 1. The sex list; the existing account waits for the open flag.
    m_nSex = FillChoiceList(m_cbSex.GetSafeHwnd(), SexList());
    EnableItem(IDC_KH_ACCOUNT, FALSE);
    if (!g_JJKHZJLXENABLE) {
        EnableItem(IDC_KH_CERT_TYPE, FALSE);
    }
    // 2. The tips of the terminal's directory.
    LoadTipsFile();
    if (g_JJKH_HSGT) {
        // 3. The form lock.
        ApplyLayoutSteps(FormLockLayout());
        if (nVariant == kVariantLockedRows) {
            ApplyLayoutSteps(FormLockLayout40());
        }
        PlaceBelowForm(IDC_KH_OPEN);
    } else {
        // 4. The read-only texts hidden, the rows of the variants without the lock.
        ApplyLayoutSteps(UnlockedLayout(nVariant));
    }
    // With a tips text the rich edit below the inputs (5.: hidden without one).
    PlaceTipsBelowInputs();
    // 6.
    ApplyLayoutSteps(LateDefaultLayout(nVariant));
    if (nVariant == kVariantOpenFlagRow) {
        ArrangeOpenFlagRow();
    }
}

void CJJKH::LoadTipsFile() {
    CString strText;
    if (ReadHomeFile(GetPort(), kTipsFile, strText, kTipsMaxBytes) != HOME_FILE_READ) {
        strText.Empty();
    }
    m_strTips = strText;
    UpdateData(FALSE);
}

void CJJKH::ArrangeCustomerType67() {
    const BOOL bFixedType = GetUserFlag(GetPort(), UF_FUND_CUSTOMER_TYPE) == 1;
    size_t nCount = 0;
    const UINT* pIds = CustomerTypeItems67(&nCount);
    for (size_t i = 0; i < nCount; ++i) {
        EnableItem(pIds[i], !bFixedType);
    }
    // The button stays off through the waits that follow.
    m_bButtonRuledOff = bFixedType;
    pIds = ReadOnlyItems67(&nCount);
    for (size_t i = 0; i < nCount; ++i) {
        ReadOnlyItem(pIds[i]);
    }
    // The hint in red across the form, from the existing account's label to the income, below the
    // rows; the button and the tips below it.
    SetItemText(IDC_KH_HINT, GetString(nullptr, IDS_KH_HINT_67));
    if (IControlSettings* pSettings = m_lblHint.GetSettings()) {
        pSettings->SetTextColor(kRed);
    }
    CRect rc = RectOf(IDC_KH_HINT);
    rc.left = RectOf(IDC_KH_ACCOUNT_LABEL).left;
    rc.right = RectOf(IDC_KH_INCOME).right;
    MoveItem(IDC_KH_HINT, rc);
    ShowItem(IDC_KH_HINT, TRUE);
    PlaceBelowForm(IDC_KH_HINT);
    PlaceBelowForm(IDC_KH_OPEN);
    if (IsSetVisible(IDC_KH_TIPS)) {
        PlaceTipsBelowInputs();
    }
}

void CJJKH::FinishVariant41() {
    for (UINT nID :
         {IDC_KH_MOBILE, IDC_KH_POSTCODE, IDC_KH_PHONE, IDC_KH_WORK_PHONE, IDC_KH_HOME_PHONE, IDC_KH_FAX}) {
        ReadOnlyItem(nID);
    }
    SetItemText(IDC_KH_CHECK_NOTE, GetString(nullptr, IDS_KH_CHECK_NOTE_41));
    // The note below the button and the tips.
    int nTop = static_cast<int>(RectOf(IDC_KH_OPEN).bottom);
    if (IsSetVisible(IDC_KH_TIPS)) {
        nTop = std::max(nTop, static_cast<int>(RectOf(IDC_KH_TIPS).bottom));
    }
    CRect rc = RectOf(IDC_KH_CHECK_NOTE);
    rc.OffsetRect(0, nTop + kGapBelow - rc.top);
    MoveItem(IDC_KH_CHECK_NOTE, rc);
    ShowItem(IDC_KH_CHECK_NOTE, TRUE);
    for (CHostLabel* pLabel : {&m_lblAddress, &m_lblPhone, &m_lblPostcode}) {
        if (IControlSettings* pSettings = pLabel->GetSettings()) {
            pSettings->SetTextColor(kNavy);
        }
    }
    HideAndDisable(IDC_KH_STAR_CERT);
    HideAndDisable(IDC_KH_STAR_PHONE);
}
