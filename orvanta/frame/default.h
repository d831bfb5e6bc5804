// CDEFAULT: the screen of the entry "fund.DEFAULT": an empty host list in an
// otherwise plain dialog (template 6000).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

// The control ID and the place of the default screen's list (dialog client pixels).
#define IDC_DEFAULT_LIST 100
#define DEFAULT_LIST_LEFT 180
#define DEFAULT_LIST_TOP 35
#define DEFAULT_LIST_WIDTH 620
#define DEFAULT_LIST_HEIGHT 565

class CDEFAULT : public CFeatureDlg {
public:
    CDEFAULT();
    ~CDEFAULT() override;

    CHostControl m_list;

protected:
    // The screen has no data to exchange.
    void DoDataExchange(CDataExchange* pDX) override;
    // Creates the host list and puts it at its fixed place; it is never filled.
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};

// Gives the "CDEFAULT" record its factory (done at module load; calling it
// again changes nothing).
void RegisterDefaultScreen();
