// `show`: a screen or dialog as text a person can work with. The first line
// names the window; then every visible control (every control with --all) in
// tab order with its ID, kind, text and state; combo and list boxes with their
// items, and the host list with its rows and their field values.
#pragma once

#include "win/types.h"

#include <string>
#include <vector>

namespace hostsim {

class SimHost;

// The short kind word of a control: the standard kinds (edit, button,
// checkbox, combo ...) and the host's own (host-button, host-label,
// host-checkbox, safe-edit, host-list).
std::string KindOfControl(SimHost& host, HWND control);

// A field whose text is secret: the host's secret edit, or an edit with ES_PASSWORD.
bool IsSecretField(SimHost& host, HWND control);

// The text a control shows, GBK (a secret text or a password edit as stars).
std::string TextOfControl(SimHost& host, HWND control);

// The lines of `show` for a window; `title` heads them (UTF-8).
std::vector<std::string> ShowWindowLines(SimHost& host, HWND window, const std::string& title, bool all);

// The controls of a window in tab order (children first, then what each holds).
std::vector<HWND> ControlsInTabOrder(HWND window);

} // namespace hostsim
