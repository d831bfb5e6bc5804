// Small helpers of the hostsim tests: sending requests as a screen does, and a
// screen that reads its answers.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/test_addin.h"

#include <string>
#include <vector>

namespace orvtest {

// Fills and sends a job as the module does; the job and the client are
// released right after, as the module's holders do.
inline void SendRequest(IAddinPort& port, HWND window, int func, const std::vector<FieldValue>& fields,
                        int tag, int key = 0) {
    IKxClient* client = port.GetClient();
    ASSERT_NE(client, nullptr);
    IKxJob* job = client->CreateJob(0, 0);
    ASSERT_NE(job, nullptr);
    job->Reset(0);
    job->SetFuncNo(func);
    for (const FieldValue& f : fields) {
        if (f.isInt) {
            job->SetFieldInt(f.id, std::stoi(f.text));
        } else {
            job->SetField(f.id, f.text.c_str(), 0);
        }
    }
    job->Send(window, window ? WM_JOB_ANSWER : 0, tag, key);
    job->Release();
    client->Release();
}

// The value of a field of the current row.
inline std::string FieldOf(IKxJob* job, int id, int size = 256) {
    std::vector<char> buffer(static_cast<size_t>(size), 'x');
    job->GetField(id, buffer.data(), size, 0);
    return std::string(buffer.data());
}

// One field of every row, read with FirstRow and NextRow.
inline std::vector<std::string> Column(IKxJob* job, int id) {
    std::vector<std::string> values;
    job->FirstRow();
    while (job->NextRow()) {
        values.push_back(FieldOf(job, id));
    }
    return values;
}

// What a screen saw of the answers it got.
struct SeenAnswer {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool gotJob = false;
    int funcNo = 0;
    int errorKind = 0;
    std::vector<std::string> values; // field `field` of every row
};

// A fixture with a test add-in whose entry "t.screen" opens a screen that
// reads every WM_JOB_ANSWER as the module's screens do.
class SimScreenTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TestEntry& e = addin.AddView("t.screen");
        e.SetScreenHandler([this](TestFeature&, UINT msg, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            if (msg != WM_JOB_ANSWER) {
                return std::nullopt;
            }
            SeenAnswer seen;
            seen.wParam = w;
            seen.lParam = l;
            IKxJob* job = Host().GetAnswerJob(w);
            if (job) {
                seen.gotJob = true;
                seen.funcNo = job->GetFuncNo();
                seen.errorKind = job->HasError();
                seen.values = Column(job, field);
            }
            answers.push_back(seen);
            if (onAnswer) {
                onAnswer(w, l);
            }
            if (job) {
                job->Release();
            }
            return 0;
        });
        UseAddin(&addin);
        screen = Open("t.screen");
        ASSERT_NE(screen, nullptr);
    }
    HWND ScreenWnd() { return screen->GetHwnd(); }

    TestAddin addin;
    IFeature* screen = nullptr;
    int field = 417;
    std::vector<SeenAnswer> answers;
    std::function<void(WPARAM, LPARAM)> onAnswer;
};

} // namespace orvtest
