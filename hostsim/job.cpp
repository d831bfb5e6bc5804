/*
 * Keeps one request and the answer to it, and lets the module walk that answer row by row. Fields
 * are logged as they are set, copied into a Request when the job is sent, and handed to the
 * JobHost. The answer comes back through ApplyAnswer or, after a send without a window, as a reply
 * that SetSyncReply parks until Wait collects it. Apart from Release, the interface calls test
 * Live before they use the job's state, and leave that state unchanged when the test fails.
 */
#include "hostsim/job.h"

#include "hostsim/client.h"
#include "hostsim/user.h"

#include <algorithm>
#include <cstring>

namespace hostsim {

SimJob::SimJob(JobHost& host, int id, SimUser* user, SimClient* client)
    : RefTracked(host.Faults(), "job", id), m_host(host), m_user(user), m_client(client) {}

std::string SimJob::Describe() const {
    std::string s = RefTracked::Describe() + " (function " + std::to_string(m_funcNo);
    if (!m_readerOf.empty()) {
        s += ", reader of \"" + m_readerOf + "\"";
    }
    return s + ")";
}

IKxJob* SimJob::GetRef() {
    // On a job that is no longer live the pointer still comes back, but no reference is added, so
    // such a call must not be paired with a Release.
    if (!Live("IKxJob::GetRef")) {
        return this;
    }
    ModuleAddRef();
    return this;
}

void SimJob::Release() {
    ModuleRelease("IKxJob::Release");
}

void SimJob::Reset(int) {
    if (!Live("IKxJob::Reset")) {
        return;
    }
    // Only the request and answer state goes back to its start. The reference count, the send
    // count and the reader name are left as they are.
    m_funcNo = 0;
    m_calls.clear();
    m_answer.reset();
    m_cursor = -1;
    m_syncPending = false;
    m_syncReply.reset();
}

void SimJob::SetFuncNo(int funcNo) {
    if (Live("IKxJob::SetFuncNo")) {
        m_funcNo = funcNo;
    }
}

void SimJob::AddField(int fieldId, std::string text, bool isInt) {
    // Repeated fields are kept here in call order. Fields() folds them, so a Request carries both
    // the raw calls and the final values.
    m_calls.push_back(FieldValue{fieldId, std::move(text), isInt});
}

void SimJob::SetField(int fieldId, LPCSTR text, int) {
    if (Live("IKxJob::SetField")) {
        AddField(fieldId, text ? text : "", false);
    }
}

void SimJob::SetFieldInt(int fieldId, int value) {
    if (Live("IKxJob::SetFieldInt")) {
        AddField(fieldId, std::to_string(value), true);
    }
}

std::vector<FieldValue> SimJob::Fields() const {
    std::vector<FieldValue> out;
    for (const FieldValue& c : m_calls) {
        // Setting 5="a", 7="b", 5="c" gives 5="c", 7="b": the later call overwrites the value but
        // does not move the field.
        auto it = std::find_if(out.begin(), out.end(), [&](const FieldValue& f) { return f.id == c.id; });
        if (it == out.end()) {
            out.push_back(c);
        } else {
            it->text = c.text;
            it->isInt = c.isInt;
        }
    }
    return out;
}

int SimJob::GetFuncNo() {
    if (!Live("IKxJob::GetFuncNo")) {
        return 0;
    }
    // Once an answer is in, its number wins over the one set with SetFuncNo. Reset and the sends
    // drop the answer, and then the request's number shows again.
    return m_answer ? m_answer->funcNo : m_funcNo;
}

int SimJob::Op22() {
    if (!Live("IKxJob::Op22")) {
        return 0;
    }
    // The definitions are looked up by the request's number, not the answer's, so they can be read
    // before anything is sent. A function without definitions counts as 0.
    const std::vector<FieldDef>* defs = m_host.FieldDefsOf(m_funcNo);
    return defs ? static_cast<int>(defs->size()) : 0;
}

BOOL SimJob::GetFieldDef(int index, DWORD* fieldId, void*, void*, void*, BYTE* flags, void*) {
    if (!Live("IKxJob::GetFieldDef")) {
        return FALSE;
    }
    const std::vector<FieldDef>* defs = m_host.FieldDefsOf(m_funcNo);
    if (!defs || index < 0 || index >= static_cast<int>(defs->size())) {
        return FALSE;
    }
    const FieldDef& d = (*defs)[static_cast<size_t>(index)];
    // Either output pointer may be null. Only the low 16 bits of the ID are handed out, so an ID
    // of 65537 would be reported as 1.
    if (fieldId) {
        *fieldId = static_cast<DWORD>(d.id) & 0xFFFF;
    }
    if (flags) {
        *flags = d.hidden ? 1 : 0;
    }
    return TRUE;
}

Request SimJob::MakeRequest() const {
    Request r;
    r.jobId = Id();
    r.funcNo = m_funcNo;
    r.calls = m_calls;
    r.fields = Fields();
    return r;
}

BOOL SimJob::Send(HWND hwnd, UINT message, int tag, int key) {
    if (!Live("IKxJob::Send")) {
        return FALSE;
    }
    // The request is a copy, so fields set after the send do not change what the host received.
    Request r = MakeRequest();
    r.mode = hwnd ? SendMode::Window : SendMode::NoNotice;
    r.hwnd = hwnd;
    r.message = message;
    r.tag = tag;
    r.key = key;
    // A new send drops what an earlier one left.
    m_answer.reset();
    m_cursor = -1;
    // This and the other resets come before OnJobSent, so that anything the host puts into the job
    // during that call is not wiped afterwards.
    m_syncPending = r.mode == SendMode::NoNotice;
    m_syncReply.reset();
    ++m_sendCount;
    m_host.OnJobSent(*this, std::move(r));
    return TRUE;
}

BOOL SimJob::SendAsync(IJobSink* sink, int tag, int) {
    if (!Live("IKxJob::SendAsync")) {
        return FALSE;
    }
    Request r = MakeRequest();
    r.mode = SendMode::Async;
    r.sink = sink;
    r.tag = tag;
    m_answer.reset();
    m_cursor = -1;
    // With the flag down, Wait never looks at m_syncReply, so a reply parked for an earlier Send
    // is not taken for this one's.
    m_syncPending = false;
    ++m_sendCount;
    m_host.OnJobSent(*this, std::move(r));
    return TRUE;
}

void SimJob::SetSyncReply(std::optional<Reply> reply, int answerFuncNo) {
    m_syncReply = std::move(reply);
    m_syncFuncNo = answerFuncNo;
}

int SimJob::Wait(int ms, int) {
    if (!Live("IKxJob::Wait")) {
        return JOB_WAIT_TIMEOUT;
    }
    // A Wait after the answer has been read succeeds again at once, without letting time pass.
    if (m_answer && !m_syncPending) {
        return 0;
    }
    if (!m_syncPending) {
        Faults().Add("IKxJob::Wait on " + Describe() + ", which was not sent with Send(0, 0, 0, 0)");
        return JOB_WAIT_TIMEOUT;
    }
    int wait = ms < 0 ? 0 : ms;
    // A reply with a latency of 300 is not given to Wait(200): 200 ms pass, the call times out and
    // the reply stays parked. Wait(500) takes it and lets only 300 ms pass.
    if (m_syncReply && !m_syncReply->noAnswer && m_syncReply->latencyMs <= wait) {
        m_host.WaitPasses(m_syncReply->latencyMs);
        auto data = std::make_shared<AnswerData>();
        data->funcNo = m_syncFuncNo;
        // The reply is dropped just below: its rows are moved, as a delivered answer's are.
        data->answer = std::move(m_syncReply->answer);
        // The pending state is cleared and the answer applied before OnSyncAnswer, so the host
        // finds the job already answered when it is told.
        m_syncPending = false;
        m_syncReply.reset();
        ApplyAnswer(std::move(data));
        m_host.OnSyncAnswer();
        return 0;
    }
    // No answer in time: the thread was blocked for the whole wait.
    m_host.WaitPasses(wait);
    return JOB_WAIT_TIMEOUT;
}

void SimJob::ApplyAnswer(std::shared_ptr<const AnswerData> answer) {
    m_answer = std::move(answer);
    m_cursor = -1;
}

std::shared_ptr<const AnswerData> SimJob::Snapshot() const {
    // The answer is shared, not copied. It is const, and Reset or a new send only drops this job's
    // pointer, so a holder of the snapshot keeps its rows.
    if (m_answer) {
        return m_answer;
    }
    auto data = std::make_shared<AnswerData>();
    data->funcNo = m_funcNo;
    return data;
}

void SimJob::Shed() {
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<FieldValue>().swap(m_calls);
    m_answer.reset();
    m_syncReply.reset();
    m_syncPending = false;
}

void SimJob::MakeReader(std::string cacheName, std::shared_ptr<const AnswerData> answer) {
    m_readerOf = std::move(cacheName);
    // A null answer makes a reader of function 0 that has no rows.
    m_funcNo = answer ? answer->funcNo : 0;
    ApplyAnswer(std::move(answer));
}

int SimJob::HasError() {
    if (!Live("IKxJob::HasError")) {
        return 0;
    }
    return m_answer ? m_answer->answer.errorKind : 0;
}

int SimJob::GetErrorCode() {
    if (!Live("IKxJob::GetErrorCode")) {
        return 0;
    }
    return m_answer ? m_answer->answer.errorCode : 0;
}

LPCSTR SimJob::GetErrorText() {
    if (!Live("IKxJob::GetErrorText") || !m_answer) {
        return "";
    }
    // The text belongs to the answer, so the pointer is good only while some holder keeps that
    // answer.
    return m_answer->answer.errorText.c_str();
}

IKxUser* SimJob::GetUser() {
    if (!Live("IKxJob::GetUser")) {
        return nullptr;
    }
    return m_user;
}

int SimJob::GetRowCount() {
    if (!Live("IKxJob::GetRowCount") || !m_answer) {
        return 0;
    }
    return static_cast<int>(m_answer->answer.rows.size());
}

BOOL SimJob::FirstRow() {
    if (!Live("IKxJob::FirstRow")) {
        return FALSE;
    }
    // The cursor is put before row 0, not on it: NextRow must be called before GetField finds a
    // row.
    m_cursor = -1;
    return m_answer && !m_answer->answer.rows.empty();
}

BOOL SimJob::NextRow() {
    if (!Live("IKxJob::NextRow") || !m_answer) {
        return FALSE;
    }
    int rows = static_cast<int>(m_answer->answer.rows.size());
    // With two rows the cursor goes from -1 to 0, 1 and then 2. It stays at 2, so further calls
    // keep returning FALSE until FirstRow or SeekRow moves it back.
    if (m_cursor + 1 < rows) {
        ++m_cursor;
        return TRUE;
    }
    m_cursor = rows; // past the last row
    return FALSE;
}

BOOL SimJob::SeekRow(int row) {
    if (!Live("IKxJob::SeekRow") || !m_answer) {
        return FALSE;
    }
    // A row out of range leaves the cursor where it was.
    if (row < 0 || row >= static_cast<int>(m_answer->answer.rows.size())) {
        return FALSE;
    }
    m_cursor = row;
    return TRUE;
}

const Row* SimJob::CurrentRow() const {
    if (!m_answer || m_cursor < 0 || m_cursor >= static_cast<int>(m_answer->answer.rows.size())) {
        return nullptr;
    }
    return &m_answer->answer.rows[static_cast<size_t>(m_cursor)];
}

int SimJob::GetField(int fieldId, LPSTR buffer, int size, int) {
    if (!buffer || size <= 0) {
        return 0;
    }
    // The buffer is ended first, so the caller reads an empty text on the failures below too.
    buffer[0] = '\0';
    if (!Live("IKxJob::GetField")) {
        return 0;
    }
    const Row* row = CurrentRow();
    const std::string* value = row ? row->Find(fieldId) : nullptr;
    if (!value) {
        return 0;
    }
    // One byte is kept for the terminator: "HELLO" into a buffer of 4 gives "HEL" and returns 3. A
    // result of 0 can mean a missing field as well as an empty one.
    size_t n = std::min(value->size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value->data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

} // namespace hostsim
