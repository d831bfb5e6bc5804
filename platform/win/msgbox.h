// The system message box. MessageBoxA shows a modal dialog (class "#32770",
// the caption as its title, the text in a static, the buttons the flags ask
// for, with the IDs they answer) and runs its nested loop. When the loop runs
// out of work it is answered, in this order, by the next scripted answer
// (msgbox::QueueAnswer), by the UI driver (which sees a ModalInfo with
// messageBox set and may press a button with ui::Answer), or else it is left
// unattended: recorded as such, and answered with the box's cancel answer
// (IDCANCEL where there is a Cancel button, IDOK for an OK box, IDNO for a
// yes/no box, IDABORT for abort/retry/ignore). Every box is recorded with its
// owner, text, caption, flags and answer.
//
// The owner is disabled while the box is up, and the focus goes to the box
// (the control that had it gets WM_KILLFOCUS) and comes back after.
#pragma once

#include "win/recording_sink.h"
#include "win/types.h"

#include <string>

int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
int MessageBoxExA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType, WORD wLanguageId);
inline int MessageBox(HWND h, LPCSTR t, LPCSTR c, UINT u) {
    return MessageBoxA(h, t, c, u);
}
inline int MessageBoxEx(HWND h, LPCSTR t, LPCSTR c, UINT u, WORD l) {
    return MessageBoxExA(h, t, c, u, l);
}
// Recorded only.
BOOL MessageBeep(UINT uType);

namespace msgbox {

struct Box {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT flags = 0;
    int answer = 0;
    enum Source { Scripted, Driver, Unattended } source = Unattended;
};
// Every box, in the order they closed.
RecordingSink<Box>& Boxes();
// The next boxes' answers, oldest first (IDOK, IDYES ...).
void QueueAnswer(int answer);
size_t QueuedAnswers();
void ClearAnswers();
// The MessageBeep calls, their types in order.
RecordingSink<UINT>& Beeps();

} // namespace msgbox
