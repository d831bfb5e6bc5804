// Requests of the screens to the trading server and the reading of their
// answers.
//
// Sending: SendFeatureRequest, the standard list query, or a request of the
// screen's own: EnableFeatureInput (screen, 0), a client and a job from the
// host, the fields, IKxJob::Send (window, WM_JOB_ANSWER, tag, 0), release.
//
// Reading (the screen's WM_JOB_ANSWER handler):
//
//     LRESULT CMyScreen::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
//         CFeatureAnswer answer;
//         if (ReadFeatureAnswer(this, wParam, lParam, answer) != ANSWER_ACCEPTED)
//             return answer.Result();   // the box was shown, the screen waits no more
//         switch (answer.FuncNo()) {
//         case 2126:
//             ForEachAnswerRow(answer.Job(), [&](IKxJob* job, int row) { ...; return true; });
//             ...
//         }
//         return 0;
//     }                                   // the job is released with `answer`
#pragma once

#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_frame.h"

#include "host/ifeature.h"
#include "mfc/afx.h"

#include <functional>

class CFeatureDlg;

// Fields every standard list query carries ("-1" each).
#define FIELD_CURRENCY_ID 132
#define FIELD_OP_MODE_ID 113

// The standard list query: when a screen is given it begins waiting and its
// input is switched off; then a client and a job from the port, the function
// number, fields 132 and 113 = "-1", and IKxJob::Send (window, WM_JOB_ANSWER,
// tag, 0); the job and the client are released. Answers 1 when the request is
// on its way. Without a port, a client or a job, or when the host refuses to
// send, the wait it began ends, the screen's input is switched on again and it
// answers 0 (the caller shows its "未能获得可用的工作句柄" text, ReportNoJobHandle).
int SendFeatureRequest(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nFuncNo, int nTag);

// A new job of the port's current client, reset, with the function number: a reference the caller
// releases, or null without a port, a client or a job.
IKxJob* NewPortJob(IAddinPort* pPort, int nFuncNo);

// What an answer was.
enum AnswerResult {
    ANSWER_NO_JOB = -1,  // no answer job: the "no work handle" box was shown
    ANSWER_REFUSED = 0,  // the server refused the request: the error box was shown
    ANSWER_ACCEPTED = 1, // the server accepted it: read the rows
};

// How the error box shows a refusal.
enum AnswerErrorStyle {
    // The screen's "错误种类:%d 错误代码:%d 错误信息:%s" text with the error kind, code
    // and text; with the switch WEAKTIP the server's text alone.
    ANSWER_ERROR_KIND_CODE_TEXT = 0,
    // "%s(%d)": the server's text and the function number, whatever WEAKTIP says
    // (the query screens that show this form do not honour the switch).
    ANSWER_ERROR_TEXT_FUNC = 1,
};

// The texts a screen shows while it reads an answer: string-table IDs of its
// own copies (the frame's by default: "未能获得可用的工作句柄", "信息提示" and the
// error format), and the flags of its boxes (the stop icon as a rule).
struct ANSWER_TEXTS {
    UINT nNoJobText = IDS_ANSWER_NO_JOB;
    UINT nCaption = IDS_CAPTION_INFO_TIP;
    UINT nErrorFormat = IDS_ANSWER_ERROR_FORMAT;
    AnswerErrorStyle errorStyle = ANSWER_ERROR_KIND_CODE_TEXT;
    UINT nBoxFlags = 0x10;
};

class CFeatureAnswer;

// Reads the answer WM_JOB_ANSWER brought: fetches the answer job
// (IAddinPort::GetAnswerJob (wParam)) and ends the screen's wait (its input
// is switched on again). No job: the "no work handle" box (owned by the
// screen). A refusal: the error box in the screen's style. Both boxes have the
// texts' caption and flags. The answer keeps the job for the rows.
AnswerResult ReadFeatureAnswer(CFeatureDlg* pScreen, WPARAM wParam, LPARAM lParam, CFeatureAnswer& answer,
                               const ANSWER_TEXTS& texts = ANSWER_TEXTS());

// An answer as ReadFeatureAnswer leaves it. It holds the answer job's
// reference and releases it when it goes.
class CFeatureAnswer {
public:
    CFeatureAnswer() = default;
    CFeatureAnswer(const CFeatureAnswer&) = delete;
    CFeatureAnswer& operator=(const CFeatureAnswer&) = delete;

    AnswerResult Result() const { return m_result; }
    // The answered function (low 16 bits of the job's function number); 0 without a job.
    int FuncNo() const { return m_nFuncNo; }
    // The tag the request was sent with (lParam of WM_JOB_ANSWER).
    int Tag() const { return m_nTag; }
    // The answer job (also when it was refused), or null.
    IKxJob* Job() const { return m_job.Get(); }
    int RowCount() const;
    // Lets go of the job at once.
    void Release() { m_job.Reset(); }

private:
    friend AnswerResult ReadFeatureAnswer(CFeatureDlg*, WPARAM, LPARAM, CFeatureAnswer&, const ANSWER_TEXTS&);
    AnswerResult m_result = ANSWER_NO_JOB;
    int m_nFuncNo = 0;
    int m_nTag = 0;
    CKxJobPtr m_job;
};

// The box of "no work handle": a screen that could not send shows it.
void ReportNoJobHandle(CFeatureDlg* pScreen, const ANSWER_TEXTS& texts = ANSWER_TEXTS());
// The error box of a refused job (as ReadFeatureAnswer shows it).
void ReportAnswerError(CFeatureDlg* pScreen, IKxJob* pJob, const ANSWER_TEXTS& texts = ANSWER_TEXTS());
// The text of the error box for a refused job.
CString FormatAnswerError(IKxJob* pJob, const ANSWER_TEXTS& texts = ANSWER_TEXTS());

// Walks the answer's rows: IKxJob::FirstRow, then IKxJob::NextRow before each
// row; fn gets the job and the row's number (from 0) and answers false to stop.
// Returns the number of rows visited.
int ForEachAnswerRow(IKxJob* pJob, const std::function<bool(IKxJob*, int)>& fn);
// A field of the current row (cut to nBufferSize - 1 bytes, without the half of a Chinese
// character the cut may leave at the end); "" without a job.
CString GetAnswerField(IKxJob* pJob, int nFieldId, int nBufferSize = 1024);
