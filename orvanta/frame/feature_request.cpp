/*
 * Sends a screen's request to the host as a job and evaluates the answer that comes back as a
 * window message. SendFeatureRequest puts the screen into its waiting state first, and each failed
 * step ends it again. After a successful send the wait lasts until ReadFeatureAnswer is called,
 * which fetches the job, ends the wait and sorts the answer into no job, refused or accepted. It
 * reports the first two to the user itself; the row and field helpers serve to read the job's
 * data.
 */
#include "orvanta/frame/feature_request.h"

#include <cstring>

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxguiutility.h"
#include "host/messages.h"

#include <vector>

namespace {

// Ends the wait a request began and switches the screen's input on again.
void StopWaiting(IFeature* pFeature) {
    if (pFeature) {
        EnableFeatureInput(pFeature, 1);
    }
}

void ShowAnswerBox(CFeatureDlg* pScreen, LPCSTR pszText, const ANSWER_TEXTS& texts) {
    if (!pScreen) {
        return;
    }
    // Checked here although HostMessageBox copes without the utility, so that the text at least
    // reaches the trace.
    if (!pScreen->GetGuiUtility()) {
        DebugTrace("answer box without the host's GUI utility: %s\n", pszText ? pszText : "");
        return;
    }
    pScreen->HostMessageBox(pszText, GetString(nullptr, texts.nCaption), texts.nBoxFlags);
}

} // namespace

// Prepares a job with only its function number; fields and sending are up to the caller. Null when
// the port, the client or the job is missing. SendFeatureRequest holds such a job in a CKxJobPtr.
IKxJob* NewPortJob(IAddinPort* pPort, int nFuncNo) {
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    IKxJob* pJob = client ? client->CreateJob(0, 0) : nullptr;
    if (pJob) {
        pJob->Reset(0);
        pJob->SetFuncNo(nFuncNo);
    }
    return pJob;
}

int SendFeatureRequest(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nFuncNo, int nTag) {
    // The wait starts before the send, so an answer that arrives quickly cannot be overtaken by a
    // late switch to waiting.
    EnableFeatureInput(pFeature, 0);
    if (!pPort) {
        StopWaiting(pFeature);
        return 0;
    }
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid()) {
        DebugTrace("SendFeatureRequest(%d): no client service\n", nFuncNo);
        StopWaiting(pFeature);
        return 0;
    }
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("SendFeatureRequest(%d): no job\n", nFuncNo);
        StopWaiting(pFeature);
        return 0;
    }
    job->Reset(0);
    job->SetFuncNo(nFuncNo);
    // Both fields are fixed to "-1" here; a request that needs other values can start from
    // NewPortJob.
    job->SetField(FIELD_CURRENCY_ID, "-1", 0);
    job->SetField(FIELD_OP_MODE_ID, "-1", 0);
    if (!job->Send(hWnd, WM_JOB_ANSWER, nTag, 0)) {
        DebugTrace("SendFeatureRequest(%d): the host did not send it\n", nFuncNo);
        StopWaiting(pFeature);
        return 0;
    }
    // The screen is still waiting on this path, so the handler of WM_JOB_ANSWER has to end the
    // wait, as ReadFeatureAnswer does.
    return 1;
}

int CFeatureAnswer::RowCount() const {
    return m_job.IsValid() ? m_job->GetRowCount() : 0;
}

CString FormatAnswerError(IKxJob* pJob, const ANSWER_TEXTS& texts) {
    CString text;
    if (!pJob) {
        return text;
    }
    LPCSTR pszError = pJob->GetErrorText();
    if (!pszError) {
        pszError = "";
    }
    // This style is tested before g_WEAKTIP and so wins over it. Only the low 16 bits of the
    // function number are shown: 0x12345 appears as 9029.
    if (texts.errorStyle == ANSWER_ERROR_TEXT_FUNC) {
        text.Format("%s(%d)", pszError, pJob->GetFuncNo() & 0xFFFF);
    } else if (g_WEAKTIP) {
        text = pszError;
    } else {
        // The format from the string table must take exactly these three arguments, in this order.
        text.Format(GetString(nullptr, texts.nErrorFormat), pJob->HasError(), pJob->GetErrorCode(), pszError);
    }
    return text;
}

void ReportNoJobHandle(CFeatureDlg* pScreen, const ANSWER_TEXTS& texts) {
    ShowAnswerBox(pScreen, GetString(nullptr, texts.nNoJobText), texts);
}

void ReportAnswerError(CFeatureDlg* pScreen, IKxJob* pJob, const ANSWER_TEXTS& texts) {
    CString text = FormatAnswerError(pJob, texts);
    ShowAnswerBox(pScreen, text.GetString(), texts);
}

AnswerResult ReadFeatureAnswer(CFeatureDlg* pScreen, WPARAM wParam, LPARAM lParam, CFeatureAnswer& answer,
                               const ANSWER_TEXTS& texts) {
    // The caller may pass an answer used before, so everything is reset first and an early return
    // cannot leave an old job in it.
    answer.m_job.Reset();
    answer.m_nFuncNo = 0;
    answer.m_nTag = static_cast<int>(lParam);
    answer.m_result = ANSWER_NO_JOB;

    IAddinPort* pPort = pScreen ? pScreen->GetPort() : nullptr;
    if (pPort) {
        answer.m_job.Reset(pPort->GetAnswerJob(wParam));
    }
    // Done before either box is shown; otherwise the host would stay busy and the input off while
    // the user reads the message.
    StopWaiting(pScreen);
    if (!answer.m_job.IsValid()) {
        ReportNoJobHandle(pScreen, texts);
        return answer.m_result;
    }

    answer.m_nFuncNo = answer.m_job->GetFuncNo() & 0xFFFF;
    if (answer.m_job->HasError()) {
        // The refused job stays in the answer, so the caller can still read its error.
        answer.m_result = ANSWER_REFUSED;
        ReportAnswerError(pScreen, answer.m_job.Get(), texts);
        return answer.m_result;
    }
    answer.m_result = ANSWER_ACCEPTED;
    return answer.m_result;
}

int ForEachAnswerRow(IKxJob* pJob, const std::function<bool(IKxJob*, int)>& fn) {
    if (!pJob) {
        return 0;
    }
    int nRows = 0;
    // NextRow runs before the first callback too, so FirstRow serves as a rewind.
    pJob->FirstRow();
    while (pJob->NextRow()) {
        // The row that stops the loop is counted: if fn returns false on its third call (row 2),
        // the result is 3. An empty fn just counts the rows.
        const int nRow = nRows++;
        if (fn && !fn(pJob, nRow)) {
            break;
        }
    }
    return nRows;
}

CString GetAnswerField(IKxJob* pJob, int nFieldId, int nBufferSize) {
    CString value;
    if (!pJob || nBufferSize < 1) {
        return value;
    }
    std::vector<char> buffer(static_cast<size_t>(nBufferSize), '\0');
    pJob->GetField(nFieldId, buffer.data(), nBufferSize, 0);
    // Ends the text even if the field filled the whole buffer. With a size of 1 the result is
    // therefore always empty.
    buffer.back() = '\0';
    // A text cut at the buffer's end may end in the first byte of a Chinese character: that
    // half is dropped, so the text stays whole GBK.
    size_t nLength = std::strlen(buffer.data());
    size_t i = 0;
    while (i < nLength) {
        const unsigned char c = static_cast<unsigned char>(buffer[i]);
        // The walk starts at the front because second bytes can lie in the lead range too, so the
        // last byte alone proves nothing. With size 4 and the bytes D6 D0 B9, the pair is stepped
        // over, B9 has no partner at index 3 and is cut, leaving D6 D0.
        if (c >= 0x81 && c <= 0xFE) {
            if (i + 1 >= nLength) {
                buffer[i] = '\0';
                break;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    value = buffer.data();
    return value;
}
