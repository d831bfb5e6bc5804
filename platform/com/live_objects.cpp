/*
 * Keeps one unlocked counter that LiveObject raises on construction and lowers on destruction.
 */
#include "com/live_objects.h"

namespace {
size_t g_liveObjects = 0;
}

namespace comprobe {

size_t LiveObjects() {
    return g_liveObjects;
}

LiveObject::LiveObject() {
    ++g_liveObjects;
}
// Copies are destroyed separately, so they count too.
LiveObject::LiveObject(const LiveObject&) {
    ++g_liveObjects;
}
LiveObject::~LiveObject() {
    --g_liveObjects;
}

} // namespace comprobe
