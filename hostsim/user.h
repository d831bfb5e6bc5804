// The host's user: the investor logged in on a client service.
#pragma once

#include "host/ikxclient.h"
#include "hostsim/faults.h"

#include <string>

namespace hostsim {

class SimUser final : public IKxUser, public RefTracked {
public:
    SimUser(FaultLog& faults, int id, std::string userId);

    // IKxUser
    IKxUser* GetRef() override;
    void Release() override;
    int Op39() override;
    LPCSTR GetUserId() override;
    int GetBranchNo() override;
    LPCSTR GetBranchName() override;
    LPCSTR GetCustomerName() override;
    BOOL VerifyPassword(LPCSTR text) override;

    std::string Describe() const override;

    // Test side (GBK texts).
    const std::string& UserId() const { return m_userId; }
    void SetBranch(int number, std::string name) { m_branchNo = number, m_branchName = std::move(name); }
    void SetCustomerName(std::string name) { m_customerName = std::move(name); }
    // The trading password VerifyPassword accepts; it is never written to any record.
    void SetPassword(std::string password) { m_password = std::move(password); }
    void SetOp39(int seconds) { m_op39 = seconds; }
    // How often VerifyPassword was asked, and how often it said yes.
    int VerifyCalls() const { return m_verifyCalls; }
    int VerifyAccepted() const { return m_verifyAccepted; }
    int Op39Calls() const { return m_op39Calls; }

private:
    std::string m_userId;
    int m_branchNo = 0;
    std::string m_branchName;
    std::string m_customerName;
    std::string m_password;
    int m_op39 = 0;
    int m_verifyCalls = 0;
    int m_verifyAccepted = 0;
    int m_op39Calls = 0;
};

} // namespace hostsim
