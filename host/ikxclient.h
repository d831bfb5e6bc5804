// IKxClient and IKxUser: the host's client service (one logged-in account) and
// its user.
#pragma once

#include "win/types.h"

class IKxJob;
class IKxUser;
class IXMLProfile;

class IKxClient {
public:
    virtual IKxClient* GetRef() = 0;
    virtual void Release() = 0;
    // The client's user, borrowed: take a reference with IKxUser::GetRef to keep it.
    virtual IKxUser* GetUser() = 0;
    // A new empty request job, a reference the caller releases; null when none can be made.
    virtual IKxJob* CreateJob(int a, int b) = 0;
    virtual int Op8(int value) = 0;
    // The client profile, borrowed.
    virtual IXMLProfile* GetProfile() = 0;
    virtual LPCSTR GetCapitalAccount() = 0;

protected:
    ~IKxClient() = default;
};

class IKxUser {
public:
    virtual IKxUser* GetRef() = 0;
    virtual void Release() = 0;
    // Seconds the host adds to the local time of day (signed).
    virtual int Op39() = 0;
    virtual LPCSTR GetUserId() = 0;
    virtual int GetBranchNo() = 0;
    virtual LPCSTR GetBranchName() = 0;
    virtual LPCSTR GetCustomerName() = 0;
    // Non-zero when text is the user's trading password.
    virtual BOOL VerifyPassword(LPCSTR text) = 0;

protected:
    ~IKxUser() = default;
};
