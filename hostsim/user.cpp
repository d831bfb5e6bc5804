/*
 * Gives the module a reference-counted user with its identity and a password check. Each interface
 * method passes its own name to the tracking in RefTracked before it answers. The texts returned
 * point into the object's own strings, so they last only while the user exists and that string is
 * unchanged.
 */
#include "hostsim/user.h"

#include "hostsim/utf8_gbk.h"

namespace hostsim {

SimUser::SimUser(FaultLog& faults, int id, std::string userId)
    : RefTracked(faults, "user", id), m_userId(std::move(userId)) {}

std::string SimUser::Describe() const {
    return RefTracked::Describe() + " (" + GbkForDisplay(m_userId) + ")";
}

IKxUser* SimUser::GetRef() {
    CheckAlive("IKxUser::GetRef");
    ModuleAddRef();
    return this;
}

void SimUser::Release() {
    ModuleRelease("IKxUser::Release");
}

int SimUser::Op39() {
    CheckAlive("IKxUser::Op39");
    ++m_op39Calls;
    return m_op39;
}

LPCSTR SimUser::GetUserId() {
    CheckAlive("IKxUser::GetUserId");
    return m_userId.c_str();
}

int SimUser::GetBranchNo() {
    CheckAlive("IKxUser::GetBranchNo");
    return m_branchNo;
}

LPCSTR SimUser::GetBranchName() {
    CheckAlive("IKxUser::GetBranchName");
    return m_branchName.c_str();
}

LPCSTR SimUser::GetCustomerName() {
    CheckAlive("IKxUser::GetCustomerName");
    return m_customerName.c_str();
}

BOOL SimUser::VerifyPassword(LPCSTR text) {
    CheckAlive("IKxUser::VerifyPassword");
    ++m_verifyCalls;
    // A null text is refused, and so is any text while no password is set, an empty one included.
    bool ok = text && !m_password.empty() && m_password == text;
    if (ok) {
        ++m_verifyAccepted;
    }
    return ok ? TRUE : FALSE;
}

} // namespace hostsim
