// The host alone with one host list and no module: the reference of a screen that asks the server
// for a list and hands the answer to its list. RoundTrip is the host's own share of that work (the
// request sent and answered with every row, the answer handed to the list, the rows it shows), so
// that a screen measured against it shows what the module adds.
#pragma once

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"

#include "win/message_queue.h"
#include "win/window.h"

#include <vector>

namespace orvbench {

class BareList {
public:
    // The server answers func with the rows (and shows the columns given, when any).
    BareList(int nFuncNo, std::vector<hostsim::Row> rows, std::vector<int> columns = {})
        : m_nFuncNo(nFuncNo) {
        if (!columns.empty()) {
            m_host.Server().DefineColumns(nFuncNo, std::move(columns));
        }
        m_host.Server().On(nFuncNo, hostsim::RowsReply(std::move(rows)));
        m_parent =
            CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
        RECT rc{0, 0, 800, 600};
        m_control = m_host.CreateControl("AddinTList", m_parent, &rc, kListId, WS_CHILD | WS_VISIBLE, "");
    }
    ~BareList() {
        if (m_job) {
            m_job->Release();
        }
        m_host.Shutdown();
    }
    BareList(const BareList&) = delete;
    BareList& operator=(const BareList&) = delete;

    // The request sent and answered, the answer handed to the list (kept in Job() until the next
    // round trip); the rows the list shows.
    size_t RoundTrip() {
        IKxClient* client = m_host.GetClient();
        IKxJob* job = client ? client->CreateJob(0, 0) : nullptr;
        if (client) {
            client->Release();
        }
        if (!job) {
            return 0;
        }
        job->Reset(0);
        job->SetFuncNo(m_nFuncNo);
        job->Send(nullptr, 0, 0, 0);
        job->Wait(10000, 0);
        SendMessageA(List(), TLM_SETJOB, reinterpret_cast<WPARAM>(job), 0);
        if (m_job) {
            m_job->Release();
        }
        m_job = job;
        hostsim::ListControl* list = m_host.ListOf(List());
        return list ? list->ShownRows().size() : 0;
    }

    HWND List() { return m_control->GetHwnd(); }
    IKxJob* Job() { return m_job; }
    hostsim::SimHost& Host() { return m_host; }

private:
    static constexpr int kListId = 100;
    hostsim::SimHost m_host;
    int m_nFuncNo;
    HWND m_parent = nullptr;
    IControl* m_control = nullptr;
    IKxJob* m_job = nullptr;
};

} // namespace orvbench
