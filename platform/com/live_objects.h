// Counts the live COM objects of the stand-in, so that tests can see that
// every reference was given back. Objects hold one LiveObject member.
#pragma once

#include <cstddef>

namespace comprobe {

// Objects of the stand-in (streams, browsers, documents, connection points)
// created and not yet deleted.
size_t LiveObjects();

class LiveObject {
public:
    LiveObject();
    LiveObject(const LiveObject&);
    ~LiveObject();
    LiveObject& operator=(const LiveObject&) = default;
};

} // namespace comprobe
