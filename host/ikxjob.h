// IKxJob: one request to the trading server and, once answered, its answer;
// IJobSink: the callback that receives answers sent with IKxJob::SendAsync.
#pragma once

#include "win/types.h"

class IJobSink;
class IKxUser;

// What IKxJob::Wait answers when the answer did not come in time.
#define JOB_WAIT_TIMEOUT 258

class IKxJob {
public:
    virtual IKxJob* GetRef() = 0;
    virtual void Release() = 0;
    // Clears the function number, the fields and any answer.
    virtual void Reset(int reserved) = 0;
    virtual void SetFuncNo(int funcNo) = 0;
    // A field set again keeps the later value.
    virtual void SetField(int fieldId, LPCSTR text, int reserved) = 0;
    virtual void SetFieldInt(int fieldId, int value) = 0;
    // The function number; in an answer only the low 16 bits name the function.
    virtual int GetFuncNo() = 0;
    // The number of request fields in the host's definition of the function.
    virtual int Op22() = 0;
    // Sends the request. With a window, the host later posts message to it
    // with wParam = key and lParam = tag. With (0, 0, 0, 0) no notice follows:
    // Wait, or nothing.
    virtual BOOL Send(HWND hwnd, UINT message, int tag, int key) = 0;
    // Sends the request; the answer comes as sink->OnJobAnswer(0, tag, job).
    virtual BOOL SendAsync(IJobSink* sink, int tag, int reserved) = 0;
    // 0 when the answer arrived within ms milliseconds, else JOB_WAIT_TIMEOUT.
    virtual int Wait(int ms, int flag) = 0;
    // 0 when the server accepted the request, else the error kind.
    virtual int HasError() = 0;
    virtual int GetErrorCode() = 0;
    virtual LPCSTR GetErrorText() = 0;
    // The user the request ran under, borrowed.
    virtual IKxUser* GetUser() = 0;
    virtual int GetRowCount() = 0;
    // Puts the row cursor before the first row.
    virtual BOOL FirstRow() = 0;
    // Moves to the next row; non-zero while there is one.
    virtual BOOL NextRow() = 0;
    // Moves to a row (from 0); non-zero when it exists.
    virtual BOOL SeekRow(int row) = 0;
    // Copies the field's text of the current row, cut to size - 1 bytes and
    // terminated; a missing field gives "". Answers the bytes copied.
    virtual int GetField(int fieldId, LPSTR buffer, int size, int reserved) = 0;
    // The index-th field of the function's definition: its ID (low 16 bits)
    // and its flag byte (1 = hidden). Zero when there is no such field.
    virtual BOOL GetFieldDef(int index, DWORD* fieldId, void* reserved1, void* reserved2, void* reserved3,
                             BYTE* flags, void* reserved4) = 0;

protected:
    ~IKxJob() = default;
};

class IJobSink {
public:
    // The job is borrowed for the call.
    virtual void OnJobAnswer(LPARAM unused, int tag, IKxJob* job) = 0;

protected:
    ~IJobSink() = default;
};
