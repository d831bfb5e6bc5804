// Drives sequences of tree operations, read from the input, on the module's XML
// tree and on a document over the simulated host's profile store at once; the
// two trees must stay the same after every operation. Inputs whose first byte is
// odd first load the rest of a line as an XML file into the store (and the same
// content into the tree through the operations), which exercises the loader.
// At the end the store is saved; a store that saves must load again.
#include "hostsim/profile_store.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/xml_document.h"
#include "tests/fixture/xml_tree_dump.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every choice of the run is drawn from this cursor, so the same bytes replay the same operations.
// It keeps a pointer to the data without copying it, so the data must outlive it.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    // Past the end it answers 0 instead of failing, so a step that starts on the last byte still
    // gets a full set of arguments.
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // The result lies in 0 to n - 1, and n must not be 0 because it is the divisor.
    int Small(int n) { return Byte() % n; }
    // The first byte gives the length modulo max + 1: with max 24, a byte of 30 asks for 5
    // characters. One byte cannot ask for more than 255, even with max 300, and the text is
    // shorter when the input runs out.
    std::string Text(size_t max) {
        size_t len = Byte() % (max + 1);
        std::string out;
        while (len-- && m_pos < m_size)
            out += static_cast<char>(m_data[m_pos++]);
        return out;
    }
    std::string Line() {
        std::string out;
        while (m_pos < m_size && m_data[m_pos] != '\n')
            out += static_cast<char>(m_data[m_pos++]);
        // The newline is consumed but not returned, so the next read starts after it.
        if (m_pos < m_size)
            ++m_pos;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Names that often collide, so lookups and removals find something; they include a pair differing
// only in case, an empty name, one with a space and one of non-ASCII bytes. The picker below draws
// an index with Small(8), so the count and that number must change together.
const char* kNames[] = {"a", "A", "ROOT", "Value", "", "x y", "\xD6\xD0", "10086_Flag"};

void Check(bool ok, const char* what) {
    // Aborting makes the fuzzer keep the input as a crash.
    if (!ok) {
        fprintf(stderr, "mismatch: %s\n", what);
        abort();
    }
}

// Copies the store's tree into the module's tree through the tree operations.
void Mirror(hostsim::ProfileStore& store, CXmlDocument& doc) {
    doc.RemoveNode(XML_ALL_NODES);
    std::vector<std::pair<XMLNODE*, XMLNODE*>> stack; // (store node, doc parent)
    std::vector<XMLNODE*> top;
    for (XMLNODE* n = store.GetFirstChild(nullptr); n; n = store.GetNextSibling(n))
        top.push_back(n);
    XMLNODE* prevTop = nullptr;
    for (XMLNODE* n : top) {
        int type = store.GetNodeType(n);
        // The top level is rebuilt with InsertChild of leaves, then given its types.
        XMLNODE* made = doc.InsertChild(nullptr, prevTop, store.GetNodeName(n), 1 << 30, XML_NODE_LEAF);
        doc.SetNodeType(made, type);
        prevTop = made;
        stack.push_back({n, made});
    }
    while (!stack.empty()) {
        // All children of a node are inserted before any of them is expanded, so taking the last
        // pair first does not disturb sibling order.
        auto [src, dst] = stack.back();
        stack.pop_back();
        XMLATTRIB* prev = nullptr;
        for (XMLATTRIB* a = store.GetFirstAttrib(src); a; a = store.GetNextAttrib(a)) {
            // Passing the attribute made just before keeps the store's attribute order.
            prev = doc.InsertAttrib(dst, prev);
            doc.SetAttrib(prev, store.GetAttribName(a), store.GetAttribValue(a));
        }
        XMLNODE* prevKid = nullptr;
        for (XMLNODE* c = store.GetFirstChild(src); c; c = store.GetNextSibling(c)) {
            prevKid = doc.InsertChild(dst, prevKid, store.GetNodeName(c), 1 << 30, store.GetNodeType(c));
            stack.push_back({c, prevKid});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    CXmlDocument doc;
    hostsim::ProfileStore store;
    CHostProfileDoc host(&store);
    // Index 0 is the module's tree and 1 the one over the store; nodes and r below use the same
    // index.
    CXmlDocument* trees[2] = {&doc, &host};

    if (in.Byte() & 1) {
        std::string xml = in.Line();
        if (store.LoadUtf8(xml).ok()) {
            Mirror(store, doc);
            // Both take the loaded root name as theirs.
            std::string rootName = store.GetRootName();
            doc.AddChild(nullptr, rootName.c_str(), XML_NODE_ELEMENT, 0);
            host.AddChild(nullptr, rootName.c_str(), XML_NODE_ELEMENT, 0);
            Check(DumpTree(doc) == DumpTree(host), "after load");
        }
    }

    int steps = 0;
    // The cap of 400 steps bounds the time spent on a long input.
    while (in.More() && steps++ < 400) {
        // Listed afresh at every step, because the previous operation may have removed nodes and
        // left old pointers dangling.
        std::vector<XMLNODE*> nodes[2] = {NodesInOrder(doc), NodesInOrder(host)};
        Check(nodes[0].size() == nodes[1].size(), "node counts");
        // Handles differ between the trees, so a node is chosen by position: 0 gives null, and
        // with 3 nodes a pick of 5 gives index 1 in both.
        auto node = [&](int t, int pick) -> XMLNODE* {
            if (pick == 0 || nodes[t].empty())
                return nullptr;
            return nodes[t][static_cast<size_t>(pick - 1) % nodes[t].size()];
        };
        // All arguments are read before the loop over the trees, whether or not the operation uses
        // them, so both trees get identical ones.
        int pick = in.Byte();
        int pick2 = in.Byte();
        int op = in.Small(16);
        std::string name = in.Small(4) == 0 ? in.Text(300) : kNames[in.Small(8)];
        std::string value = in.Text(24);
        // Runs from -1 to 7.
        int type = in.Small(9) - 1;
        DWORD flags = in.Byte();
        // The cast makes the value signed, so negative lengths are tried too: two bytes of 0xFF
        // give -1.
        int len = static_cast<int16_t>(in.Byte() | (in.Byte() << 8));
        bool nullName = in.Small(8) == 0;
        const char* pname = nullName ? nullptr : name.c_str();
        long r[2];
        for (int t = 0; t < 2; ++t) {
            CXmlDocument& d = *trees[t];
            XMLNODE* n = node(t, pick);
            XMLNODE* m = node(t, pick2);
            // The low two bits of pick2 say how many attributes to step over; a becomes null when
            // the node has too few.
            XMLATTRIB* a = d.GetFirstAttrib(n);
            for (int k = 0; k < (pick2 & 3) && a; ++k)
                a = d.GetNextAttrib(a);
            XMLNODE* res = nullptr;
            long v = 0;
            switch (op) {
            case 0:
                res = d.AddChild(n, pname, type, flags);
                break;
            case 1:
                res = d.InsertChild(n, m, pname, len, type);
                break;
            case 2:
                res = d.CreatePath(pname, type, flags);
                break;
            case 3:
                res = d.FindPath(pname);
                break;
            case 4:
                v = d.RemoveChildren(n, pname);
                break;
            case 5:
                v = d.RemoveChildrenWithAttrib(n, nullName ? nullptr : "k", pname, value.c_str());
                break;
            case 6:
                v = d.RemoveNode(pick == 255 ? XML_ALL_NODES : n);
                break;
            case 7:
                v = d.SetNodeText(n, pname);
                break;
            case 8:
                v = d.SetNodeType(n, type);
                break;
            case 9:
                v = d.SetAttribute(n, pname, value.c_str());
                break;
            case 10:
                // Pointers cannot be equal across the trees, so only whether one came back is
                // compared.
                v = d.AddAttrib(n, pname) != nullptr;
                break;
            case 11:
                v = d.InsertAttrib(n, (pick2 & 4) ? a : nullptr) != nullptr;
                break;
            case 12:
                v = d.SetAttrib(a, pname, (pick2 & 8) ? nullptr : value.c_str());
                break;
            case 13:
                v = d.RemoveAttribute(n, pname);
                break;
            case 14:
                v = d.RemoveAllAttribs(n);
                break;
            // Small(16) leaves only 15 for this branch.
            default:
                res = d.FindChild(n, pname);
                break;
            }
            // A returned node is compared by its place in the tree after the operation, since it
            // may be newly made: index 4 becomes 1004. Null leaves v at 0, which the base of 1000
            // keeps apart from the first node.
            if (res) {
                std::vector<XMLNODE*> after = NodesInOrder(d);
                v = 1000;
                for (size_t i = 0; i < after.size(); ++i)
                    if (after[i] == res)
                        v = 1000 + static_cast<long>(i);
            }
            r[t] = v;
        }
        Check(r[0] == r[1], "results");
        Check(DumpTree(doc) == DumpTree(host), "trees");
        Check(store.CheckLinks().empty(), "store links");
        Check(store.StaleHandleCount() == 0, "stale handles");
    }

    std::string saved;
    // A refused save is not a failure; only a text the store did write must load again.
    if (store.SaveUtf8(&saved).ok()) {
        hostsim::ProfileStore again;
        Check(again.LoadUtf8(saved).ok(), "a saved store loads again");
    }
    return 0;
}
