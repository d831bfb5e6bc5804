// CFile and CStdioFile over the file system, with Windows-style paths (the
// file layer maps them). CFile is always binary; CStdioFile reads and writes
// text mode by default (CR LF on disk is LF in memory) and binary with
// typeBinary. Sharing modes are accepted and have no effect: nothing else
// locks files here.
//
// As in the class library, the constructor that opens a file and the
// operations on an open file throw a CFileException* on failure; Open
// reports failure by returning FALSE (and filling the exception given).
#pragma once

#include "mfc/cexception.h"
#include "mfc/cstring.h"
#include "win/types.h"

#include <cstdio>

#ifndef INVALID_HANDLE_VALUE
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#endif

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    static const HANDLE hFileNull;

    CFile();
    // Opens the file; throws a CFileException* when it cannot.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual void Flush();
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();

    // The path as given to Open, its last component, and that without extension.
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;

    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void Remove(LPCTSTR lpszFileName);

    HANDLE m_hFile;

protected:
    bool IsOpen() const { return m_stream != nullptr; }
    [[noreturn]] void ThrowError(int err) const;

    FILE* m_stream;
    bool m_text;
    CString m_strFileName;
};

class CStdioFile : public CFile {
public:
    CStdioFile();
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;

    // Reads a line without its line break; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    // Reads at most nMax - 1 bytes of a line, keeping its "\n"; null at the end.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    virtual void WriteString(LPCTSTR lpsz);

    FILE* m_pStream;

private:
    int GetChar();
};
