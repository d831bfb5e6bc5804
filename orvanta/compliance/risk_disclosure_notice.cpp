/*
 * Builds the text of a disclosure notice from a file and shows it modally. The path comes from the
 * host's home directory; the reader loads that file within a size limit, converts its Chinese
 * script if needed and appends the date. Failures while opening or reading end in an empty string,
 * not an exception for the caller. The caller puts the text into a RiskDisclosureNotice, which
 * goes to the dialog or to a hook set beforehand.
 */
#include "orvanta/compliance/risk_disclosure_notice.h"

#include "orvanta/compliance/notice_dlg.h"

#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/chinese_convert.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "mfc/afxwin.h"
#include "mfc/cfile.h"
#include "mfc/ctime.h"

#include <vector>

namespace {

// The room the text is read into beyond its length, as the conversion may need it.
constexpr UINT kSpareBytes = 33;

// A function-local static is constructed on first use, so the hook can be set even during static
// initialisation.
std::function<INT_PTR(const RiskDisclosureNotice&)>& NoticeHook() {
    static std::function<INT_PTR(const RiskDisclosureNotice&)> hook;
    return hook;
}

} // namespace

CString GetRiskDisclosurePath(IAddinPort* pPort) {
    LPCSTR pszHome = pPort ? pPort->GetHomeDir() : nullptr;
    CString path(pszHome ? pszHome : "");
    // No separator is inserted, so the home directory must end with one.
    path += "xtfxjs.txt";
    return path;
}

CString ReadRiskDisclosureText(IAddinPort* pPort, const CString& strPath) {
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone)) {
        DebugTrace("risk disclosure: the file cannot be opened\n");
        return CString();
    }
    ULONGLONG nLength = 0;
    std::vector<char> buffer;
    try {
        nLength = file.GetLength();
        // Checked before the allocation; it also keeps the length within the UINT and int casts
        // below.
        if (nLength > RISK_DISCLOSURE_MAX_BYTES) {
            DebugTrace("risk disclosure: the file has %llu bytes, more than %u; not shown\n",
                       static_cast<unsigned long long>(nLength), RISK_DISCLOSURE_MAX_BYTES);
            file.Abort();
            return CString();
        }
        buffer.assign(static_cast<size_t>(nLength) + kSpareBytes, '\0');
        UINT nRead = 0;
        // Read may deliver less than asked; 0 means the file ended early.
        while (nRead < nLength) {
            const UINT n = file.Read(buffer.data() + nRead, static_cast<UINT>(nLength) - nRead);
            if (n == 0)
                break;
            nRead += n;
        }
        buffer[nRead] = '\0';
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        DebugTrace("risk disclosure: the file cannot be read\n");
        return CString();
    }

    // Texts that are not from the string table follow its language.
    if (GetResourceInstance(nullptr) != GetModuleResourceInstance() && pPort)
        ConvertChineseText(buffer.data(), static_cast<int>(nLength) + kSpareBytes - 1,
                           static_cast<UINT>(pPort->GetConvertMode()),
                           static_cast<UINT>(pPort->GetLanguage()), 1);
    // Copies up to the first zero byte. The date follows after the conversion, as its format
    // already comes from the string table.
    CString text(buffer.data());
    text += CTime::GetCurrentTime().Format(GetString(nullptr, IDS_CP_DISCLOSURE_DATE));
    return text;
}

INT_PTR RunRiskDisclosureNotice(const RiskDisclosureNotice& notice) {
    if (NoticeHook())
        return NoticeHook()(notice);
    CNoticeDlg dlg(notice.pParent);
    dlg.m_rcScreen = notice.rcScreen;
    dlg.m_nStyle = notice.nStyle;
    dlg.m_strCaption = notice.strCaption;
    dlg.m_strText = notice.strText;
    return dlg.DoModal();
}

// An empty function brings the dialog back.
void SetRiskDisclosureNoticeHook(std::function<INT_PTR(const RiskDisclosureNotice& notice)> hook) {
    NoticeHook() = std::move(hook);
}
