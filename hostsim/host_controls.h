// The host-drawn controls: "ButtonEx", "Label", "CheckBoxEx", "SafeEdit" and
// the list "AddinTList", each a child window of its own class with the
// control object and settings object the module talks to. Their state (text,
// colour, link, check mark, the secret text of a "SafeEdit") stays readable
// for tests; the secret text never goes into a record or a message.
#pragma once

#include "host/icontrol.h"

#include <map>
#include <memory>
#include <string>

namespace hostsim {

class SimHost;
class ListControl;

enum class ControlKind { Button, Label, CheckBox, SafeEdit, List };

class HostControl final : public IControl, public IControlSettings {
public:
    // The class names the host knows; false for any other.
    static bool KindOf(const std::string& className, ControlKind* kind);
    // Registers the window classes (once per process).
    static void RegisterClasses();

    HostControl(SimHost& host, ControlKind kind, std::string className, int serial);
    ~HostControl();
    // Creates the window; false when the window manager refuses.
    bool Create(HWND parent, const RECT& rect, UINT id, DWORD style, LPCSTR text);

    // IControl
    IControlSettings* Init(LPARAM param) override;
    HWND GetHwnd() override { return m_hwnd; }
    // IControlSettings
    void SetText(LPCSTR text) override;
    void SetTextColor(COLORREF color) override;
    void Op3(int value) override;
    void Op7(int value) override;
    void EnableLink(BOOL enable) override;
    void SetLinkText(int index, LPCSTR text) override;
    int GetText(LPSTR buffer, int size) override;

    // State, for tests.
    ControlKind Kind() const { return m_kind; }
    const std::string& ClassName() const { return m_className; }
    int Id() const { return m_id; }
    HWND Hwnd() const { return m_hwnd; }
    HWND Parent() const { return m_parent; }
    // The window is gone (destroyed with its parent or by DestroyControl).
    bool WindowGone() const { return m_windowGone; }
    // DestroyControl was called for it.
    bool DestroyedByPort() const { return m_destroyedByPort; }
    void MarkDestroyedByPort() { m_destroyedByPort = true; }
    // The text shown (a "SafeEdit" shows nothing).
    std::string Text() const;
    COLORREF TextColor() const { return m_color; }
    bool TextColorSet() const { return m_colorSet; }
    bool LinkEnabled() const { return m_link; }
    // The link text set with that index ("" when none).
    std::string LinkText(int index) const;
    const std::map<int, std::string>& LinkTexts() const { return m_linkTexts; }
    int Op3Value() const { return m_op3; }
    int Op7Value() const { return m_op7; }
    LPARAM InitParam() const { return m_initParam; }
    int InitCalls() const { return m_initCalls; }
    bool Checked() const { return m_checked; }
    // The secret text of a "SafeEdit" (tests only; never recorded).
    const std::string& Secret() const { return m_secret; }
    ListControl* List() const { return m_list.get(); }
    // One line for messages; a secret shows as stars.
    std::string Describe() const;

    // What the investor does.
    // A click: a button notifies its parent, a check box toggles and notifies,
    // a label notifies (and opens its link when it is one). False when the
    // control is disabled or gone.
    bool Click();
    // Types into a "SafeEdit" (replacing its text); the parent gets EN_CHANGE.
    bool TypeSecret(const std::string& text);
    void SetChecked(bool checked) { m_checked = checked; }

    // The window is going away (the window manager tells the host).
    void OnWindowGone();

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Notify(WORD code);

    SimHost& m_host;
    ControlKind m_kind;
    std::string m_className;
    int m_serial;
    HWND m_hwnd = nullptr;
    HWND m_parent = nullptr;
    int m_id = 0;
    bool m_windowGone = false;
    bool m_destroyedByPort = false;
    COLORREF m_color = 0;
    bool m_colorSet = false;
    bool m_link = false;
    std::map<int, std::string> m_linkTexts;
    int m_op3 = 0;
    int m_op7 = 0;
    LPARAM m_initParam = 0;
    int m_initCalls = 0;
    bool m_checked = false;
    bool m_pressed = false;
    bool m_replaceNext = false;
    std::string m_secret;
    std::unique_ptr<ListControl> m_list;
};

} // namespace hostsim
