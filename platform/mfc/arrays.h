// The typed arrays: CArray with MFC's names, same growth rule and interface.
#pragma once

#include "mfc/carray.h"
#include "mfc/cstring.h"

class CStringArray : public CArray<CString, const CString&> {
public:
    using CArray<CString, const CString&>::Add;
    INT_PTR Add(LPCSTR newElement) { return CArray<CString, const CString&>::Add(CString(newElement)); }
};

class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CPtrArray : public CArray<void*, void*> {};
