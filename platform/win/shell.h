// ShellExecute: opening a document, program or address never leaves the
// process. Every call goes to a replaceable sink that records it; the default
// sink only records and answers 42 (a value above 32 means success).
#pragma once

#include "win/recording_sink.h"
#include "win/types.h"

#include <functional>
#include <string>

HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                        INT nShowCmd);
inline HINSTANCE ShellExecute(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                              LPCSTR lpDirectory, INT nShowCmd) {
    return ShellExecuteA(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}

namespace shellsink {

// One ShellExecute call; a null text argument is recorded as "" with its flag false.
struct Call {
    HWND hwnd = nullptr;
    std::string verb;
    std::string file;
    std::string parameters;
    std::string directory;
    int show = 0;
    bool hasVerb = false;
    bool hasParameters = false;
    bool hasDirectory = false;
};

// Decides the result of a call after it was recorded (e.g. 2, "file not found").
typedef std::function<INT_PTR(const Call&)> Answer;

// Every call since the start or the last Clear, oldest first.
RecordingSink<Call>& Calls();
void Clear();
// Replaces the answer; an empty function restores the default (42).
void SetAnswer(Answer answer);

} // namespace shellsink
