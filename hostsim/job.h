// A request job: the request the module fills and sends, and the answer the
// host puts into it. Readers of a named answer are jobs of their own that
// share the kept answer but have their own row cursor.
#pragma once

#include "host/ikxjob.h"
#include "hostsim/faults.h"
#include "hostsim/request.h"
#include "hostsim/trading_server.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostsim {

class SimUser;
class SimClient;
class SimJob;

// An answer as it sits in a job: the function number the host reports
// (possibly with bits above the low 16) and the server's answer.
struct AnswerData {
    int funcNo = 0;
    Answer answer;
};

// What a job needs of the host it belongs to.
class JobHost {
public:
    virtual FaultLog& Faults() = 0;
    // The job was sent: the host records the request and has the server answer it.
    virtual void OnJobSent(SimJob& job, Request request) = 0;
    virtual const std::vector<FieldDef>* FieldDefsOf(int funcNo) = 0;
    // Lets virtual time pass while a synchronous wait blocks.
    virtual void WaitPasses(int ms) = 0;
    // A synchronous wait read its answer.
    virtual void OnSyncAnswer() = 0;

protected:
    ~JobHost() = default;
};

class SimJob final : public IKxJob, public RefTracked {
public:
    SimJob(JobHost& host, int id, SimUser* user, SimClient* client);

    // IKxJob
    IKxJob* GetRef() override;
    void Release() override;
    void Reset(int reserved) override;
    void SetFuncNo(int funcNo) override;
    void SetField(int fieldId, LPCSTR text, int reserved) override;
    void SetFieldInt(int fieldId, int value) override;
    int GetFuncNo() override;
    int Op22() override;
    BOOL Send(HWND hwnd, UINT message, int tag, int key) override;
    BOOL SendAsync(IJobSink* sink, int tag, int reserved) override;
    int Wait(int ms, int flag) override;
    int HasError() override;
    int GetErrorCode() override;
    LPCSTR GetErrorText() override;
    IKxUser* GetUser() override;
    int GetRowCount() override;
    BOOL FirstRow() override;
    BOOL NextRow() override;
    BOOL SeekRow(int row) override;
    int GetField(int fieldId, LPSTR buffer, int size, int reserved) override;
    BOOL GetFieldDef(int index, DWORD* fieldId, void* reserved1, void* reserved2, void* reserved3,
                     BYTE* flags, void* reserved4) override;

    std::string Describe() const override;

    // Host side.
    int RequestFuncNo() const { return m_funcNo; }
    const std::vector<FieldValue>& Calls() const { return m_calls; }
    // Each field once, at its first place, with its last value.
    std::vector<FieldValue> Fields() const;
    bool Answered() const { return m_answer != nullptr; }
    // The answer now in the job (null before one came).
    std::shared_ptr<const AnswerData> AnswerPtr() const { return m_answer; }
    // The answer as it stands, or the request's function with no rows.
    std::shared_ptr<const AnswerData> Snapshot() const;
    void ApplyAnswer(std::shared_ptr<const AnswerData> answer);
    // A synchronous send keeps the server's reply until Wait.
    void SetSyncReply(std::optional<Reply> reply, int answerFuncNo);
    SimUser* User() const { return m_user; }
    SimClient* Client() const { return m_client; }
    // A reader of a named answer: which name it reads.
    void MakeReader(std::string cacheName, std::shared_ptr<const AnswerData> answer);
    const std::string& ReaderOf() const { return m_readerOf; }
    int SendCount() const { return m_sendCount; }
    // Every holder has let go: the request and the answer are given back (a released job can be
    // neither read nor sent again; only what Describe shows stays).
    void Shed();

private:
    bool Live(const char* op) { return CheckAlive(op); }
    void AddField(int fieldId, std::string text, bool isInt);
    const Row* CurrentRow() const;
    Request MakeRequest() const;

    JobHost& m_host;
    SimUser* m_user;
    SimClient* m_client;
    int m_funcNo = 0;
    std::vector<FieldValue> m_calls;
    std::shared_ptr<const AnswerData> m_answer;
    int m_cursor = -1;
    bool m_syncPending = false;
    std::optional<Reply> m_syncReply;
    int m_syncFuncNo = 0;
    int m_sendCount = 0;
    std::string m_readerOf;
};

} // namespace hostsim
