// The query-only guard every order screen runs first: while the host is in query-only mode
// (g_QueryOnlyMode) the order is refused with 10374 "查询模式下不能进行交易!".
#pragma once

#include "win/types.h"

class IKxGUIUtility;

// TRUE when the order must not go on: the box (caption 10001, information, OK only) was shown to
// the owner. FALSE while the mode is off.
BOOL RefuseInQueryOnlyMode(IKxGUIUtility* pGui, HWND hOwner);
