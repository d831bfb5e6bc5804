/*
 * Shows a host list at a fixed place in a dialog, and registers the screen's factory by class name
 * during module load.
 */
#include "orvanta/frame/default.h"

#include "orvanta/frame/feature_classes.h"

BEGIN_MESSAGE_MAP(CDEFAULT, CFeatureDlg)
END_MESSAGE_MAP()

CDEFAULT::CDEFAULT() : m_list(HOST_CLASS_LIST) {}

CDEFAULT::~CDEFAULT() = default;

void CDEFAULT::DoDataExchange(CDataExchange*) {}

BOOL CDEFAULT::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    const RECT rcInitial = {0, 0, 100, 100};
    // If creation fails, the dialog still opens, without the list.
    if (m_list.Create(GetPort(), m_hWnd, rcInitial, IDC_DEFAULT_LIST, WS_CHILD | WS_VISIBLE, "")) {
        m_list.MoveWindow(DEFAULT_LIST_LEFT, DEFAULT_LIST_TOP, DEFAULT_LIST_WIDTH, DEFAULT_LIST_HEIGHT);
    }
    return TRUE;
}

void RegisterDefaultScreen() {
    SetFeatureFactory("CDEFAULT", &CreateFeatureObject<CDEFAULT>, sizeof(CDEFAULT));
}

namespace {

// The comma expression runs the registration as this constant is initialised.
[[maybe_unused]] const bool g_bDefaultScreenRegistered = (RegisterDefaultScreen(), true);

} // namespace
