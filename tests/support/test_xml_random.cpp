// Long random sequences of tree operations, run at the same time on a simple
// model of the tree, on the module's own tree and on a document over the
// simulated host's store. After every step: the results agree, the three trees
// are the same, the links of both real trees are sound, and the root rules hold.
#include "fixture/xml_tree_dump.h"
#include "hostsim/profile_store.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/xml_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- the model -----------------------------------------------------------------------

// A plain tree: nodes by number, children as vectors, no sharing of anything.
class Model {
public:
    // Also stands for the list of top-level nodes when given as a parent. Real numbers start at 1,
    // so neither constant can collide with a node.
    static const int kNull = -1;
    static const int kAll = -2;

    // The code here treats some types specially: 0 and 3 refuse added children, 3 holds text in
    // its name, 1 turns into 2 when AddChild creates a child or text is set, and 5 and 6 are
    // hidden from name lookups.
    struct Node {
        int parent = kNull;
        std::vector<int> kids;
        std::string name;
        int type = 2;
        std::vector<int> attrs;
    };
    // An attribute without a name is not the same as one named "". InsertAttrib makes unnamed
    // ones, and lookups skip them even when asked for "", although both look alike in the dump.
    struct Attr {
        bool named = false;
        std::string name;
        std::string value;
    };

    // The tree starts with one root element, to match the documents it is compared with.
    Model() { Create(kNull, 0, "ROOT", 2); }

    // References to map entries stay valid while others are added, which SetNodeText relies on
    // when it holds a node and creates its child.
    std::map<int, Node> nodes;
    std::map<int, Attr> attrs;
    std::vector<int> top;
    std::string rootName = "ROOT";

    // Only ASCII letters are folded. "Value" equals "VALUE", but "\xD6\xD0" and "\xF6\xD0" differ
    // although their first bytes are also 32 apart, so multi-byte text is compared exactly.
    static bool Eq(const std::string& a, const std::string& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z')
                x = static_cast<char>(x + 32);
            if (y >= 'A' && y <= 'Z')
                y = static_cast<char>(y + 32);
            if (x != y)
                return false;
        }
        return true;
    }
    static bool Hidden(int t) { return t == 5 || t == 6; }
    // Type 0 and the hidden types may stand at top level beside the root element without being
    // taken for it.
    static bool RootCandidate(int t) { return t != 0 && !Hidden(t); }

    // Returns the live list, so a caller that removes entries while looping must loop over a copy.
    // The number must exist, because the map would otherwise quietly create an empty node.
    std::vector<int>& Kids(int p) { return p == kNull ? top : nodes[p].kids; }
    // The root element is not stored anywhere: it is the first top-level node of a fitting type,
    // so a change of type or order can give the role to another node.
    int RootElement() {
        for (int n : top)
            if (RootCandidate(nodes[n].type))
                return n;
        return kNull;
    }
    // Gives the first match in list order, with hidden nodes skipped. Nodes of types 0 and 3 do
    // match by name.
    int FindNamed(int p, const std::string& name) {
        for (int n : Kids(p))
            if (!Hidden(nodes[n].type) && Eq(nodes[n].name, name))
                return n;
        return kNull;
    }
    // The bare insertion beneath the operations: it applies no root rule and does not look at the
    // parent's type. A position past the end is taken as the end.
    int Create(int parent, size_t pos, const std::string& name, int type) {
        int id = m_next++;
        nodes[id].parent = parent;
        nodes[id].name = name;
        nodes[id].type = type;
        std::vector<int>& kids = Kids(parent);
        kids.insert(kids.begin() + static_cast<long>(std::min(pos, kids.size())), id);
        return id;
    }
    // Drops the subtree and its attributes from the maps but leaves the number in the parent's
    // list. The caller must detach the node first or clear that list itself.
    void Destroy(int id) {
        for (int k : std::vector<int>(nodes[id].kids))
            Destroy(k);
        for (int a : nodes[id].attrs)
            attrs.erase(a);
        nodes.erase(id);
    }
    // Must come before Destroy, since it needs the node's record to find the parent.
    void Detach(int id) {
        std::vector<int>& kids = Kids(nodes[id].parent);
        kids.erase(std::find(kids.begin(), kids.end(), id));
    }
    // Empties the node but keeps its number, name, type and place, so a handle to it remains good.
    void ClearNode(int id) {
        for (int k : std::vector<int>(nodes[id].kids))
            Destroy(k);
        nodes[id].kids.clear();
        for (int a : nodes[id].attrs)
            attrs.erase(a);
        nodes[id].attrs.clear();
    }
    // The new root takes the last name given to a root, not always "ROOT", and goes behind any
    // remaining top-level nodes.
    void EnsureRoot() {
        if (RootElement() == kNull)
            Create(kNull, top.size(), rootName, 2);
    }
    // The remembered name is cut to 255 bytes and always replaced, while the element is renamed
    // only for a difference beyond case. With an element "ROOT", the name "root" changes rootName
    // and leaves the element alone. The result is the root element, or kNull when there is none.
    int RenameRoot(const std::string& name) {
        rootName = name.substr(0, std::min<size_t>(name.size(), 255));
        int r = RootElement();
        if (r != kNull && !Eq(nodes[r].name, rootName))
            nodes[r].name = rootName;
        return r;
    }

    // ---- the operations ----
    int AddChild(int p, std::optional<std::string> name, int type, unsigned flags) {
        if (p != kNull && (nodes[p].type == 0 || nodes[p].type == 3))
            return kNull;
        std::string n = name.value_or("");
        // At top level a name with any type but 0 means the root element. If one exists it is
        // renamed and returned, and neither its type nor its position changes.
        if (p == kNull && type != 0) {
            // Without bit 8 the search below also runs when no root exists, so a top-level node of
            // type 0 with the same name is returned and no second node is made.
            flags &= ~8u;
            int r = RenameRoot(n);
            if (r != kNull) {
                if (flags & 0x10)
                    ClearNode(r);
                return r;
            }
            n = rootName;
        }
        // Unless bit 8 asks for a new node, a child of that name is reused. Bit 0x10 empties the
        // reused node first, and the type passed in is ignored for it.
        if (!(flags & 8)) {
            int f = FindNamed(p, n);
            if (f != kNull) {
                if (flags & 0x10)
                    ClearNode(f);
                return f;
            }
        }
        int id = Create(p, (flags & 4) ? 0 : Kids(p).size(), n, type);
        // This happens only when a child was really created; returning an existing one leaves the
        // parent's type alone.
        if (p != kNull && nodes[p].type == 1)
            nodes[p].type = 2;
        return id;
    }
    // Unlike AddChild this never searches for an equal name below the root, never looks at the
    // parent's type and never changes it.
    int InsertChild(int p, int prev, std::optional<std::string> name, int len, int type) {
        std::string n;
        // A length of zero or less gives the empty name, and one beyond the text takes all of it:
        // "Value" with 3 gives "Val", with 1000 "Value".
        if (name && len > 0)
            n = name->substr(0, std::min<size_t>(static_cast<size_t>(len), name->size()));
        // Hidden types do not count as the root here and are inserted as ordinary top-level nodes,
        // whereas AddChild sends them to the root element. The rename happens before prev is
        // examined, so a bad prev does not prevent it.
        if (p == kNull && RootCandidate(type)) {
            int r = RenameRoot(n);
            if (r != kNull)
                return r;
            n = rootName;
        }
        // A predecessor from another list is refused. A null one means the front, since pos then
        // stays 0.
        if (prev != kNull && nodes[prev].parent != p)
            return kNull;
        size_t pos = 0;
        if (prev != kNull) {
            std::vector<int>& kids = Kids(p);
            pos = static_cast<size_t>(std::find(kids.begin(), kids.end(), prev) - kids.begin()) + 1;
        }
        return Create(p, pos, n, type);
    }
    // Serves both FindPath and CreatePath, which differ only in create; type and flags matter just
    // when a step is missing.
    int Walk(std::optional<std::string> path, bool create, int type, unsigned flags) {
        if (!path)
            return kNull;
        const std::string& s = *path;
        size_t i = 0;
        auto blank = [](char c) { return c == ' ' || c == '\t'; };
        while (i < s.size() && blank(s[i]))
            ++i;
        int cur = kNull;
        // With "//" the walk starts inside the root element and fails if there is none. Otherwise
        // it starts at the top-level list, where the root is itself a step: "//a" and "/ROOT/a"
        // reach the same node while the root is named ROOT.
        if (s.compare(i, 2, "//") == 0) {
            cur = RootElement();
            if (cur == kNull)
                return kNull;
            i += 2;
        }
        bool prevCreated = false;
        for (;;) {
            // A run of slashes and blanks counts as one separator, so "a//b" equals "a/b" and a
            // trailing slash adds nothing.
            while (i < s.size() && (s[i] == '/' || blank(s[i])))
                ++i;
            // With no step left the node reached so far is the answer: "//" alone gives the root
            // element and an empty path gives kNull.
            if (i >= s.size())
                return cur;
            size_t start = i;
            while (i < s.size() && s[i] != '/')
                ++i;
            // Blanks before a slash or the end do not belong to the name, but blanks inside it do.
            size_t end = i;
            while (end > start && blank(s[end - 1]))
                --end;
            std::string step = s.substr(start, end - start);
            int f = FindNamed(cur, step);
            if (f != kNull) {
                cur = f;
                prevCreated = false;
                continue;
            }
            if (!create)
                return kNull;
            // The requested type is meant for the last step. A node made for an earlier step
            // becomes 2 once the path goes on: "//a/b" with type 3 makes a of type 2 and b of type
            // 3.
            if (prevCreated)
                nodes[cur].type = 2;
            // Can refuse only at the first missing step, since from then on each parent is new and
            // has type 2. A failed walk therefore leaves the tree unchanged.
            if (cur != kNull && nodes[cur].type != 2)
                return kNull;
            std::vector<int>& kids = Kids(cur);
            size_t pos = kids.size();
            if (flags & 4) {
                pos = 0;
            } else if (type == 0) {
                // Looks past a run of type 0 nodes without testing the first child in the loop.
                // Child types 0,0,2 give position 2 and 2,2 give 0, but 2,0 also gives 2, because
                // the node found at the end of the run has type 0.
                size_t at = 0;
                while (at + 1 < kids.size() && nodes[kids[at + 1]].type == 0)
                    ++at;
                pos = (!kids.empty() && nodes[kids[at]].type == 0) ? at + 1 : 0;
            }
            cur = Create(cur, pos, step, type);
            prevCreated = true;
        }
    }
    // A null value accepts any value. Values are compared without regard to case, just like names,
    // so "abc" also finds "ABC".
    bool Carries(int n, const std::string& attr, std::optional<std::string> value) {
        for (int a : nodes[n].attrs) {
            const Attr& x = attrs[a];
            if (x.named && Eq(x.name, attr) && (!value || Eq(x.value, *value)))
                return true;
        }
        return false;
    }
    bool RemoveChildrenWithAttrib(int p, std::optional<std::string> name, std::optional<std::string> attr,
                                  std::optional<std::string> value) {
        // Fails before anything is touched, so in this case no missing root is restored either.
        if (!attr)
            return false;
        // Detach shortens the live list, so the loop runs over a copy.
        for (int c : std::vector<int>(Kids(p))) {
            // A null name matches hidden children too, while a given name never matches them.
            bool nameMatch = !name || (!Hidden(nodes[c].type) && Eq(nodes[c].name, *name));
            if (nameMatch && Carries(c, *attr, value)) {
                Detach(c);
                Destroy(c);
            }
        }
        EnsureRoot();
        return true;
    }
    bool RemoveChildren(int p, std::optional<std::string> name) {
        for (int c : std::vector<int>(Kids(p))) {
            if (!name || (!Hidden(nodes[c].type) && Eq(nodes[c].name, *name))) {
                Detach(c);
                Destroy(c);
            }
        }
        // Runs whatever the parent was and even if nothing matched. After everything has been
        // removed, a removal in an empty document therefore brings the root element back.
        EnsureRoot();
        return true;
    }
    bool RemoveNode(int n) {
        if (n == kNull)
            return false;
        // The one removal that leaves the document without a root element, because it returns
        // before EnsureRoot.
        if (n == kAll) {
            for (int c : std::vector<int>(top))
                Destroy(c);
            top.clear();
            return true;
        }
        // Unlink first, then destroy, then restore the root if that was the node removed.
        Detach(n);
        Destroy(n);
        EnsureRoot();
        return true;
    }
    // Text is kept as the name of a first child of type 3. An existing text child is overwritten,
    // and a node whose first child is something else refuses the text.
    bool SetNodeText(int n, std::optional<std::string> text) {
        if (n == kNull || !text)
            return false;
        Node& x = nodes[n];
        if (x.type == 0 || x.type == 3)
            return false;
        // Comes before the check of the first child, so a type 1 node becomes 2 even when the text
        // is then refused.
        if (x.type == 1)
            x.type = 2;
        if (x.kids.empty()) {
            Create(n, 0, *text, 3);
            return true;
        }
        if (nodes[x.kids[0]].type != 3)
            return false;
        nodes[x.kids[0]].name = *text;
        return true;
    }
    int FindAttrib(int n, std::optional<std::string> name) {
        if (n == kNull || !name)
            return kNull;
        for (int a : nodes[n].attrs)
            if (attrs[a].named && Eq(attrs[a].name, *name))
                return a;
        return kNull;
    }
    // Attributes take numbers from the same counter as nodes. Naming attrs[id] alone creates the
    // record, which starts out unnamed and empty.
    int NewAttr(int n, size_t pos) {
        int id = m_next++;
        attrs[id];
        std::vector<int>& list = nodes[n].attrs;
        list.insert(list.begin() + static_cast<long>(std::min(pos, list.size())), id);
        return id;
    }
    // The predecessor must belong to the same node, and null means the front. The new attribute
    // stays out of name lookups until SetAttrib names it.
    int InsertAttrib(int n, int prev) {
        if (n == kNull)
            return kNull;
        std::vector<int>& list = nodes[n].attrs;
        size_t pos = 0;
        if (prev != kNull) {
            auto it = std::find(list.begin(), list.end(), prev);
            if (it == list.end())
                return kNull;
            pos = static_cast<size_t>(it - list.begin()) + 1;
        }
        return NewAttr(n, pos);
    }
    // An attribute that already exists is returned with its value emptied but keeps its spelling
    // and place.
    int AddAttrib(int n, std::optional<std::string> name) {
        if (n == kNull || !name)
            return kNull;
        int a = FindAttrib(n, name);
        if (a == kNull) {
            a = NewAttr(n, nodes[n].attrs.size());
            attrs[a].named = true;
            attrs[a].name = *name;
        }
        attrs[a].value.clear();
        return a;
    }
    // Setting "K" on a node that has "k" changes the value and keeps the name "k", so this call
    // cannot add a duplicate.
    bool SetAttribute(int n, std::optional<std::string> name, std::optional<std::string> value) {
        if (n == kNull || !name || !value)
            return false;
        int a = FindAttrib(n, name);
        if (a == kNull) {
            a = NewAttr(n, nodes[n].attrs.size());
            attrs[a].named = true;
            attrs[a].name = *name;
        }
        attrs[a].value = *value;
        return true;
    }
    // A null argument leaves that part as it was. A new name is not checked against the node's
    // other attributes, so duplicates can arise here.
    bool SetAttrib(int a, std::optional<std::string> name, std::optional<std::string> value) {
        if (a == kNull)
            return false;
        if (name) {
            attrs[a].named = true;
            attrs[a].name = *name;
        }
        if (value)
            attrs[a].value = *value;
        return true;
    }
    bool RemoveAttribute(int n, std::optional<std::string> name) {
        if (n == kNull || !name)
            return false;
        std::vector<int>& list = nodes[n].attrs;
        // Goes on after the first match, since a node can hold several attributes of equal name.
        // True is returned even when none matched.
        for (int a : std::vector<int>(list)) {
            if (attrs[a].named && Eq(attrs[a].name, *name)) {
                list.erase(std::find(list.begin(), list.end(), a));
                attrs.erase(a);
            }
        }
        return true;
    }
    bool RemoveAllAttribs(int n) {
        if (n == kNull)
            return false;
        for (int a : nodes[n].attrs)
            attrs.erase(a);
        nodes[n].attrs.clear();
        return true;
    }

    // Nodes in document order, and the dump in DumpTree's form.
    std::vector<int> Order() {
        // Parents come before their children. Lists are pushed in reverse so that the first child
        // is popped first, and the position in the result serves as a node's identity across the
        // three trees.
        std::vector<int> out;
        std::vector<int> stack(top.rbegin(), top.rend());
        while (!stack.empty()) {
            int n = stack.back();
            stack.pop_back();
            out.push_back(n);
            const std::vector<int>& kids = nodes[n].kids;
            stack.insert(stack.end(), kids.rbegin(), kids.rend());
        }
        return out;
    }
    // Has to match DumpTree byte for byte, because Verify compares the strings directly.
    std::string Dump() {
        std::string out;
        for (int n : Order()) {
            int depth = 0;
            for (int p = nodes[n].parent; p != kNull; p = nodes[p].parent)
                ++depth;
            out += std::string(static_cast<size_t>(depth), '.') + std::to_string(nodes[n].type) + ":" +
                   nodes[n].name;
            for (int a : nodes[n].attrs)
                out += " [" + (attrs[a].named ? attrs[a].name : std::string()) + "=" + attrs[a].value + "]";
            out += "\n";
        }
        return out;
    }

private:
    // Numbers are never reused, so a removed node's number cannot come to mean a later node.
    int m_next = 1;
};

// ---- the run ---------------------------------------------------------------------------

// Checks the module tree's own records: parent links, finite lists, nothing shared.
std::string CheckModuleLinks(CXmlDocument& doc) {
    // Spans the whole tree, so it catches a node hanging under two parents as well as a sibling
    // list that loops. Either way the walk stops at the first repeat and cannot run forever.
    std::set<const XMLNODE*> seen;
    std::vector<std::pair<XMLNODE*, XMLNODE*>> stack; // (parent, first of its list)
    stack.push_back({nullptr, doc.GetFirstChild(nullptr)});
    while (!stack.empty()) {
        auto [parent, first] = stack.back();
        stack.pop_back();
        for (XMLNODE* n = first; n; n = n->pNext) {
            if (!seen.insert(n).second)
                return "a node is linked twice";
            if (n->pParent != parent)
                return "wrong parent link";
            // Made anew for each node, so it detects a loop within one attribute list.
            std::set<const XMLATTRIB*> attrs;
            for (XMLATTRIB* a = n->pFirstAttr; a; a = a->pNext) {
                if (!attrs.insert(a).second)
                    return "attribute list loops";
            }
            if (n->pFirstChild)
                stack.push_back({n, n->pFirstChild});
        }
    }
    return "";
}

// Drives one random sequence. Each step records which handles belong together, performs one
// operation on the model and both trees with equal arguments, compares the results, and then
// verifies the whole state. The seed fixes the sequence, so a failure can be repeated.
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : m_rng(seed), m_host(&m_store) {
        // Both documents are driven through the same base class pointer, so one piece of code
        // exercises each of them.
        m_trees[0] = &m_doc;
        m_trees[1] = &m_host;
    }

    void Step(int stepNo) {
        // Must come first, because the operations draw their node arguments from the lists it
        // fills.
        Snapshot();
        // The bounds are running totals, so each gap is a percentage: 20 for AddChild, 8 for
        // InsertChild, 14 for paths. Removing nodes gets 2 + 3 + 3 = 8 against these 42 for
        // adding, which lets trees grow; the final 13 are reads.
        int op = Pick(100);
        std::string what;
        if (op < 20)
            DoAddChild(what);
        else if (op < 28)
            DoInsertChild(what);
        else if (op < 42)
            DoPath(what);
        else if (op < 44)
            DoRemoveChildren(what);
        else if (op < 47)
            DoRemoveWithAttrib(what);
        else if (op < 50)
            DoRemoveNode(what);
        else if (op < 55)
            DoSetText(what);
        else if (op < 57)
            DoSetType(what);
        else if (op < 69)
            DoSetAttribute(what);
        else if (op < 74)
            DoAddAttrib(what);
        else if (op < 78)
            DoInsertAttrib(what);
        else if (op < 83)
            DoSetAttrib(what);
        else if (op < 86)
            DoRemoveAttribute(what);
        else if (op < 87)
            DoRemoveAllAttribs(what);
        else
            DoReads(what);
        Verify(stepNo, what);
    }

    bool Failed() const { return m_failed; }

private:
    // Takes the engine's output directly, since the standard fixes the engine's sequence but not
    // how its distributions use it. Adding or reordering a draw changes everything that follows
    // for each seed.
    int Pick(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }

    std::optional<std::string> Name() {
        static const char* pool[] = {"a",  "A", "b",        "Value",    "VALUE", "ROOT", "root",
                                     "x1", "",  "\xD6\xD0", "\xF6\xD0", "ab",    "Ab"};
        // 0 to 12 choose from the pool, 13 gives null, and the last two give long names. 256 bytes
        // is one more than a root name keeps. The pool is small and has pairs that differ only in
        // case, so that names often collide.
        int i = Pick(16);
        if (i == 13)
            return std::nullopt;
        if (i == 14)
            return std::string(300, 'n');
        if (i == 15)
            return std::string(256, 'R');
        return std::string(pool[i]);
    }
    std::optional<std::string> AttrName() {
        static const char* pool[] = {"k", "K", "Val", "F125", "", "kk"};
        // 0 to 5 choose from the pool and 6 gives null, which the calls must treat differently
        // from the empty name at index 4.
        int i = Pick(7);
        if (i == 6)
            return std::nullopt;
        return std::string(pool[i]);
    }
    std::optional<std::string> Value() {
        // "abc" and "ABC" are both present so that removal by attribute value meets values that
        // differ only in case.
        static const char* pool[] = {"1", "YES", "abc", "", "ABC", "a much longer value text", "\xD5\xC5"};
        int i = Pick(8);
        if (i == 7)
            return std::nullopt;
        return std::string(pool[i]);
    }
    int Type() {
        // Type 2 holds three of the nine places, so elements that can take children are more
        // common than the special types.
        static const int pool[] = {0, 1, 2, 2, 2, 3, 5, 6, 7};
        return pool[Pick(9)];
    }
    unsigned Flags() {
        // Single bits and mixtures: 0x0C is 4 with 8, 0x12 is 2 with 0x10, and 0x1E is all four.
        // The model never tests bit 2, so it expects that bit to have no effect.
        static const unsigned pool[] = {0, 2, 4, 8, 0x10, 0x0C, 0x12, 0x1E};
        return pool[Pick(8)];
    }
    std::optional<std::string> Path() {
        if (Pick(20) == 0)
            return std::nullopt;
        std::string p;
        // Only 0 and 1 produce a root-relative path, the second with blanks in front; the other
        // two start at the top-level list.
        int lead = Pick(4);
        if (lead == 0)
            p = "//";
        else if (lead == 1)
            p = " \t//";
        int steps = Pick(4);
        for (int i = 0; i < steps; ++i) {
            // With lead 2 or 3 even the first step gets a separator. One time in three that is
            // "//", which at the very start makes the path root-relative after all.
            if (i > 0 || lead >= 2)
                p += Pick(3) == 0 ? "//" : "/";
            if (Pick(5) == 0)
                p += " ";
            std::optional<std::string> n = Name();
            std::string s = n.value_or("a");
            s.erase(std::remove(s.begin(), s.end(), '/'), s.end());
            // An empty step would merge into the separators, so "b" takes its place and the number
            // of steps stays as drawn.
            p += s.empty() ? "b" : s;
            if (Pick(5) == 0)
                p += "\t";
        }
        return p;
    }
    // The pointer belongs to the optional's string, so the argument must outlive the call it is
    // used in; callers keep theirs in locals.
    static const char* C(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

    // A node argument: null sometimes, else one of the live nodes (model number and
    // the two handles).
    struct NodeArg {
        int model = Model::kNull;
        XMLNODE* h[2] = {nullptr, nullptr};
    };
    NodeArg AnyNode(int nullChance = 8) {
        NodeArg arg;
        // An empty tree also gives the null argument, and then no random number is drawn.
        if (m_order.empty() || Pick(nullChance) == 0)
            return arg;
        // One index serves all three lists, because the previous step ended with equal trees. This
        // is why a run cannot go on after a difference.
        size_t i = static_cast<size_t>(Pick(static_cast<int>(m_order.size())));
        arg.model = m_order[i];
        arg.h[0] = m_handles[0][i];
        arg.h[1] = m_handles[1][i];
        return arg;
    }
    struct AttrArg {
        int model = Model::kNull;
        XMLATTRIB* h[2] = {nullptr, nullptr};
    };
    AttrArg AnyAttr(const NodeArg& node) {
        AttrArg arg;
        if (node.model == Model::kNull || Pick(6) == 0)
            return arg;
        const std::vector<int>& list = m_model.nodes[node.model].attrs;
        if (list.empty())
            return arg;
        size_t i = static_cast<size_t>(Pick(static_cast<int>(list.size())));
        arg.model = list[i];
        // Attributes have no list of handles, so the same position is reached by walking each
        // tree's own list.
        for (int t = 0; t < 2; ++t) {
            XMLATTRIB* a = m_trees[t]->GetFirstAttrib(node.h[t]);
            for (size_t k = 0; k < i && a; ++k)
                a = m_trees[t]->GetNextAttrib(a);
            arg.h[t] = a;
        }
        return arg;
    }

    // Document order of the model and of both trees before the step.
    void Snapshot() {
        // Taken before the operation, since handles may be gone afterwards. Checks of results
        // therefore collect the order again and do not use these lists.
        m_order = m_model.Order();
        m_handles[0] = NodesInOrder(*m_trees[0]);
        m_handles[1] = NodesInOrder(*m_trees[1]);
        m_rootBefore = m_model.RootElement();
    }

    // The position in document order (after the step) of a result, -1 for null.
    static long IndexOf(const std::vector<XMLNODE*>& order, XMLNODE* n) {
        // -1 stands for null and -2 for a handle that is not in the tree, so a result that dangles
        // is told apart from a null one.
        if (!n)
            return -1;
        auto it = std::find(order.begin(), order.end(), n);
        return it == order.end() ? -2 : static_cast<long>(it - order.begin());
    }
    long ModelIndex(int n) {
        if (n == Model::kNull)
            return -1;
        std::vector<int> order = m_model.Order();
        auto it = std::find(order.begin(), order.end(), n);
        return it == order.end() ? -2 : static_cast<long>(it - order.begin());
    }
    // Handles of different trees cannot be compared, so each result is turned into its position in
    // its own tree after the operation. All three positions must agree.
    void ExpectNode(const std::string& what, int model, XMLNODE* r0, XMLNODE* r1) {
        long m = ModelIndex(model);
        long i0 = IndexOf(NodesInOrder(*m_trees[0]), r0);
        long i1 = IndexOf(NodesInOrder(*m_trees[1]), r1);
        if (m != i0 || m != i1)
            Fail(what + ": node results differ: model " + std::to_string(m) + ", tree " + std::to_string(i0) +
                 ", host " + std::to_string(i1));
    }
    void ExpectBool(const std::string& what, bool model, BOOL r0, BOOL r1) {
        if (model != (r0 != 0) || model != (r1 != 0))
            Fail(what + ": results differ: model " + std::to_string(model) + ", tree " + std::to_string(r0) +
                 ", host " + std::to_string(r1));
    }
    void ExpectText(const std::string& what, std::optional<std::string> model, LPCSTR r0, LPCSTR r1) {
        // Null and empty text stay distinct, so a missing attribute is not mistaken for one with
        // an empty value.
        auto str = [](LPCSTR s) { return s ? std::optional<std::string>(s) : std::nullopt; };
        if (model != str(r0) || model != str(r1))
            Fail(what + ": texts differ");
    }
    void ExpectAttr(const std::string& what, int node, int model, XMLATTRIB* r0, XMLATTRIB* r1, XMLNODE* n0,
                    XMLNODE* n1) {
        // Gives the attribute's position in the list of its own node, with -1 for null and -2 for
        // one that is not in that list.
        auto pos = [](CXmlDocument* t, XMLNODE* n, XMLATTRIB* a) {
            long i = 0;
            for (XMLATTRIB* x = t->GetFirstAttrib(n); x; x = t->GetNextAttrib(x), ++i)
                if (x == a)
                    return i;
            return a ? -2L : -1L;
        };
        long m = -1;
        if (model != Model::kNull) {
            const std::vector<int>& list = m_model.nodes[node].attrs;
            m = static_cast<long>(std::find(list.begin(), list.end(), model) - list.begin());
        }
        long i0 = pos(m_trees[0], n0, r0), i1 = pos(m_trees[1], n1, r1);
        if (m != i0 || m != i1)
            Fail(what + ": attribute results differ");
    }
    void Fail(const std::string& text) {
        // Only the first failure is reported, as later ones would mostly follow from it. The flag
        // also ends the run.
        if (!m_failed)
            ADD_FAILURE() << text;
        m_failed = true;
    }

    // ---- the operations ----
    void DoAddChild(std::string& what) {
        // A null parent one time in three makes the top-level rules come up often.
        NodeArg p = AnyNode(3);
        std::optional<std::string> name = Name();
        int type = Type();
        unsigned flags = Flags();
        what = "AddChild(" + std::to_string(p.model) + ", " + name.value_or("(null)").substr(0, 20) + ", " +
               std::to_string(type) + ", " + std::to_string(flags) + ")";
        int m = m_model.AddChild(p.model, name, type, flags);
        XMLNODE* r0 = m_trees[0]->AddChild(p.h[0], C(name), type, flags);
        XMLNODE* r1 = m_trees[1]->AddChild(p.h[1], C(name), type, flags);
        ExpectNode(what, m, r0, r1);
        // Checks the rule against the root noted before the step, so the model is tested here as
        // well: agreement of all three would not reveal a shared error.
        if (p.model == Model::kNull && type != 0 && m_rootBefore != Model::kNull && m != m_rootBefore)
            Fail(what + ": a top-level AddChild did not give the root element");
    }
    void DoInsertChild(std::string& what) {
        NodeArg p = AnyNode(3);
        NodeArg prev = AnyNode(3);
        // Two times in three the predecessor becomes a real child of the parent. A freely drawn
        // node mostly has another parent and so tests the refusal.
        if (Pick(3) != 0 && p.model != Model::kNull) {
            // Mostly a real child of the parent.
            const std::vector<int>& kids = m_model.nodes[p.model].kids;
            if (!kids.empty()) {
                size_t i = static_cast<size_t>(Pick(static_cast<int>(kids.size())));
                prev.model = kids[i];
                for (int t = 0; t < 2; ++t) {
                    XMLNODE* c = m_trees[t]->GetFirstChild(p.h[t]);
                    for (size_t k = 0; k < i; ++k)
                        c = m_trees[t]->GetNextSibling(c);
                    prev.h[t] = c;
                }
            }
        }
        std::optional<std::string> name = Name();
        // Covers no name, short cuts, both sides of the 255 byte limit for root names, and a
        // length beyond the longest name of 300 bytes.
        static const int lens[] = {-1, 0, 1, 2, 3, 255, 256, 1000};
        int len = lens[Pick(8)];
        int type = Type();
        what = "InsertChild(" + std::to_string(p.model) + ", " + std::to_string(prev.model) + ", " +
               std::to_string(len) + ", " + std::to_string(type) + ")";
        int m = m_model.InsertChild(p.model, prev.model, name, len, type);
        XMLNODE* r0 = m_trees[0]->InsertChild(p.h[0], prev.h[0], C(name), len, type);
        XMLNODE* r1 = m_trees[1]->InsertChild(p.h[1], prev.h[1], C(name), len, type);
        ExpectNode(what, m, r0, r1);
    }
    void DoPath(std::string& what) {
        std::optional<std::string> path = Path();
        bool create = Pick(2) == 0;
        // Type and flags are drawn for searches too, although only creation uses them.
        int type = Type();
        unsigned flags = Flags();
        what =
            std::string(create ? "CreatePath(" : "FindPath(") + path.value_or("(null)").substr(0, 40) + ")";
        int m = m_model.Walk(path, create, type, flags);
        XMLNODE* r0 = create ? m_trees[0]->CreatePath(C(path), type, flags) : m_trees[0]->FindPath(C(path));
        XMLNODE* r1 = create ? m_trees[1]->CreatePath(C(path), type, flags) : m_trees[1]->FindPath(C(path));
        ExpectNode(what, m, r0, r1);
    }
    void DoRemoveChildren(std::string& what) {
        NodeArg p = AnyNode(6);
        std::optional<std::string> name = Pick(4) == 0 ? std::nullopt : Name();
        what = "RemoveChildren(" + std::to_string(p.model) + ")";
        bool m = m_model.RemoveChildren(p.model, name);
        ExpectBool(what, m, m_trees[0]->RemoveChildren(p.h[0], C(name)),
                   m_trees[1]->RemoveChildren(p.h[1], C(name)));
        // Set without a condition because this removal always succeeds, even for a null parent or
        // with no match, and must leave a root element each time.
        m_removal = true;
    }
    void DoRemoveWithAttrib(std::string& what) {
        NodeArg p = AnyNode(6);
        std::optional<std::string> name = Pick(2) == 0 ? std::nullopt : Name();
        std::optional<std::string> attr = AttrName();
        std::optional<std::string> value = Pick(2) == 0 ? std::nullopt : Value();
        what = "RemoveChildrenWithAttrib(" + std::to_string(p.model) + ")";
        bool m = m_model.RemoveChildrenWithAttrib(p.model, name, attr, value);
        ExpectBool(what, m, m_trees[0]->RemoveChildrenWithAttrib(p.h[0], C(name), C(attr), C(value)),
                   m_trees[1]->RemoveChildrenWithAttrib(p.h[1], C(name), C(attr), C(value)));
        // Only a call that was carried out promises a root element; one refused for a null
        // attribute name does not restore it.
        m_removal = m;
    }
    void DoRemoveNode(std::string& what) {
        // One in 25 of the 3 percent of steps that land here, so about two full removals are
        // expected in 1500 steps. More would keep the trees small.
        if (Pick(25) == 0) {
            what = "RemoveNode(all)";
            m_model.RemoveNode(Model::kAll);
            ExpectBool(what, true, m_trees[0]->RemoveNode(XML_ALL_NODES),
                       m_trees[1]->RemoveNode(XML_ALL_NODES));
            // Kept apart from m_removal because the expectation is reversed: no node at all may be
            // left.
            m_removedAll = true;
            return;
        }
        NodeArg n = AnyNode(10);
        what = "RemoveNode(" + std::to_string(n.model) + ")";
        bool m = m_model.RemoveNode(n.model);
        ExpectBool(what, m, m_trees[0]->RemoveNode(n.h[0]), m_trees[1]->RemoveNode(n.h[1]));
        m_removal = m;
    }
    void DoSetText(std::string& what) {
        NodeArg n = AnyNode();
        std::optional<std::string> text = Value();
        what = "SetNodeText(" + std::to_string(n.model) + ")";
        bool m = m_model.SetNodeText(n.model, text);
        ExpectBool(what, m, m_trees[0]->SetNodeText(n.h[0], C(text)),
                   m_trees[1]->SetNodeText(n.h[1], C(text)));
    }
    void DoSetType(std::string& what) {
        NodeArg n = AnyNode();
        int type = Type();
        what = "SetNodeType(" + std::to_string(n.model) + ", " + std::to_string(type) + ")";
        // The model has no operation for this, as any existing node accepts any type. The change
        // can leave the document without a root element, and none is restored, which is why Verify
        // tests for a root only after removals.
        bool m = n.model != Model::kNull;
        if (m)
            m_model.nodes[n.model].type = type;
        ExpectBool(what, m, m_trees[0]->SetNodeType(n.h[0], type), m_trees[1]->SetNodeType(n.h[1], type));
    }
    void DoSetAttribute(std::string& what) {
        NodeArg n = AnyNode();
        std::optional<std::string> name = AttrName(), value = Value();
        what = "SetAttribute(" + std::to_string(n.model) + ")";
        bool m = m_model.SetAttribute(n.model, name, value);
        ExpectBool(what, m, m_trees[0]->SetAttribute(n.h[0], C(name), C(value)),
                   m_trees[1]->SetAttribute(n.h[1], C(name), C(value)));
    }
    void DoAddAttrib(std::string& what) {
        NodeArg n = AnyNode();
        std::optional<std::string> name = AttrName();
        what = "AddAttrib(" + std::to_string(n.model) + ")";
        int m = m_model.AddAttrib(n.model, name);
        XMLATTRIB* r0 = m_trees[0]->AddAttrib(n.h[0], C(name));
        XMLATTRIB* r1 = m_trees[1]->AddAttrib(n.h[1], C(name));
        ExpectAttr(what, n.model, m, r0, r1, n.h[0], n.h[1]);
    }
    void DoInsertAttrib(std::string& what) {
        NodeArg n = AnyNode();
        // Drawn from the same node or null, so the call fails only for a null node.
        AttrArg prev = AnyAttr(n);
        what = "InsertAttrib(" + std::to_string(n.model) + ", " + std::to_string(prev.model) + ")";
        int m = m_model.InsertAttrib(n.model, prev.model);
        XMLATTRIB* r0 = m_trees[0]->InsertAttrib(n.h[0], prev.h[0]);
        XMLATTRIB* r1 = m_trees[1]->InsertAttrib(n.h[1], prev.h[1]);
        ExpectAttr(what, n.model, m, r0, r1, n.h[0], n.h[1]);
    }
    void DoSetAttrib(std::string& what) {
        // Null is made rare here, since without a node there is no attribute to choose and the
        // step would test just the refusal.
        NodeArg n = AnyNode(20);
        AttrArg a = AnyAttr(n);
        std::optional<std::string> name = Pick(2) ? AttrName() : std::nullopt;
        std::optional<std::string> value = Pick(2) ? Value() : std::nullopt;
        what = "SetAttrib(" + std::to_string(a.model) + ")";
        bool m = m_model.SetAttrib(a.model, name, value);
        ExpectBool(what, m, m_trees[0]->SetAttrib(a.h[0], C(name), C(value)),
                   m_trees[1]->SetAttrib(a.h[1], C(name), C(value)));
    }
    void DoRemoveAttribute(std::string& what) {
        NodeArg n = AnyNode();
        std::optional<std::string> name = AttrName();
        what = "RemoveAttribute(" + std::to_string(n.model) + ")";
        bool m = m_model.RemoveAttribute(n.model, name);
        ExpectBool(what, m, m_trees[0]->RemoveAttribute(n.h[0], C(name)),
                   m_trees[1]->RemoveAttribute(n.h[1], C(name)));
    }
    void DoRemoveAllAttribs(std::string& what) {
        NodeArg n = AnyNode();
        what = "RemoveAllAttribs(" + std::to_string(n.model) + ")";
        bool m = m_model.RemoveAllAttribs(n.model);
        ExpectBool(what, m, m_trees[0]->RemoveAllAttribs(n.h[0]), m_trees[1]->RemoveAllAttribs(n.h[1]));
    }
    void DoReads(std::string& what) {
        NodeArg n = AnyNode(5);
        std::optional<std::string> name = Name();
        std::optional<std::string> attr = AttrName();
        what = "reads(" + std::to_string(n.model) + ")";
        // FindChild
        int m = Model::kNull;
        // A null or empty name asks for the first child that is not hidden, whatever its name; a
        // child really named "" gets no preference.
        if (!name || name->empty()) {
            for (int c : m_model.Kids(n.model))
                if (!Model::Hidden(m_model.nodes[c].type)) {
                    m = c;
                    break;
                }
        } else {
            m = m_model.FindNamed(n.model, *name);
        }
        ExpectNode(what + " FindChild", m, m_trees[0]->FindChild(n.h[0], C(name)),
                   m_trees[1]->FindChild(n.h[1], C(name)));
        // The remaining reads compare with the record of an existing node, which a null argument
        // does not have.
        if (n.model == Model::kNull)
            return;
        const Model::Node& node = m_model.nodes[n.model];
        ExpectNode(what + " GetParentNode", node.parent, m_trees[0]->GetParentNode(n.h[0]),
                   m_trees[1]->GetParentNode(n.h[1]));
        const std::vector<int>& sibs = m_model.Kids(node.parent);
        auto it = std::find(sibs.begin(), sibs.end(), n.model);
        // The last of the list has no next sibling. Hidden siblings count here, unlike in
        // FindChild.
        int next = (it + 1 == sibs.end()) ? Model::kNull : *(it + 1);
        ExpectNode(what + " GetNextSibling", next, m_trees[0]->GetNextSibling(n.h[0]),
                   m_trees[1]->GetNextSibling(n.h[1]));
        std::optional<std::string> text;
        // Text exists only if the very first child has type 3; a later text child is not reported.
        if (!node.kids.empty() && m_model.nodes[node.kids[0]].type == 3)
            text = m_model.nodes[node.kids[0]].name;
        ExpectText(what + " GetNodeText", text, m_trees[0]->GetNodeText(n.h[0]),
                   m_trees[1]->GetNodeText(n.h[1]));
        int a = m_model.FindAttrib(n.model, attr);
        std::optional<std::string> value;
        if (a != Model::kNull)
            value = m_model.attrs[a].value;
        ExpectText(what + " GetAttribute", value, m_trees[0]->GetAttribute(n.h[0], C(attr)),
                   m_trees[1]->GetAttribute(n.h[1], C(attr)));
        ExpectAttr(what + " FindAttrib", n.model, a, m_trees[0]->FindAttrib(n.h[0], C(attr)),
                   m_trees[1]->FindAttrib(n.h[1], C(attr)), n.h[0], n.h[1]);
    }

    void Verify(int stepNo, const std::string& what) {
        std::string model = m_model.Dump();
        std::string tree = DumpTree(*m_trees[0]);
        std::string host = DumpTree(*m_trees[1]);
        std::string where = "step " + std::to_string(stepNo) + " " + what;
        // Once the trees differ the remaining checks add little, so both full dumps are reported
        // and the step ends.
        if (tree != model || host != model) {
            Fail(where + ": trees differ\nmodel:\n" + model + "tree:\n" + tree + "host:\n" + host);
            return;
        }
        // A dump follows child and sibling links only, so a wrong parent link could stay unseen
        // without this check.
        std::string links = CheckModuleLinks(m_doc);
        if (!links.empty())
            Fail(where + ": module tree: " + links);
        links = m_store.CheckLinks();
        if (!links.empty())
            Fail(where + ": host store: " + links);
        // Compared separately because the dump cannot show it: a new root name that differs only
        // in case changes the stored name and leaves the element as it was.
        if (std::string(m_doc.GetRootName()) != m_model.rootName ||
            std::string(m_store.GetRootName()) != m_model.rootName)
            Fail(where + ": root names differ");
        // Root rules: a removal leaves a root element; only removing all leaves none.
        bool hasRoot = m_model.RootElement() != Model::kNull;
        if (m_removal && !hasRoot)
            Fail(where + ": a removal left no root element");
        if (m_removedAll && !m_model.top.empty())
            Fail(where + ": removing all left nodes");
        // Both flags describe one step, so they are cleared before the next. The early return
        // above skips this, but the run is over by then.
        m_removal = m_removedAll = false;
        if (m_store.StaleHandleCount() != 0)
            Fail(where + ": the host store was given a handle it does not hold");
    }

    std::mt19937 m_rng;
    Model m_model;
    CXmlDocument m_doc;
    // Must stay declared before m_host, which receives its address. Members are built in this
    // order and destroyed in reverse, so the store exists for the whole life of the document over
    // it.
    hostsim::ProfileStore m_store;
    CHostProfileDoc m_host;
    // Index 0 is the module's tree and 1 the one over the host store; m_handles and the pairs in
    // NodeArg and AttrArg use the same order.
    CXmlDocument* m_trees[2];
    std::vector<int> m_order;
    std::vector<XMLNODE*> m_handles[2];
    int m_rootBefore = Model::kNull;
    // Set by an operation and read by Verify at the end of the same step.
    bool m_removal = false;
    bool m_removedAll = false;
    bool m_failed = false;
};

TEST(XmlRandomOperations, ModelTreeAndHostStoreAgreeAfterEveryStep) {
    // Twelve independent runs of 1500 steps, 18000 in all, each starting from new documents. A
    // reported seed and step number are enough to reach the same state again.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        RandomRun run(seed);
        // Stops at the first failure, because after a difference equal positions no longer mean
        // equal nodes and further steps would compare unrelated things.
        for (int step = 0; step < 1500 && !run.Failed(); ++step)
            run.Step(step);
        ASSERT_FALSE(run.Failed()) << "seed " << seed;
    }
}

} // namespace
