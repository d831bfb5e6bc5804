// The risk disclosure that firm variant 67 shows after an assessment result: the text of
// "xtfxjs.txt" in the terminal's directory followed by today's date, in the notice dialog's
// centred information box (style 9) captioned "溪桐风险揭示书".
//
// The questionnaire reads the text here and opens the notice through RunRiskDisclosureNotice
// alone; tests answer it through SetRiskDisclosureNoticeHook.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <functional>

class CWnd;
class IAddinPort;

// The notice's style: a centred information box with the one button "确 定".
#define RISK_DISCLOSURE_STYLE 9
// A disclosure file larger than this is not read (the notice shows without text).
#define RISK_DISCLOSURE_MAX_BYTES (8u * 1024u * 1024u)

struct RiskDisclosureNotice {
    CWnd* pParent = nullptr; // the host's main window
    RECT rcScreen{};         // the host's view in display coordinates
    int nStyle = RISK_DISCLOSURE_STYLE;
    CString strCaption;
    CString strText;
};

// The file's path: the terminal's directory followed by "xtfxjs.txt".
CString GetRiskDisclosurePath(IAddinPort* pPort);
// Reads the disclosure whole and appends today's date (string 10416 "%Y年%m月%d日"); converted to
// the other Chinese script when the string table loads from another module than the add-in's own.
// A file that cannot be read, or is larger than RISK_DISCLOSURE_MAX_BYTES, leaves the text empty
// (with a trace line) and no date: the notice shows without text.
CString ReadRiskDisclosureText(IAddinPort* pPort, const CString& strPath);

// Shows the notice modally; answers its result (IDOK when the investor confirmed it).
INT_PTR RunRiskDisclosureNotice(const RiskDisclosureNotice& notice);
// While set, the hook answers in place of the dialog.
void SetRiskDisclosureNoticeHook(std::function<INT_PTR(const RiskDisclosureNotice& notice)> hook);
