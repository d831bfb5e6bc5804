// Tag 6: the stock assessment status at login. Stored; in firm variant 14 also left in the
// assessment-status file for other modules of the terminal; then, with the stock assessment
// configured (GPCP), an investor not assessed or expired is asked to take it.
#include "orvanta/compliance/own_answer_steps.h"

#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/protocol.h"
#include "mfc/cfile.h"
#include "win/clock.h"

#include <cstdint>

namespace {

const UINT kInfoFlags = 0x40;    // information icon
const UINT kAskInfoFlags = 0x41; // OK and Cancel, information icon
// The assessment-status file, under the host's data folder.
const char kInfoDataFile[] = "info_cache\\InfoData.dat";
const int kInfoDataSize = 12;

const LONG kStateNotAssessed = 0;
const LONG kStateExpired = 3;

// The three values as 32-bit signed little-endian integers, whatever the machine's order.
void PutLittleEndian(unsigned char* pOut, LONG nValue) {
    const uint32_t u = static_cast<uint32_t>(nValue);
    for (int i = 0; i < 4; ++i)
        pOut[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
}

// Replaces the file with the stock state, the risk-level code (181) and the number at the start of
// field 149. A folder that does not exist writes nothing and tells nobody.
void WriteInfoData(const OwnAnswer& answer, CAnswerRows& rows, LONG nState) {
    LPCSTR pszDataDir = answer.host.pPort->GetDataDir();
    CString strPath(pszDataDir ? pszDataDir : "");
    strPath += kInfoDataFile;
    unsigned char data[kInfoDataSize];
    PutLittleEndian(data, nState);
    PutLittleEndian(data + 4, OwnNumber(rows, FIELD_RISK_LEVEL_CODE));
    PutLittleEndian(data + 8, OwnNumber(rows, FIELD_TEXT));
    CFile file;
    if (!file.Open(strPath,
                   CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone | CFile::typeBinary)) {
        DebugTrace("own answer: the assessment-status file cannot be opened; nothing written\n");
        return;
    }
    try {
        file.Write(data, sizeof(data));
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        DebugTrace("own answer: the assessment-status file could not be written\n");
    }
}

// Firm variant 18: inside the configured window of the day the investor may decline; outside it
// the box only informs and the questionnaire opens after it.
void PromptInTimeWindow(const OwnAnswer& answer) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    if (answer.host.pdwWorkday)
        *answer.host.pdwWorkday = (now.wDayOfWeek == 0 || now.wDayOfWeek == 6) ? 0 : 1;
    long long nNow = now.wHour * 3600LL + now.wMinute * 60LL + now.wSecond;
    if (IKxUser* pUser = answer.host.pPort->GetCurrentUser()) {
        nNow += pUser->Op39();
        pUser->Release();
    }
    const long long nStart = HhmmToSeconds(g_TSFXTIMESW);
    const long long nEnd = HhmmToSeconds(g_TSFXTIMESE);
    if (nStart < nNow && nNow < nEnd) {
        if (OwnBox(answer, g_GPCPTipInfo, kAskInfoFlags) == IDOK)
            OwnOpenFeature(answer.host, OWN_FEATURE_STOCK_ASSESSMENT);
        return;
    }
    OwnBox(answer, g_GPCPTipInfo, kInfoFlags);
    OwnOpenFeature(answer.host, OWN_FEATURE_STOCK_ASSESSMENT);
}

// Not assessed: the reminder box flag stays set while the box is open (the timed reminder keeps
// quiet meanwhile) and is cleared by OK or Cancel.
void PromptNotAssessed(const OwnAnswer& answer) {
    LPCSTR pszText =
        g_GPCPTipInfo[0] != '\0' ? g_GPCPTipInfo : GetString(nullptr, IDS_OWN_STOCK_NOT_ASSESSED);
    if (answer.host.pdwReminderBox)
        *answer.host.pdwReminderBox = 1;
    const int nResult = OwnBox(answer, pszText, kAskInfoFlags);
    if (nResult != IDOK && nResult != IDCANCEL)
        return;
    if (answer.host.pdwReminderBox)
        *answer.host.pdwReminderBox = 0;
    if (nResult == IDOK)
        OwnOpenFeature(answer.host, OWN_FEATURE_STOCK_ASSESSMENT);
    else if (g_FirmVariant == 45)
        OwnBox(answer, GetString(nullptr, IDS_OWN_STOCK_LATER_VARIANT45), kInfoFlags);
}

} // namespace

void OnStockStatus(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    const LONG nState = OwnNumber(rows, FIELD_RESULT_CODE);
    {
        // The have-key first, then the state and the cleared completion mark.
        CUserFlagRecord record(answer.host.pPort, UF_KIND_STOCK, FALSE, answer.User());
        record.WriteInt(UF_STOCK_HAVE_STATUS.pszKey, 1);
        record.WriteInt(UF_STOCK_STATE.pszKey, nState);
        record.WriteInt(UF_STOCK_COMPLETED.pszKey, 0);
    }
    if (g_FirmVariant == 14)
        WriteInfoData(answer, rows, nState);
    if (g_GPCP == 0)
        return;
    if (g_FirmVariant == 18 && (nState == kStateNotAssessed || nState == kStateExpired)) {
        PromptInTimeWindow(answer);
        return;
    }
    if (nState == kStateNotAssessed) {
        PromptNotAssessed(answer);
    } else if (nState == kStateExpired) {
        if (OwnBox(answer, GetString(nullptr, IDS_OWN_STOCK_EXPIRED), kAskInfoFlags) == IDOK)
            OwnOpenFeature(answer.host, OWN_FEATURE_STOCK_ASSESSMENT);
    }
}
