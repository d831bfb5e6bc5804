// The profile store's two readers on any input: whatever the quick reader takes,
// the full reader (pugixml and the checks around it) must take as well and give
// the same store (nodes, names, values, root name, saved file); whatever it
// leaves, the store must stay as it was.
#include "hostsim/profile_store.h"
#include "tests/fixture/xml_tree_dump.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Whole(hostsim::ProfileStore& store) {
    std::string saved;
    hostsim::ProfileResult r = store.SaveUtf8(&saved);
    return DumpTree(store) + "root=" + store.GetRootName() + " nodes=" + std::to_string(store.NodeCount()) +
           " attribs=" + std::to_string(store.AttribCount()) + " links=" + store.CheckLinks() + "\nsave " +
           std::to_string(r.code) + ":" + (r.ok() ? saved : r.message);
}

void Fail(const char* what, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "%s\n--- quick:\n%s\n--- full:\n%s\n", what, a.c_str(), b.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hostsim::ProfileStore quick("START");
    quick.SetValue("Old", "k", "v");
    const std::string before = Whole(quick);
    if (!quick.LoadWellFormedQuick(text)) {
        if (Whole(quick) != before)
            Fail("the quick reader changed the store without taking the text", Whole(quick), before);
        return 0;
    }
    hostsim::ProfileStore full("START");
    full.SetValue("Old", "k", "v");
    hostsim::ProfileResult r = full.LoadUtf8Checked(text);
    if (!r.ok())
        Fail("the quick reader took a text the full one refuses", Whole(quick), r.message);
    const std::string a = Whole(quick), b = Whole(full);
    if (a != b)
        Fail("the readers disagree", a, b);
    return 0;
}
