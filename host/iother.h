// Host interfaces that the add-in names in its interface list but never calls.
#pragma once

class IGallery {
protected:
    ~IGallery() = default;
};

class IHelper {
protected:
    ~IHelper() = default;
};

// The communication module ("KxComm").
class IKxComm {
protected:
    ~IKxComm() = default;
};
