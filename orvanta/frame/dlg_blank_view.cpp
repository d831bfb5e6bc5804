#include "orvanta/frame/dlg_blank_view.h"

#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/dialogs_frame.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"

namespace {

const char kFundBlankView[] = "FundBlankView";

// Colour and display attributes of the notice.
constexpr COLORREF kRed = 255;
constexpr int kNoticeOp7 = 20;
constexpr int kNoticeOp3 = 1;
// Layout: the notice ends this far from the right edge; the button stands this
// far under it.
constexpr int kRightMargin = 50;
constexpr int kButtonGap = 10;

// The default jump page on the host's page server.
const char kDefaultJumpAddress[] = "http://localhost/fund/index.html";

// The fund page's notice (two lines) and its first line, which the layout measures.
CString NoticeText() {
    return GetString(nullptr, IDS_BLANKVIEW_NOTICE);
}
CString NoticeFirstLine() {
    const CString text = NoticeText();
    const int nBreak = text.Find("\r\n");
    return nBreak < 0 ? text : text.Left(nBreak);
}

CString& JumpAddress() {
    static CString address(kDefaultJumpAddress);
    return address;
}

} // namespace

LPCSTR GetBlankViewJumpAddress() {
    return JumpAddress().GetString();
}

void SetBlankViewJumpAddress(LPCSTR pszAddress) {
    JumpAddress() = pszAddress ? pszAddress : "";
}

BEGIN_MESSAGE_MAP(CDlg_BlankView, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_BLANKVIEW_JUMP, &CDlg_BlankView::OnJump)
END_MESSAGE_MAP()

CDlg_BlankView::CDlg_BlankView() : m_bInitialised(FALSE) {}

CDlg_BlankView::~CDlg_BlankView() = default;

void CDlg_BlankView::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    if (!m_label.GetSafeHwnd()) {
        m_label.ReplaceDlgItem(GetPort(), m_hWnd, IDC_BLANKVIEW_NOTICE);
    }
    if (!m_btnJump.GetSafeHwnd()) {
        m_btnJump.ReplaceDlgItem(GetPort(), m_hWnd, IDC_BLANKVIEW_JUMP);
    }
}

BOOL CDlg_BlankView::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_bInitialised = TRUE;

    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    if (pszName && CString(pszName).CompareNoCase(kFundBlankView) == 0 && m_label.GetSafeHwnd()) {
        m_label.ShowWindow(SW_SHOW);
        if (IControlSettings* pSettings = m_label.GetSettings()) {
            pSettings->SetTextColor(kRed);
            pSettings->Op7(kNoticeOp7);
            pSettings->Op3(kNoticeOp3);
            pSettings->SetText(NoticeText());
        }
    }
    return TRUE;
}

void CDlg_BlankView::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bInitialised) {
        return;
    }

    const int nLineHeight = CalcTextHeight(this, NoticeFirstLine(), IDC_BLANKVIEW_NOTICE);

    CRect rcClient;
    GetClientRect(&rcClient);
    CWnd* pNotice = GetDlgItem(IDC_BLANKVIEW_NOTICE);
    if (pNotice) {
        CRect rcNotice;
        pNotice->GetWindowRect(&rcNotice);
        ScreenToClient(&rcNotice);
        int nWidth = rcClient.Width() - rcNotice.left - kRightMargin;
        if (nWidth < 0) {
            // A view narrower than the margin leaves the notice without width.
            nWidth = 0;
        }
        const int nBottom = rcNotice.top + 2 * nLineHeight;
        pNotice->MoveWindow(rcNotice.left, rcNotice.top, nWidth, nBottom - rcNotice.top);

        if (CWnd* pButton = GetDlgItem(IDC_BLANKVIEW_JUMP)) {
            CRect rcButton;
            pButton->GetWindowRect(&rcButton);
            pButton->MoveWindow(rcNotice.left, nBottom + kButtonGap, rcButton.Width(), rcButton.Height());
        }
    }
    if (IControlSettings* pSettings = m_btnJump.GetSettings()) {
        pSettings->SetTextColor(kRed);
    }
}

void CDlg_BlankView::OnJump() {
    CString address;
    address.Format("%s", GetBlankViewJumpAddress());
    // A page of the host's page server: always shown in the host's view. Anything but a web address
    // is refused there.
    OpenAddress(GetContext().services, address, OPENADDR_HOST_VIEW);
}

void RegisterBlankViewScreen() {
    SetFeatureFactory("CDlg_BlankView", &CreateFeatureObject<CDlg_BlankView>, sizeof(CDlg_BlankView));
}

namespace {

[[maybe_unused]] const bool g_bBlankViewRegistered = (RegisterBlankViewScreen(), true);

} // namespace
