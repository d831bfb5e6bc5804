// The fixture of the trading helpers: the simulated host with the module's string table, the firm
// variant and configuration keys of each test, named answers put into the host, scripted and held
// answers, the clock and the user's time correction, files of the terminal's directory, and
// answers of many rows for the lookups.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"
#include "fixture/test_addin.h"
#include "fixture/text.h"

#include "host/ikxjob.h"
#include "hostsim/list_control.h"
#include "hostsim/request.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvtest {

class TradingFixture : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- Configuration -----------------------------------------------------------
    // The firm variant and configuration keys go into the client profile; LoadConfig runs the
    // module's loader on it, as the host's configuration load does.
    void Variant(int firmVariant);
    void Key(const std::string& section, const std::string& key, const std::string& gbkValue);
    void LoadConfig();

    // ---- Answers ----------------------------------------------------------------------
    // An answer job of func with these rows, as the server gives it (a reference the test
    // releases). errorKind not 0: a refused answer with that kind.
    IKxJob* MakeAnswer(int func, const std::vector<hostsim::Row>& rows, int errorKind = 0);
    // Puts an accepted answer under a name in the host, as a screen that stored it.
    void PutNamed(const std::string& name, int func, const std::vector<hostsim::Row>& rows);
    // n rows made by fn(row number).
    static std::vector<hostsim::Row> Rows(int n, const std::function<hostsim::Row(int)>& fn);
    // The item texts of a combo box, in order (GBK).
    static std::vector<std::string> ComboItems(HWND combo);

    // A screen of a test add-in that hands every WM_JOB_ANSWER (wParam, lParam and the answer job,
    // borrowed) to fn, as an order screen reads its answers; its window.
    HWND AnswerScreen(std::function<void(WPARAM, LPARAM, IKxJob*)> fn);
    // Sends a request of func as a screen does: to the window with WM_JOB_ANSWER, tag and key.
    void SendTo(HWND window, int func, int tag, int key = 0);

    // ---- The host list of a list screen ------------------------------------------------
    // The list reports rows to the active screen ("r1,r2,"), as for a double click or when asked.
    void ReportRows(const std::string& text, WPARAM wParam);
    // The commands of this message the list listId received since it was made.
    std::vector<hostsim::ListCommand> ListCommandsOf(int listId, UINT message);

    // ---- Clock and user --------------------------------------------------------------
    void Clock(int year, int month, int day, int hour, int minute, int second);
    // The seconds the current user's IKxUser::Op39 adds to the time of day.
    void Op39(int seconds);

    // ---- Files of the terminal's directory ------------------------------------------------
    // The terminal's directory of this test (created empty).
    const std::string& HomeDir() const { return m_home; }
    void HomeFile(const std::string& name, const std::string& bytes);

private:
    std::string m_home;
    std::unique_ptr<TestAddin> m_addin;
    DWORD m_style = 0;
};

} // namespace orvtest
