// The styles of the notice dialog (CNoticeDlg) as data: for each style number
// where the dialog stands, what its title is, which buttons it shows with which
// texts, and which further controls it adds. CNoticeDlg::OnInitDialog applies
// the row of its m_nStyle; a number without a row gets the fallback row.
#pragma once

#include "win/types.h"

// Where the dialog stands.
enum NoticePlacement {
    NOTICE_AT_TEMPLATE = 0,         // the template's size and position
    NOTICE_TEMPLATE_CENTRED = 1,    // the template's size, centred on the parent window
    NOTICE_COVERS_SCREEN = 2,       // exactly over m_rcScreen, laid out for it
    NOTICE_COVERS_THEN_CENTRED = 3, // over m_rcScreen, then centred on the parent window
};

// Where the title comes from.
enum NoticeTitle {
    NOTICE_TITLE_TEMPLATE = 0, // the template's (empty) title
    NOTICE_TITLE_CAPTION = 1,  // m_strCaption
    NOTICE_TITLE_UPGRADE = 2,  // string 10906, the version notice
};

// The state of a button.
enum NoticeButtonState {
    NOTICE_BUTTON_HIDDEN = 0,          // hidden (and left enabled)
    NOTICE_BUTTON_HIDDEN_DISABLED = 1, // hidden and disabled
    NOTICE_BUTTON_SHOWN = 2,           // shown and enabled
    NOTICE_BUTTON_UNTIL_TICK = 3,      // shown, enabled only while the check box is ticked
};

// Further controls and layouts, as flags.
enum NoticeExtras {
    NOTICE_X_VERSION_STATUS = 0x0001,  // the status line shows string 10907 with m_wVersion
    NOTICE_X_DAILY_TICK = 0x0002,      // the check box 6183 shown with its template text
    NOTICE_X_AGREEMENT_TICK = 0x0004,  // the check box shown with the agreement text, beside 6185
    NOTICE_X_HIDE_NAVIGATION = 0x0008, // 6182, 6184 and 6183 hidden and disabled
    NOTICE_X_SPLIT_BUTTONS = 0x0010,   // the two buttons stand around the middle of the area
    NOTICE_X_ACCEPT_AT_CLOSE = 0x0020, // 6185 stands where button 2 would
    NOTICE_X_NO_SYSTEM_MENU = 0x0040,  // the title bar loses its system menu and close box
    NOTICE_X_RIGHTS_BUTTONS = 0x0080,  // 6187 and 7386 shown (the investor-rights notice)
    NOTICE_X_CLOSE_IS_OK = 0x0100,     // button 2 ends the dialog with IDOK (its only button)
};

struct NOTICE_STYLE {
    int nStyle; // the style number; -1 for the fallback row
    NoticePlacement placement;
    NoticeTitle title;
    NoticeButtonState accept; // the accept button 6185
    UINT nAcceptText;         // its text (string ID); 0 keeps the template's
    NoticeButtonState close;  // button 2
    UINT nCloseText;          // its text (string ID); 0 keeps the template's "关闭"
    DWORD dwExtras;           // NoticeExtras
};

// The row of a style; the fallback row (nStyle -1) for a number without one. Never null.
const NOTICE_STYLE* FindNoticeStyle(int nStyle);
// The rows, for tests: *pCount gets their number (the fallback row is not among them).
const NOTICE_STYLE* GetNoticeStyles(int* pCount);
// Whether the placement covers m_rcScreen.
inline BOOL NoticeCoversScreen(const NOTICE_STYLE& style) {
    return style.placement == NOTICE_COVERS_SCREEN || style.placement == NOTICE_COVERS_THEN_CENTRED;
}
