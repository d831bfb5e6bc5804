// Whether a window is of a class, for the account screens that treat edits and lists apart.
#pragma once

#include "win/types.h"
#include "win/window.h"

#include <cstring>

inline BOOL IsWindowOfClass(HWND hWnd, const char* pszClass) {
    char szClass[64] = {};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    return std::strcmp(szClass, pszClass) == 0 ? TRUE : FALSE;
}
