/*
 * Runs a consent dialog built from an answer: documents to read, a body and up to four buttons
 * that open up as reading times pass and boxes are ticked. OnInitDialog parses the answer into the
 * record, and ShowBody and LayOut then arrange the controls, with the shown buttons disabled.
 * Timers take over from there: a short start delay, the overall countdown and a resend count for
 * each button. An agree box is unlocked when its document's reading dialog returns IDOK, and
 * OnButton checks those ticks before it sends a request or closes. The record must stay alive as
 * long as the dialog, which reads it through m_pRecord.
 */
#include "orvanta/compliance/consent_docs_dlg.h"

#include "host/iaddinport.h"
#include "host/protocol.h"
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/consent_answer.h"
#include "orvanta/compliance/consent_doc_reader.h"
#include "orvanta/compliance/dialog_owner.h"
#include "orvanta/support/secure_wipe.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/address_policy.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include <algorithm>

namespace {

const UINT kButtonIds[SDX_MAX_BUTTONS] = {IDC_CONSENT_BUTTON1, IDC_CONSENT_BUTTON2, IDC_CONSENT_BUTTON3,
                                          IDC_CONSENT_BUTTON4};
const UINT kLinkIds[SDX_MAX_DOCS] = {IDC_CONSENT_LINK1, IDC_CONSENT_LINK2, IDC_CONSENT_LINK3,
                                     IDC_CONSENT_LINK4, IDC_CONSENT_LINK5, IDC_CONSENT_LINK6};

// The ids of the boxes and their texts alternate, hence the step of 2: the box of k = 2 is
// IDC_CONSENT_AGREE1 + 4. The resource ids must keep this order.
UINT AgreeBoxId(int k) {
    return IDC_CONSENT_AGREE1 + 2 * k;
}
UINT AgreeTextId(int k) {
    return IDC_CONSENT_AGREE_TEXT1 + 2 * k;
}

// A COLORREF holds red in its lowest byte, so 255 is full red without green or blue.
const COLORREF kRed = 255;
const UINT kStartDelayMs = 100;
const UINT kSecondMs = 1000;
// Request 198's wait for the typed text's answer.
const int kTextAnswerWaitMs = 5000;
// Field 149 of that answer is read into this many bytes.
const int kAnswerTextBytes = 1024 - 1;
// Without a size, the browser modes open at this size.
const int kBrowserWidth = 600;
const int kBrowserHeight = 480;
// The browser's flag: do not read the page from the cache.
const DWORD kNavNoReadFromCache = 4;
const UINT kInfoIcon = 0x40;

// Kinds whose press needs no ticked documents.
bool NeedsNoTicks(int nKind) {
    return nKind == 0 || nKind == SDX_KIND_CLOSE_ALWAYS || nKind == 12 || nKind == 13 || nKind == 17;
}

// Gives the position in the dialog's client coordinates, as MoveItem expects it. A missing control
// gives an empty rectangle, so its width and height count as 0 in the layout.
CRect ItemRect(CWnd* pDlg, UINT nID) {
    CRect rc(0, 0, 0, 0);
    if (CWnd* pItem = pDlg->GetDlgItem(static_cast<int>(nID))) {
        pItem->GetWindowRect(&rc);
        pDlg->ScreenToClient(&rc);
    }
    return rc;
}

void MoveItem(CWnd* pDlg, UINT nID, int x, int y, int cx, int cy) {
    if (CWnd* pItem = pDlg->GetDlgItem(static_cast<int>(nID)))
        pItem->MoveWindow(x, y, cx, cy);
}

void ShowItem(CWnd* pDlg, UINT nID, BOOL bShow) {
    if (CWnd* pItem = pDlg->GetDlgItem(static_cast<int>(nID)))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void EnableItem(CWnd* pDlg, UINT nID, BOOL bEnable) {
    if (CWnd* pItem = pDlg->GetDlgItem(static_cast<int>(nID)))
        pItem->EnableWindow(bEnable);
}

// Looks at the control's own style bit and not at IsWindowVisible, which would also answer no
// while the dialog itself is hidden.
BOOL ItemVisible(CWnd* pDlg, UINT nID) {
    CWnd* pItem = pDlg->GetDlgItem(static_cast<int>(nID));
    return pItem && (pItem->GetStyle() & WS_VISIBLE) != 0;
}

// One reference of the client service and a new job from it, released together.
struct CRequestJob {
    // Without a port or a client the job stays empty, so callers need to test job.IsValid() alone.
    explicit CRequestJob(IAddinPort* pPort) {
        if (pPort)
            client.Reset(pPort->GetClient());
        if (client.IsValid())
            job.Reset(client->CreateJob(0, 0));
    }
    ~CRequestJob() {
        // The job goes first because it was created from the client.
        job.Reset();
        client.Reset();
    }
    CKxClientPtr client;
    CKxJobPtr job;
};

} // namespace

BEGIN_MESSAGE_MAP(CConsentDocsDlg, CHostModalDlg)
ON_BN_CLICKED(IDC_CONSENT_BUTTON1, &CConsentDocsDlg::OnButton1)
ON_BN_CLICKED(IDC_CONSENT_BUTTON2, &CConsentDocsDlg::OnButton2)
ON_BN_CLICKED(IDC_CONSENT_BUTTON3, &CConsentDocsDlg::OnButton3)
ON_BN_CLICKED(IDC_CONSENT_BUTTON4, &CConsentDocsDlg::OnButton4)
ON_BN_CLICKED(IDC_CONSENT_LINK1, &CConsentDocsDlg::OnDocLink1)
ON_BN_CLICKED(IDC_CONSENT_LINK2, &CConsentDocsDlg::OnDocLink2)
ON_BN_CLICKED(IDC_CONSENT_LINK3, &CConsentDocsDlg::OnDocLink3)
ON_BN_CLICKED(IDC_CONSENT_LINK4, &CConsentDocsDlg::OnDocLink4)
ON_BN_CLICKED(IDC_CONSENT_LINK5, &CConsentDocsDlg::OnDocLink5)
ON_BN_CLICKED(IDC_CONSENT_LINK6, &CConsentDocsDlg::OnDocLink6)
ON_BN_CLICKED(IDC_CONSENT_AGREE_ALL, &CConsentDocsDlg::OnAgreeAllClicked)
ON_WM_TIMER()
END_MESSAGE_MAP()

CConsentDocsDlg::CConsentDocsDlg(IAddin* pOwner, CWnd* pParent)
    : CHostModalDlg(IDD_CONSENT_DOCS, pParent), m_pBrowser(nullptr), m_bAgreeAll(FALSE), m_pAnswer(nullptr),
      m_pRecord(nullptr), m_strPageId("PC."), m_nSecondsLeft(0), m_bInputMode(FALSE) {
    // The answer and the record start as null pointers and must be set before the dialog runs, or
    // OnInitDialog lays nothing out.
    InitContextFromAddin(pOwner);
    m_bSkinBackground = TRUE;
    std::fill(std::begin(m_bAgreeDoc), std::end(m_bAgreeDoc), FALSE);
    std::fill(std::begin(m_nButtonSecondsLeft), std::end(m_nButtonSecondsLeft), 0);
}

// The dialog owns the browser that ShowBody creates on demand; deleting a null pointer does
// nothing. The link font is kept until here because LayOut gives it to the link labels, which do
// not own it.
CConsentDocsDlg::~CConsentDocsDlg() {
    delete m_pBrowser;
    m_pBrowser = nullptr;
    m_fontLink.DeleteObject();
}

// UpdateData runs this again at later clicks, so each control is replaced only while its member
// has no window yet.
void CConsentDocsDlg::DoDataExchange(CDataExchange* pDX) {
    CHostModalDlg::DoDataExchange(pDX);
    IAddinPort* pPort = GetPort();
    for (int k = 0; k < SDX_MAX_BUTTONS; ++k)
        if (!m_btnChoice[k].GetSafeHwnd())
            m_btnChoice[k].ReplaceDlgItem(pPort, m_hWnd, kButtonIds[k]);
    for (int k = 0; k < SDX_MAX_DOCS; ++k) {
        if (!m_lblDocLink[k].GetSafeHwnd())
            m_lblDocLink[k].ReplaceDlgItem(pPort, m_hWnd, kLinkIds[k]);
        if (!m_lblDocAgree[k].GetSafeHwnd())
            m_lblDocAgree[k].ReplaceDlgItem(pPort, m_hWnd, AgreeTextId(k));
    }
    if (!m_lblCountdown.GetSafeHwnd())
        m_lblCountdown.ReplaceDlgItem(pPort, m_hWnd, IDC_CONSENT_COUNTDOWN);
    if (!m_chkAgreeAll.GetSafeHwnd())
        m_chkAgreeAll.ReplaceDlgItem(pPort, m_hWnd, IDC_CONSENT_AGREE_ALL);

    DDX_Check(pDX, IDC_CONSENT_AGREE_ALL, m_bAgreeAll);
    for (int k = 0; k < SDX_MAX_DOCS; ++k)
        DDX_Check(pDX, static_cast<int>(AgreeBoxId(k)), m_bAgreeDoc[k]);
    DDX_Control(pDX, IDC_CONSENT_BODY, m_richText);
}

BOOL CConsentDocsDlg::OnInitDialog() {
    CHostModalDlg::OnInitDialog();
    for (int k = 0; k < SDX_MAX_DOCS; ++k) {
        if (IControlSettings* pSettings = m_lblDocLink[k].GetSettings())
            pSettings->SetTextColor(kRed);
        if (IControlSettings* pSettings = m_lblDocAgree[k].GetSettings())
            pSettings->SetTextColor(kRed);
    }
    // Without an answer or a record the controls stay as the template made them, and no timer
    // starts.
    if (!m_pAnswer || !m_pAnswer->IsValid() || !m_pRecord)
        return FALSE;

    SdxConsentRecord& r = *m_pRecord;
    // The answer is parsed first, as all the steps below read the record. The screen's full-window
    // client size is the upper bound for the size the answer may ask for.
    CJobAnswerRows rows(m_pAnswer->Get());
    ParseConsentAnswer(
        rows, r, ConsentSizeLimit{GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)});

    SetWindowText(r.szTitle);
    m_richText.SetWindowText(r.szBody);
    // The kind of the first button alone can switch input mode on, whatever the view mode says.
    // Input mode gives an editable, empty body, ignores the overall reading time and lets buttons
    // send requests without closing the dialog.
    m_bInputMode =
        r.nViewMode == SDX_VIEW_INPUT || r.nKind[0] == SDX_KIND_SEND || r.nKind[0] == SDX_KIND_SEND_TEXT;
    ShowBody();

    // The link font is the dialog's own font with an underline. If the dialog has no font,
    // m_fontLink stays without a handle and LayOut leaves the labels' font alone.
    LOGFONT lf = {};
    if (CFont* pFont = GetFont()) {
        pFont->GetLogFont(&lf);
        lf.lfUnderline = TRUE;
        m_fontLink.CreateFontIndirect(&lf);
    }

    // Both sizes must be given; a width of 800 with a height of 0 counts as no size. The window
    // gets its size before LayOut, which works from the client area.
    if (r.nWidth != 0 && r.nHeight != 0)
        MoveWindow(0, 0, r.nWidth, r.nHeight);
    else if (r.nViewMode == SDX_VIEW_ADDRESS || r.nViewMode == 2)
        MoveWindow(0, 0, kBrowserWidth, kBrowserHeight);
    // Clear left 0 here, which would read as the first button; -1 stands for no press so far.
    r.nPressed = -1;

    LayOut();
    // LayOut has disabled the shown buttons; the first tick of this timer decides which of them
    // open.
    SetTimer(CONSENT_TIMER_START, kStartDelayMs, nullptr);

    IAddinPort* pPort = GetPort();
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    if (hMain && ::IsWindow(hMain))
        CenterWindow(CWnd::FromHandle(hMain));
    else
        CenterWindow();
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    MoveWindow(&rcWindow);
    return TRUE;
}

// Input mode comes before the view mode: the text control is then shown empty and editable even if
// the record asks for a page. Otherwise the body appears either in the browser or as read-only
// text, with the other control out of use.
void CConsentDocsDlg::ShowBody() {
    const SdxConsentRecord& r = *m_pRecord;
    if (m_bInputMode) {
        m_richText.ShowWindow(SW_SHOW);
        m_richText.SetReadOnly(FALSE);
        m_richText.SetWindowText("");
        ShowItem(this, IDC_CONSENT_BROWSER, FALSE);
    } else if (r.nViewMode != SDX_VIEW_TEXT) {
        m_richText.ShowWindow(SW_HIDE);
        ShowItem(this, IDC_CONSENT_BROWSER, TRUE);
        // Created once at most and kept for the dialog's life, so a second call reuses it.
        if (!m_pBrowser) {
            m_pBrowser = new CBrowserCtrl(TRUE);
            m_pBrowser->Create(this, IDC_CONSENT_BROWSER, nullptr);
        }
        if (r.nViewMode == SDX_VIEW_ADDRESS)
            m_pBrowser->Navigate(r.szBody, kNavNoReadFromCache); // the browser's policy judges the address
        else
            m_pBrowser->LoadHtml(r.szBody); // shown as HTML; no script runs
    } else {
        m_richText.SetReadOnly(TRUE);
        m_richText.ShowWindow(SW_SHOW);
    }
}

// Stacks the dialog from top to bottom: one row for each document, the body, an optional row with
// the agree box and the countdown, then the buttons. Sizes come from the controls as they stand,
// so the window must already have its final size.
void CConsentDocsDlg::LayOut() {
    const SdxConsentRecord& r = *m_pRecord;
    CRect rcClient;
    GetClientRect(&rcClient);
    const CRect rcBody = ItemRect(this, IDC_CONSENT_BODY);
    const CRect rcButton = ItemRect(this, IDC_CONSENT_BUTTON1);

    int nTop = rcClient.top;
    if (r.nDocs > 0) {
        // W: the widest name in the dialog's font, at least the links' own width.
        int nLinkWidth = 0;
        {
            // A fresh device context has the system font, so the dialog's font is selected for
            // measuring and the old one put back before the context is released at the end of this
            // block.
            CClientDC dc(this);
            CFont* pOld = dc.SelectObject(GetFont());
            for (int k = 0; k < SDX_MAX_DOCS; ++k) {
                // All six links count here, used or not, so that a short name does not make the
                // column narrower than the template.
                nLinkWidth = std::max(nLinkWidth, static_cast<int>(ItemRect(this, kLinkIds[k]).Width()));
                if (k < r.nDocs)
                    nLinkWidth = std::max(
                        nLinkWidth, static_cast<int>(dc.GetTextExtent(CString(r.docs[k].szDocName)).cx));
            }
            dc.SelectObject(pOld);
        }
        const int h = ItemRect(this, IDC_CONSENT_LINK1).Height();
        for (int k = 0; k < r.nDocs; ++k) {
            // Rows are h + 2 pixels apart. With h = 16 the third document lies at y = 38, and
            // after three documents the body begins at 56.
            const int y = (h + 2) * k + 2;
            const CRect rcBox = ItemRect(this, AgreeBoxId(k));
            const CRect rcText = ItemRect(this, AgreeTextId(k));
            MoveItem(this, kLinkIds[k], 5, y, nLinkWidth, h);
            // The link ends at nLinkWidth + 5, so the box follows after a gap of 2 pixels.
            MoveItem(this, AgreeBoxId(k), nLinkWidth + 7, y, rcBox.Width(), rcBox.Height());
            MoveItem(this, AgreeTextId(k), nLinkWidth + 29, y, rcText.Width(), rcText.Height());
            if (CWnd* pLink = GetDlgItem(static_cast<int>(kLinkIds[k]))) {
                if (m_fontLink.GetSafeHandle())
                    pLink->SetFont(&m_fontLink);
                pLink->SetWindowText(r.docs[k].szDocName);
                pLink->EnableWindow(TRUE);
                pLink->ShowWindow(SW_SHOW);
            }
            ShowItem(this, AgreeBoxId(k), TRUE);
            // The box stays locked until OnDocLink has seen the document confirmed.
            EnableItem(this, AgreeBoxId(k), FALSE);
            ShowItem(this, AgreeTextId(k), TRUE);
            // An empty wording leaves the template's text in place.
            if (r.szDocAgreeText[k][0])
                SetDlgItemText(static_cast<int>(AgreeTextId(k)), r.szDocAgreeText[k]);
        }
        nTop = (h + 2) * r.nDocs + 2;
    }

    // The 10 pixels are 5 below the buttons and 5 above them. With a client height of 400, nTop =
    // 56 and buttons 24 high, 310 remain for the body.
    int nHeight = rcClient.bottom - nTop - rcButton.Height() - 10;
    if (!m_bInputMode && (r.szAgreeAllText[0] || r.nTotalSeconds > 0)) {
        const CRect rcAgree = ItemRect(this, IDC_CONSENT_AGREE_ALL);
        const CRect rcCount = ItemRect(this, IDC_CONSENT_COUNTDOWN);
        // Continuing with 310 and an agree box 20 high, the body shrinks to 285 and the row starts
        // at y = 346. It ends at 366, 5 pixels above the buttons at 371.
        nHeight -= rcAgree.Height() + 5;
        const int y = nTop + nHeight + 5;
        if (r.nTotalSeconds > 0) {
            MoveItem(this, IDC_CONSENT_COUNTDOWN, rcBody.left, y, rcCount.Width(), rcCount.Height());
            ShowItem(this, IDC_CONSENT_COUNTDOWN, TRUE);
            // The box opens when the overall countdown has run out; see OnTimer.
            if (r.szAgreeAllText[0])
                EnableItem(this, IDC_CONSENT_AGREE_ALL, FALSE);
        }
        if (r.szAgreeAllText[0]) {
            MoveItem(this, IDC_CONSENT_AGREE_ALL, rcBody.left + 5, y, rcAgree.Width(), rcAgree.Height());
            ShowItem(this, IDC_CONSENT_AGREE_ALL, TRUE);
            SetDlgItemText(IDC_CONSENT_AGREE_ALL, r.szAgreeAllText);
        }
    }
    // Many documents in a small window leave no room for the body rather than a negative height.
    nHeight = std::max(nHeight, 0);
    MoveItem(this, IDC_CONSENT_BODY, rcBody.left, nTop, rcClient.right - rcBody.left, nHeight);
    MoveItem(this, IDC_CONSENT_BROWSER, rcBody.left, nTop, rcClient.right - rcBody.left, nHeight);

    if (r.nButtons >= 1 && r.nButtons <= SDX_MAX_BUTTONS) {
        const int nStep = rcButton.Width() + 4;
        // Centres the row of buttons; the last one has no gap after it, hence the - 4. Three
        // buttons 80 wide in a client width of 400 take 248 pixels and start at 76, 160 and 244.
        const int x0 = (rcClient.Width() - (nStep * r.nButtons - 4)) / 2;
        for (int k = 0; k < r.nButtons; ++k) {
            MoveItem(this, kButtonIds[k], x0 + nStep * k, rcClient.bottom - rcButton.Height() - 5,
                     rcButton.Width(), rcButton.Height());
            EnableButton(k, FALSE);
            SetDlgItemText(static_cast<int>(kButtonIds[k]), r.szCaption[k]);
            ShowItem(this, kButtonIds[k], TRUE);
        }
    }
}

void CConsentDocsDlg::EnableButton(int k, BOOL bEnable) {
    EnableItem(this, kButtonIds[k], bEnable);
}

// The count is above 0 only between SendCodeRequest starting a resend wait and OnTimer ending it.
BOOL CConsentDocsDlg::ButtonIsCounting(int k) const {
    return m_nButtonSecondsLeft[k] > 0;
}

// Builds the text from the record's caption and not from the one on screen, so the seconds replace
// each other instead of piling up.
void CConsentDocsDlg::ShowButtonSeconds(int k, int nSeconds) {
    CString text;
    text.Format(compliance_text::kCaptionSecondsFormat, m_pRecord->szCaption[k], nSeconds);
    SetDlgItemText(static_cast<int>(kButtonIds[k]), text);
}

// Handles the start delay, the overall countdown and the resend counts, each with its own timer
// id. The base class gets each event afterwards, including these.
void CConsentDocsDlg::OnTimer(UINT_PTR nIDEvent) {
    if (!m_pRecord) {
        CHostModalDlg::OnTimer(nIDEvent);
        return;
    }
    const SdxConsentRecord& r = *m_pRecord;
    const int nButtons = r.nButtons;
    const bool bButtonsInRange = nButtons >= 1 && nButtons <= SDX_MAX_BUTTONS;
    if (nIDEvent == CONSENT_TIMER_START) {
        // Windows timers repeat until they are killed, and this one must run once only.
        KillTimer(CONSENT_TIMER_START);
        // Input mode opens the buttons at once even if the answer names an overall time.
        if (m_bInputMode || r.nTotalSeconds <= 0) {
            if (bButtonsInRange)
                for (int k = 0; k < nButtons; ++k)
                    EnableButton(k, TRUE);
        } else {
            // During the reading time only the buttons of kind SDX_KIND_CLOSE_ALWAYS work, so the
            // investor can still leave.
            if (bButtonsInRange)
                for (int k = 0; k < nButtons; ++k)
                    EnableButton(k, r.nKind[k] == SDX_KIND_CLOSE_ALWAYS);
            CString text;
            text.Format(compliance_text::kSecondsLeftFormat, r.nTotalSeconds);
            SetDlgItemText(IDC_CONSENT_COUNTDOWN, text);
            // The label shows the full time at once. From 60 it goes to 59 after one second, and
            // the sixtieth tick ends the wait.
            m_nSecondsLeft = r.nTotalSeconds;
            SetTimer(CONSENT_TIMER_COUNTDOWN, kSecondMs, nullptr);
        }
    } else if (nIDEvent == CONSENT_TIMER_COUNTDOWN) {
        --m_nSecondsLeft;
        if (m_nSecondsLeft <= 0) {
            KillTimer(CONSENT_TIMER_COUNTDOWN);
            SetDlgItemText(IDC_CONSENT_COUNTDOWN, "");
            // If there is an agree box, the end of the countdown unlocks just that box, and the
            // other buttons wait for OnAgreeAllClicked. Without one, the buttons open directly.
            if (ItemVisible(this, IDC_CONSENT_AGREE_ALL)) {
                EnableItem(this, IDC_CONSENT_AGREE_ALL, TRUE);
            } else if (bButtonsInRange) {
                for (int k = 0; k < nButtons; ++k)
                    EnableButton(k, TRUE);
            }
        } else {
            CString text;
            text.Format(compliance_text::kSecondsLeftFormat, m_nSecondsLeft);
            SetDlgItemText(IDC_CONSENT_COUNTDOWN, text);
        }
        if (CWnd* pLabel = GetDlgItem(IDC_CONSENT_COUNTDOWN))
            pLabel->Invalidate();
    } else if (nIDEvent >= CONSENT_TIMER_RESEND1 && nIDEvent < CONSENT_TIMER_RESEND1 + SDX_MAX_BUTTONS) {
        // Each button has its own timer id, so several resend counts can run side by side. The ids
        // must stay consecutive for this subtraction to give the button.
        const int k = static_cast<int>(nIDEvent - CONSENT_TIMER_RESEND1);
        --m_nButtonSecondsLeft[k];
        if (m_nButtonSecondsLeft[k] <= 0) {
            m_nButtonSecondsLeft[k] = 0;
            KillTimer(nIDEvent);
            // Takes the seconds off the caption again before the button opens.
            SetDlgItemText(static_cast<int>(kButtonIds[k]), r.szCaption[k]);
            EnableButton(k, TRUE);
        } else {
            ShowButtonSeconds(k, m_nButtonSecondsLeft[k]);
        }
        if (CWnd* pButton = GetDlgItem(static_cast<int>(kButtonIds[k])))
            pButton->Invalidate();
    }
    CHostModalDlg::OnTimer(nIDEvent);
}

// Opens the buttons when the box is ticked and closes them again when it is unticked, apart from
// those of kind SDX_KIND_CLOSE_ALWAYS. UpdateData has to come first, as it brings the box's new
// state into m_bAgreeAll.
void CConsentDocsDlg::OnAgreeAllClicked() {
    if (!m_pRecord)
        return;
    UpdateData(TRUE);
    const SdxConsentRecord& r = *m_pRecord;
    if (r.nButtons < 1 || r.nButtons > SDX_MAX_BUTTONS)
        return;
    for (int k = 0; k < r.nButtons; ++k) {
        // A button counting its resend time stays disabled until the count is over.
        if (ButtonIsCounting(k))
            continue;
        EnableButton(k, r.nKind[k] == SDX_KIND_CLOSE_ALWAYS || m_bAgreeAll);
    }
}

// Asks the boxes themselves and not m_bAgreeDoc, which is brought up to date only when UpdateData
// runs. The caller must have checked k. Without documents there is nothing to tick, and the answer
// is TRUE.
BOOL CConsentDocsDlg::AllDocumentsAgreed(int k) {
    const SdxConsentRecord& r = *m_pRecord;
    if (NeedsNoTicks(r.nKind[k]) || r.nDocs < 1)
        return TRUE;
    for (int i = 0; i < r.nDocs && i < SDX_MAX_DOCS; ++i)
        if (IsDlgButtonChecked(static_cast<int>(AgreeBoxId(i))) != BST_CHECKED)
            return FALSE;
    return TRUE;
}

void CConsentDocsDlg::ShowBox(LPCSTR pszText) {
    IKxGUIUtility* pGui = GetGuiUtility();
    if (!pGui) {
        DebugTrace("CConsentDocsDlg: no GUI utility for a message box\n");
        return;
    }
    pGui->MessageBox(pszText, GetString(nullptr, IDS_CAPTION_INFO_TIP), kInfoIcon, m_hWnd, nullptr);
}

void CConsentDocsDlg::OnButton(int k) {
    if (!m_pRecord || k < 0 || k >= m_pRecord->nButtons)
        return;
    // Only a usable button acts: a press that reaches a disabled one (during a reading time, a resend
    // count or a request) is not the investor's choice.
    CWnd* pButton = GetDlgItem(static_cast<int>(kButtonIds[k]));
    if (!pButton || !pButton->IsWindowEnabled() || !pButton->IsWindowVisible())
        return;
    // Noted before the ticks are checked, so it names the latest accepted press even if the dialog
    // then stays open.
    m_pRecord->nPressed = k;
    if (!AllDocumentsAgreed(k)) {
        ShowBox(compliance_text::kConsentTickFirst);
        return;
    }
    // TRUE means the request has dealt with the press and the dialog stays. Outside input mode no
    // request is sent, whatever the button's kind.
    if (m_bInputMode && SendButtonRequest(k))
        return;
    // Each button that closes the dialog ends it with IDOK; the record's nPressed tells which one
    // it was.
    CDialog::OnOK();
}

// Returns TRUE to keep the dialog open and FALSE to let OnButton close it. Kinds other than the
// two sending ones send nothing and close.
BOOL CConsentDocsDlg::SendButtonRequest(int k) {
    switch (m_pRecord->nKind[k]) {
    case SDX_KIND_SEND:
        return SendCodeRequest(k);
    case SDX_KIND_SEND_TEXT:
        return SendTextRequest(k);
    default:
        return FALSE;
    }
}

// Sends the request without waiting for an answer or reading one, then starts the button's resend
// count. The dialog stays open on each path, so the investor can go on typing.
BOOL CConsentDocsDlg::SendCodeRequest(int k) {
    const SdxConsentRecord& r = *m_pRecord;
    {
        CRequestJob request(GetPort());
        if (!request.job.IsValid()) {
            DebugTrace("CConsentDocsDlg: no job for the request of button %d\n", k);
            // The count has not been started, so the button stays enabled and can be pressed
            // again.
            return TRUE;
        }
        request.job->Reset(0);
        request.job->SetFuncNo(FUNC_SDX_CHECK);
        request.job->SetField(FIELD_FLOW_TOKEN, r.strToken[k], 0);
        request.job->SetField(FIELD_CHECK_LIST, r.strCheckList[k], 0);
        request.job->Send(nullptr, 0, 0, 0);
    }
    const int nSeconds = r.nButtonSeconds[k];
    if (nSeconds <= 0) {
        // No resend time: the button can be pressed again at once.
        m_nButtonSecondsLeft[k] = 0;
        SetDlgItemText(static_cast<int>(kButtonIds[k]), r.szCaption[k]);
        EnableButton(k, TRUE);
        return TRUE;
    }
    // With 60 seconds the caption shows 60 at once, and OnTimer opens the button at the sixtieth
    // tick. Until then the count above 0 also keeps OnAgreeAllClicked from enabling it.
    EnableButton(k, FALSE);
    ShowButtonSeconds(k, nSeconds);
    m_nButtonSecondsLeft[k] = nSeconds;
    SetTimer(CONSENT_TIMER_RESEND1 + k, kSecondMs, nullptr);
    return TRUE;
}

// Sends the typed text and, unlike SendCodeRequest, waits for the answer, up to kTextAnswerWaitMs.
// An answer without an error closes the dialog; a time-out, an error or a missing job leaves it
// open for another try.
BOOL CConsentDocsDlg::SendTextRequest(int k) {
    const SdxConsentRecord& r = *m_pRecord;
    UpdateData(TRUE);
    CString typed;
    m_richText.GetWindowText(typed);

    // The button stays disabled from the press until the answer (or its time-out) was shown.
    EnableButton(k, FALSE);
    BOOL bStay = TRUE;
    CString answerText;
    int nResult = 0; // 0 answered, 1 timed out, 2 server error, 3 not sent
    // This text and the answer's are copied out of the job, because the boxes are shown after the
    // block below has released it.
    CString errorText;
    {
        CRequestJob request(GetPort());
        if (!request.job.IsValid()) {
            nResult = 3;
        } else {
            request.job->Reset(0);
            request.job->SetFuncNo(FUNC_SDX_CHECK);
            request.job->SetField(FIELD_FLOW_TOKEN, r.strToken[k], 0);
            request.job->SetField(FIELD_ITEM_CODE, m_strItemCode, 0);
            request.job->SetField(FIELD_CHECK_LIST, r.strCheckList[k], 0);
            request.job->SetField(FIELD_PARAM_TEXT, typed, 0);
            request.job->SetField(FIELD_PAGE_ID, m_strPageId, 0);
            request.job->Send(nullptr, 0, 0, 0);
            // The wait is judged first: the error state and the rows are looked at only once it
            // has returned 0.
            if (request.job->Wait(kTextAnswerWaitMs, 1) != 0) {
                nResult = 1;
            } else if (request.job->HasError()) {
                nResult = 2;
                errorText = request.job->GetErrorText();
            } else {
                CJobAnswerRows rows(request.job.Get());
                // An answer without rows still counts as answered: the text stays empty, no box
                // appears and the dialog closes.
                if (rows.FirstRow())
                    answerText = CutWholeChars(rows.Field(FIELD_TEXT), kAnswerTextBytes);
            }
        }
    }
    // The typed text goes nowhere but the request.
    if (!typed.IsEmpty()) {
        // The bytes are overwritten before the length is set to 0, since shortening the string
        // alone would leave them in memory. This comes before the message boxes, so the text does
        // not linger while one is open.
        SecureWipe(typed.GetBuffer(typed.GetLength()), static_cast<size_t>(typed.GetLength()));
        typed.ReleaseBuffer(0);
    }

    switch (nResult) {
    case 0:
        if (!answerText.IsEmpty())
            ShowBox(answerText);
        bStay = FALSE;
        break;
    case 1:
        ShowBox(compliance_text::kInputTimedOut);
        break;
    case 2:
        ShowBox(errorText);
        break;
    default:
        // Nothing was sent, so there is no text to show; the button is simply enabled again below.
        DebugTrace("CConsentDocsDlg: no job for the request of button %d\n", k);
        break;
    }
    // When the dialog is about to close, the button stays disabled, so it cannot send a second
    // time.
    if (bStay)
        EnableButton(k, TRUE);
    return bStay;
}

// Opens a document for reading and unlocks and ticks its agree box if the reading dialog returns
// IDOK. Any other way out leaves the box as it was.
void CConsentDocsDlg::OnDocLink(int k) {
    if (!m_pRecord || k < 0 || k >= m_pRecord->nDocs)
        return;
    const SdxConsentRecord& r = *m_pRecord;
    // The reading dialog belongs to the window found here, not to this dialog. Without a valid one
    // the document is not opened.
    HWND hOwner = FindDialogOwner(GetPort());
    if (!hOwner || !::IsWindow(hOwner))
        return;
    CWnd* pOwnerWnd = CWnd::FromHandle(hOwner);
    if (!pOwnerWnd)
        return;

    if (IAddinPort* pPort = GetPort())
        SetAllowedFileRoot(pPort->GetHomeDir());
    // After a refusal the box is not unlocked, so a document not confirmed before keeps failing
    // the check in AllDocumentsAgreed.
    if (!IsBrowserAddressAllowed(r.docs[k].strDocLink)) {
        DebugTrace("CConsentDocsDlg: the address of document %d is refused; it cannot be read here\n", k + 1);
        return;
    }

    CONSENT_DOC_READ read{GetContext().pOwner,  pOwnerWnd,       k, r.docs[k].szDocName,
                          r.docs[k].strDocLink, r.nDocSeconds[k]};
    if (RunConsentDocReader(read) != IDOK)
        return;
    // Keep what the investor ticked or unticked by hand before the new tick goes to the boxes.
    UpdateData(TRUE);
    // From here on the investor can untick the box and tick it again without another reading.
    EnableItem(this, AgreeBoxId(k), TRUE);
    m_bAgreeDoc[k] = TRUE;
    UpdateData(FALSE);
}

// Takes Escape and Enter away from the standard dialog handling, which would otherwise cancel the
// dialog or press its default button. As the key press is swallowed, Enter adds no line break to
// the typed text either.
BOOL CConsentDocsDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        if (pMsg->wParam == VK_RETURN) {
            // Enter presses a focused button; elsewhere it does nothing.
            HWND hFocus = ::GetFocus();
            // The press goes through OnButton, so a disabled button or a missing tick stops it
            // just as it stops a click.
            for (int k = 0; m_pRecord && k < m_pRecord->nButtons && k < SDX_MAX_BUTTONS; ++k)
                if (hFocus && GetDlgItem(static_cast<int>(kButtonIds[k])) &&
                    hFocus == GetDlgItem(static_cast<int>(kButtonIds[k]))->GetSafeHwnd())
                    OnButton(k);
        }
        return TRUE;
    }
    return CHostModalDlg::PreTranslateMessage(pMsg);
}
