// The host's GUI utility: message boxes, the extended box and the password
// prompt, answered from a script queue, and the small notifications.
//
// Every box is recorded with its text, caption, flags, owner and button texts.
// A box takes the answer of the next expectation; the expectation checks the
// text (and caption, when given) and says what the investor presses. A box
// without an expectation is answered with its first button and, in strict
// mode, recorded as a fault.
#pragma once

#include "host/ikxguiutility.h"
#include "hostsim/faults.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostsim {

enum class BoxKind { MessageBox, MessageBoxEx, PasswordPrompt };

// What the investor presses.
struct BoxAnswer {
    enum class How { Id, Name, Label, Position };
    How how = How::Position;
    int id = 0; // Id: the result as it is; Position: 1 for the first button
    std::string
        text; // Name: "ok", "cancel", "yes", "no", "abort", "retry", "ignore"; Label: a button text (GBK)

    static BoxAnswer Result(int id) { return BoxAnswer{How::Id, id, {}}; }
    static BoxAnswer Named(std::string name) { return BoxAnswer{How::Name, 0, std::move(name)}; }
    static BoxAnswer Labelled(std::string gbk) { return BoxAnswer{How::Label, 0, std::move(gbk)}; }
    static BoxAnswer Button(int position) { return BoxAnswer{How::Position, position, {}}; }
};

struct BoxExpectation {
    // The box's text: equal to text, or (contains) holding it. GBK. Empty: any.
    std::string text;
    bool contains = false;
    std::optional<std::string> caption;
    std::optional<BoxKind> kind;
    BoxAnswer answer = BoxAnswer::Button(1);
    // Runs while the box is open, before it is answered (a modal loop of the
    // host pumps messages meanwhile).
    std::function<void()> whileOpen;
};

struct BoxRecord {
    BoxKind kind = BoxKind::MessageBox;
    std::string text;
    std::string caption;
    UINT flags = 0;
    HWND owner = nullptr;
    int option = 0;
    bool hasButtons = false;
    std::string buttons;
    // The results the box can give, in button order; empty when the host's
    // type is not one it knows (then any result is taken).
    std::vector<int> offered;
    // Button texts by position (from the buttons argument).
    std::vector<std::string> labels;
    int result = 0;
    bool expected = false;

    // One line for messages, UTF-8.
    std::string Describe() const;
};

class SimGuiUtility final : public IKxGUIUtility {
public:
    explicit SimGuiUtility(FaultLog& faults) : m_faults(faults) {}

    // IKxGUIUtility
    int MessageBox(LPCSTR text, LPCSTR caption, UINT flags, HWND owner, LPCSTR buttons) override;
    int MessageBoxEx(LPCSTR text, LPCSTR caption, UINT flags, HWND owner, int option,
                     LPCSTR buttons) override;
    int PasswordPrompt(int reserved, LPCSTR prompt, LPCSTR title, HWND owner) override;
    int IsQueryOnlyMode() override { return m_queryOnly; }
    void NotifyEditFocus() override { ++m_editFocus; }

    // Test side.
    void Expect(BoxExpectation expectation) { m_expected.push_back(std::move(expectation)); }
    int PendingExpectations() const { return static_cast<int>(m_expected.size()); }
    void ClearExpectations() { m_expected.clear(); }
    const std::vector<BoxRecord>& Boxes() const { return m_boxes; }
    // Empties the record of boxes (a long session that has read it).
    void ForgetBoxes() { std::vector<BoxRecord>().swap(m_boxes); }
    void SetStrict(bool strict) { m_strict = strict; }
    void SetQueryOnlyMode(int mode) { m_queryOnly = mode; }
    int EditFocusNotices() const { return m_editFocus; }
    // Called with every box before it is answered (after whileOpen).
    void SetObserver(std::function<void(const BoxRecord&)> observer) { m_observer = std::move(observer); }
    // Asked for a box no expectation is waiting for, before it counts as
    // unexpected: the answer the investor gives (the box then counts as
    // expected), or nullopt to leave it unexpected. An interactive host asks
    // the person here.
    typedef std::function<std::optional<BoxAnswer>(const BoxRecord&)> Responder;
    void SetResponder(Responder responder) { m_responder = std::move(responder); }

    // The results a box of that kind and flags offers, by button position.
    static std::vector<int> OfferedResults(BoxKind kind, UINT flags, const std::vector<std::string>& labels);

private:
    int Show(BoxRecord box);
    int Resolve(const BoxRecord& box, const BoxAnswer& answer, std::string& problem) const;
    // The result of an expected box: the observer sees it, then the answer is
    // taken (a problem with it is a fault and the first button counts).
    int Answer(const BoxRecord& box, const BoxAnswer& answer, int firstButton);

    FaultLog& m_faults;
    std::deque<BoxExpectation> m_expected;
    std::vector<BoxRecord> m_boxes;
    bool m_strict = true;
    int m_queryOnly = 0;
    int m_editFocus = 0;
    std::function<void(const BoxRecord&)> m_observer;
    Responder m_responder;
};

} // namespace hostsim
