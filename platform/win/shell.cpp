/*
 * Copies the arguments of a shell call into a record, stores it in a state shared by the whole
 * process, and lets an optional callback choose the return value.
 */
#include "win/shell.h"

#include <utility>

namespace shellsink {
namespace {

struct State {
    RecordingSink<Call> calls;
    Answer answer;
};

State& S() {
    static State s;
    return s;
}

} // namespace

RecordingSink<Call>& Calls() {
    return S().calls;
}
void Clear() {
    S().calls.Clear();
}
void SetAnswer(Answer answer) {
    S().answer = std::move(answer);
}

} // namespace shellsink

HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                        INT nShowCmd) {
    shellsink::Call c;
    c.hwnd = hwnd;
    c.hasVerb = lpOperation != nullptr;
    c.verb = lpOperation ? lpOperation : "";
    c.file = lpFile ? lpFile : "";
    c.hasParameters = lpParameters != nullptr;
    c.parameters = lpParameters ? lpParameters : "";
    c.hasDirectory = lpDirectory != nullptr;
    c.directory = lpDirectory ? lpDirectory : "";
    c.show = nShowCmd;
    auto& s = shellsink::S();
    s.calls.Record(c);
    // Runs after Record, so the call is in the sink whatever the answer does. The function object
    // tests false while no answer is set.
    const INT_PTR result = s.answer ? s.answer(c) : 42;
    return reinterpret_cast<HINSTANCE>(result);
}
