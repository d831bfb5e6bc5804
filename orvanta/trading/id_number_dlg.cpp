// The ID-number dialog of firm variant 27.
#include "orvanta/trading/id_number_dlg.h"

#include "host/ikxguiutility.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/secure_wipe.h"
#include "orvanta/support/string_table.h"

namespace {

// Prompts for one text and hands it back through a public member: the data exchange binds the edit
// and swaps the two buttons for host controls, OnOK trims and checks the text, and the destructor
// wipes it. The caller must therefore read the number before the dialog object goes.
constexpr UINT kInfo = 0x40;

} // namespace

BEGIN_MESSAGE_MAP(CIdNumberDlg, CSharedHandlers<CDialog>)
ON_EN_SETFOCUS(IDC_ID_NUMBER, &CIdNumberDlg::OnIdSetFocus)
END_MESSAGE_MAP()

CIdNumberDlg::CIdNumberDlg(IAddinPort* pPort, IKxGUIUtility* pGui, CWnd* pParent)
    : CSharedHandlers<CDialog>(IDD_ID_NUMBER, pParent), m_pPort(pPort), m_pGUI(pGui) {}

CIdNumberDlg::~CIdNumberDlg() {
    WipeText(m_strIdNumber);
}

void CIdNumberDlg::DoDataExchange(CDataExchange* pDX) {
    CSharedHandlers<CDialog>::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ID_NUMBER, m_editIdNumber);
    DDX_Text(pDX, IDC_ID_NUMBER, m_strIdNumber);
    DDV_MaxChars(pDX, m_strIdNumber, ID_NUMBER_MAX_CHARS);
    // The two buttons are the host's (the placeholders stay when it makes none).
    if (!m_btnOK.GetSafeHwnd())
        m_btnOK.ReplaceDlgItem(m_pPort, m_hWnd, IDOK);
    // Each UpdateData runs this exchange again, so the handle test keeps a button already made
    // from being replaced twice.
    if (!m_btnCancel.GetSafeHwnd())
        m_btnCancel.ReplaceDlgItem(m_pPort, m_hWnd, IDCANCEL);
}

BOOL CIdNumberDlg::OnInitDialog() {
    CSharedHandlers<CDialog>::OnInitDialog();
    return TRUE;
}

void CIdNumberDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // The limit of 20 was tested on the untrimmed text, so blanks count towards it; a text of
    // blanks alone becomes empty here and is refused.
    m_strIdNumber.Trim();
    if (m_strIdNumber.IsEmpty()) {
        if (m_pGUI)
            m_pGUI->MessageBox(GetString(nullptr, IDS_ID_NUMBER_EMPTY), GetString(nullptr, IDS_CAPTION_TIP),
                               kInfo, m_hWnd, nullptr);
        if (CWnd* pEdit = GetDlgItem(IDC_ID_NUMBER))
            pEdit->SetFocus();
        return;
    }
    EndDialog(IDOK);
}
