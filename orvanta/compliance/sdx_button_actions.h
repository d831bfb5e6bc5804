// What a pressed consent button of a suitability answer can ask the module to do, shared by the
// suitability check and the login-time suitability answer: the follow-up request of kind 2 and
// the web address of a kind-3 target.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class IAddinPort;
class IKxGUIUtility;

// Kind 2: one request 198 with the button's token (1284) and check list (1217) and the page
// (362), waited for. No answer in time: "198报错" (caption 10123, information icon, hOwner); a
// server error: nothing; else the answer's text (field 149, up to 1023 bytes), when it has one.
// Without a client service or a job nothing is sent.
void SdxSendFollowUp(IKxGUIUtility* pGui, IAddinPort* pPort, const CString& strToken,
                     const CString& strCheckList, LPCSTR pszPageId, HWND hOwner);

// TRUE when a kind-3 target is an address: it begins with '@'.
BOOL SdxTargetIsAddress(const CString& strTarget);
// The address of such a target, '@address@' (the second '@'-separated part, up to 4095 bytes),
// opened through the address helper when it is a web address; anything else there (a local
// file, a network path, another scheme) is refused with a trace line.
void SdxOpenTargetAddress(IAddinPort* pPort, const CString& strTarget);
