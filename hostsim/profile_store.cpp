// ProfileStore: the tree operations of the host's profile store.
//
// The top level keeps a root element (the first node whose type is not 0, 5 or
// 6): AddChild and InsertChild at the top level rename it instead of adding a
// second one, and a removal that took it away makes it again, empty, under the
// store's root name. Only RemoveNode(XML_ALL_NODES) leaves the store empty.
#include "hostsim/profile_store.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_set>

namespace hostsim {
namespace {

// The constructor, Clear, RenameRoot and AddChild at the top level cut root names to this many
// bytes.
const size_t kRootNameMax = 255;

// Folds the 26 ASCII capitals and nothing else, whatever the locale: 'Q' becomes 'q', while
// digits, '_' and bytes above 127 come back unchanged.
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares byte by byte through Fold, so "Root" equals "ROOT". Lengths are compared first, which
// keeps the loop inside both views and means that a prefix is no match: "AB" differs from "ABC".
bool NameEq(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    }
    return true;
}

bool Hidden(int type) {
    return type == XML_NODE_HIDDEN5 || type == XML_NODE_HIDDEN6;
}

// Text nodes pass this test too; it rules out just leaf nodes and the two hidden types.
bool RootCandidate(int type) {
    return type != XML_NODE_LEAF && !Hidden(type);
}

// Looks at no more than max bytes, so the text needs no terminator within that range. Null gives
// an empty view.
std::string_view Bounded(LPCSTR psz, size_t max) {
    return psz ? std::string_view(psz, strnlen(psz, max)) : std::string_view();
}

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

ProfileStore::ProfileStore(const char* rootName) {
    m_rootName = std::string(Bounded(rootName ? rootName : "ROOT", kRootNameMax));
    // Made directly and not through AddChild, so a new store starts with an empty list of writes.
    MakeNode(kNone, kNone, false, m_rootName, XML_NODE_ELEMENT);
}

ProfileStore::~ProfileStore() {
    // The pools give their chunks back: no walk of the tree.
    FreeTexts();
}

// ---- texts ------------------------------------------------------------------------

namespace {
const char kEmptyText[] = "";
} // namespace

// Empty texts share one constant instead of an allocation, and m_ownTexts does not count them.
// What comes back is non-null and NUL-terminated; a failed allocation throws before the count
// changes.
const char* ProfileStore::OwnText(std::string_view text) {
    if (text.empty())
        return kEmptyText;
    char* p = static_cast<char*>(std::malloc(text.size() + 1));
    if (!p)
        throw std::bad_alloc();
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    ++m_ownTexts;
    return p;
}

// Tells by address what kind of text this is: the shared empty constant and texts inside the
// loaded block are not separate allocations, so passing them to free would corrupt the heap. This
// needs m_block and m_blockSize to describe the block that the text came from.
void ProfileStore::FreeText(const char* p) {
    if (!p || p == kEmptyText || InBlock(p))
        return;
    std::free(const_cast<char*>(p));
    --m_ownTexts;
}

void ProfileStore::SetText(const char*& slot, std::string_view text) {
    // The new text may be a part of the old one: copy it before the old goes.
    const char* made = OwnText(text);
    FreeText(slot);
    slot = made;
}

// Frees texts but leaves the name and value pointers in the records dangling, so it suits a store
// whose records are about to go.
void ProfileStore::FreeTexts() {
    // With a count of zero, each text lies in the block or is the empty constant, and the pass
    // over all records can be skipped.
    if (m_ownTexts) {
        m_nodes.ForEachLive([this](Ix, Node& n) { FreeText(n.name); });
        m_attribs.ForEachLive([this](Ix, Attr& a) {
            FreeText(a.name);
            FreeText(a.value);
        });
    }
    // The block goes after the single texts, because FreeText asks InBlock, which needs the
    // block's bounds, to tell the two kinds apart.
    std::free(m_block);
    m_block = nullptr;
    m_blockSize = 0;
    m_ownTexts = 0;
}

// ---- handles and links ------------------------------------------------------------

ProfileStore::Ix ProfileStore::N(XMLNODE* h) {
    if (!h)
        return kNone;
    if (Ix n = m_nodes.Find(h))
        return n;
    ++m_staleHandles;
    return kNone;
}

ProfileStore::Ix ProfileStore::A(XMLATTRIB* h) {
    if (!h)
        return kNone;
    if (Ix a = m_attribs.Find(h))
        return a;
    ++m_staleHandles;
    return kNone;
}

// Scans the top-level list in order, so leaf, comment and processing instruction nodes may stand
// before the root element.
ProfileStore::Ix ProfileStore::RootElement() const {
    for (Ix n = m_first; n; n = Nd(n).next) {
        if (RootCandidate(Nd(n).type))
            return n;
    }
    return kNone;
}

// Returns the first match in list order and passes over hidden nodes. A parent of kNone searches
// the top level.
ProfileStore::Ix ProfileStore::FindNamed(Ix parent, std::string_view name) const {
    for (Ix n = FirstOf(parent); n; n = Nd(n).next) {
        if (!Hidden(Nd(n).type) && NameEq(Nd(n).name, name))
            return n;
    }
    return kNone;
}

ProfileStore::Ix ProfileStore::FindAttrNamed(Ix n, std::string_view name) const {
    for (Ix a = Nd(n).firstAttr; a; a = At(a).next) {
        // An attribute from InsertAttrib may still have no name, and a string_view must not be
        // built from a null pointer.
        if (At(a).name && NameEq(At(a).name, name))
            return a;
    }
    return kNone;
}

// Links n behind after; without after, at the start if atStart is set, else at the end. A given
// after must already be a child of parent. In the list a, b, putting n after a sets n.prev = a and
// n.next = b, then b.prev = n and a.next = n; first and last stay as they are.
void ProfileStore::LinkAfter(Ix parent, Ix after, bool atStart, Ix n) {
    Ix& first = parent ? Nd(parent).first : m_first;
    Ix& last = parent ? Nd(parent).last : m_last;
    // In an empty list last is kNone, so after stays kNone and both ends are set to n below.
    if (!after && !atStart)
        after = last;
    Node& node = Nd(n);
    node.parent = parent;
    node.prev = after;
    node.next = after ? Nd(after).next : first;
    if (node.next)
        Nd(node.next).prev = n;
    else
        last = n;
    if (after)
        Nd(after).next = n;
    else
        first = n;
}

ProfileStore::Ix ProfileStore::MakeNode(Ix parent, Ix after, bool atStart, std::string_view name, int type) {
    // The name is copied before a record is taken, so a failed copy leaves no half-made node in
    // the pool.
    const char* text = OwnText(name);
    Ix n = m_nodes.Make();
    Nd(n).name = text;
    Nd(n).type = type;
    LinkAfter(parent, after, atStart, n);
    return n;
}

// Takes n out of its sibling list and keeps its children and its parent field. The parent field
// must still be right on entry, since it selects whose first and last are corrected.
void ProfileStore::Unlink(Ix n) {
    Node& node = Nd(n);
    Ix& first = node.parent ? Nd(node.parent).first : m_first;
    Ix& last = node.parent ? Nd(node.parent).last : m_last;
    if (node.prev)
        Nd(node.prev).next = node.next;
    else
        first = node.next;
    if (node.next)
        Nd(node.next).prev = node.prev;
    else
        last = node.prev;
    node.prev = node.next = kNone;
}

// Frees top and all below it, children before their parent. The caller must have unlinked top,
// because its siblings and parent are not touched here. With children a and b under top, the walk
// goes top, a (freed), top, b (freed), top (freed).
void ProfileStore::DestroySubtree(Ix top) {
    // Iterative, so that no depth of nesting can exhaust the stack.
    Ix cur = top;
    while (cur) {
        Node& node = Nd(cur);
        if (Ix c = node.first) {
            // Detaching the child before going down makes the parent's list shorter on each visit,
            // so the walk ends, and on the way back up the parent never points to a released
            // record.
            node.first = Nd(c).next;
            if (!node.first)
                node.last = kNone;
            cur = c;
            continue;
        }
        // Read before the release, after which the record must not be used. The walk stops at top
        // even though its parent field is still set.
        Ix up = cur == top ? kNone : node.parent;
        DestroyAttrs(cur);
        FreeText(node.name);
        m_nodes.Release(cur);
        cur = up;
    }
}

void ProfileStore::DestroyChildren(Ix parent) {
    while (Ix c = FirstOf(parent)) {
        Unlink(c);
        DestroySubtree(c);
    }
}

// Places the attribute by the same rule as LinkAfter, but in a singly linked list. The name is not
// set here: AddAttrib and SetAttribute fill it in next, while InsertAttrib leaves it for
// SetAttrib.
ProfileStore::Ix ProfileStore::MakeAttr(Ix owner, Ix after, bool atStart) {
    Ix a = m_attribs.Make();
    Attr& attr = At(a);
    Node& node = Nd(owner);
    attr.owner = owner;
    // A value is non-null from the start; the getters return it as it is, and CheckLinks reports a
    // null one.
    attr.value = kEmptyText;
    if (!after && !atStart)
        after = node.lastAttr;
    attr.next = after ? At(after).next : node.firstAttr;
    if (!attr.next)
        node.lastAttr = a;
    if (after)
        At(after).next = a;
    else
        node.firstAttr = a;
    return a;
}

// The list has no back links, so the caller must pass the attribute just before a, or kNone when a
// is the first.
void ProfileStore::DestroyAttr(Ix owner, Ix prev, Ix a) {
    Node& node = Nd(owner);
    Attr& attr = At(a);
    if (prev)
        At(prev).next = attr.next;
    else
        node.firstAttr = attr.next;
    // When the only attribute goes, prev is kNone and both ends of the list become kNone.
    if (!attr.next)
        node.lastAttr = prev;
    FreeText(attr.name);
    FreeText(attr.value);
    m_attribs.Release(a);
}

void ProfileStore::DestroyAttrs(Ix n) {
    while (Ix a = Nd(n).firstAttr)
        DestroyAttr(n, kNone, a);
}

void ProfileStore::EnsureRoot() {
    if (!RootElement())
        MakeNode(kNone, kNone, false, m_rootName, XML_NODE_ELEMENT);
}

// Remembers the name even when there is no root element, in which case it returns kNone and the
// callers create one from m_rootName. The cut copy is taken before any node text is freed, so name
// may point into the root's own name.
ProfileStore::Ix ProfileStore::RenameRoot(std::string_view name) {
    m_rootName = std::string(name.substr(0, std::min(name.size(), kRootNameMax)));
    Ix root = RootElement();
    // A name that differs only in case leaves the node's text as it was, so pointers to it stay
    // valid. After "ROOT" is renamed to "Root", the node still reads "ROOT" while m_rootName is
    // "Root".
    if (root && !NameEq(Nd(root).name, m_rootName))
        SetText(Nd(root).name, m_rootName);
    return root;
}

// Empties the top level and with it both pools. The block of loaded texts and the recorded writes
// stay.
void ProfileStore::ReleaseAll() {
    DestroyChildren(kNone);
}

// Climbs the parent links, then joins the names from the top down, as in "ROOT/A/B". kNone gives
// an empty path.
std::string ProfileStore::PathOf(Ix n) const {
    std::vector<Ix> chain;
    for (; n; n = Nd(n).parent)
        chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += Nd(*it).name;
    }
    return path;
}

// Copies the path and texts at once, so the entry outlives the node. It has to run before a node
// is unlinked and freed, since PathOf reads its name and parent.
void ProfileStore::Record(const char* op, Ix n, std::string_view name, std::string_view value) {
    m_writes.push_back(ProfileWrite{op, PathOf(n), std::string(name), std::string(value)});
}

std::vector<ProfileWrite> ProfileStore::TakeWrites() {
    std::vector<ProfileWrite> out;
    out.swap(m_writes);
    return out;
}

// ---- navigation -----------------------------------------------------------------

int ProfileStore::GetNodeType(XMLNODE* pNode) {
    Ix n = N(pNode);
    return n ? Nd(n).type : XML_NODE_INVALID;
}

// The pointer leads into the store's own text and is good until that text is replaced or the node
// is removed.
LPCSTR ProfileStore::GetNodeName(XMLNODE* pNode) {
    Ix n = N(pNode);
    return n ? Nd(n).name : nullptr;
}

LPCSTR ProfileStore::GetNodeText(XMLNODE* pNode) {
    Ix n = N(pNode);
    // A text node keeps its text in the name field. Just the first child is looked at, so text
    // behind another child is not found.
    if (!n || !Nd(n).first || Nd(Nd(n).first).type != XML_NODE_TEXT)
        return nullptr;
    return Nd(Nd(n).first).name;
}

XMLNODE* ProfileStore::GetParentNode(XMLNODE* pNode) {
    Ix n = N(pNode);
    return n ? H(Nd(n).parent) : nullptr;
}

XMLNODE* ProfileStore::GetFirstChild(XMLNODE* pNode) {
    if (!pNode)
        return H(m_first);
    Ix n = N(pNode);
    return n ? H(Nd(n).first) : nullptr;
}

XMLNODE* ProfileStore::GetNextSibling(XMLNODE* pNode) {
    Ix n = N(pNode);
    return n ? H(Nd(n).next) : nullptr;
}

XMLNODE* ProfileStore::FindChild(XMLNODE* pNode, LPCSTR pszName) {
    Ix parent = N(pNode);
    // Without this test a stale handle would look like null and the search would run on the top
    // level.
    if (pNode && !parent)
        return nullptr;
    // Without a name, the first child that is not hidden is the answer.
    if (!pszName || !*pszName) {
        for (Ix n = FirstOf(parent); n; n = Nd(n).next) {
            if (!Hidden(Nd(n).type))
                return H(n);
        }
        return nullptr;
    }
    return H(FindNamed(parent, pszName));
}

// ---- creation -----------------------------------------------------------------

XMLNODE* ProfileStore::InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen,
                                   int nType) {
    Ix parent = N(pParent);
    Ix prev = N(pPrev);
    if ((pParent && !parent) || (pPrev && !prev))
        return nullptr;
    // The name need not be terminated within nNameLen bytes. A length of zero or less gives an
    // empty name, not the whole string.
    std::string_view name = Bounded(pszName, nNameLen > 0 ? static_cast<size_t>(nNameLen) : 0);
    if (!parent && RootCandidate(nType)) {
        // With a root element present, pPrev and nType have no effect: the root is renamed and
        // returned with its children and attributes kept.
        if (Ix root = RenameRoot(name)) {
            Record("InsertChild", root);
            return H(root);
        }
        name = m_rootName;
    }
    // Linking behind a node from another list would tie the two lists together.
    if (prev && Nd(prev).parent != parent)
        return nullptr;
    // Without pPrev the node goes to the start of the list, whereas AddChild puts it at the end
    // unless XML_ADD_FIRST is given.
    Ix n = MakeNode(parent, prev, prev == kNone, name, nType);
    Record("InsertChild", n);
    return H(n);
}

XMLNODE* ProfileStore::AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) {
    Ix parent = N(pParent);
    if (pParent && !parent)
        return nullptr;
    if (parent && (Nd(parent).type == XML_NODE_LEAF || Nd(parent).type == XML_NODE_TEXT))
        return nullptr;
    std::string_view name = pszName ? std::string_view(pszName) : std::string_view();
    if (!parent && nType != XML_NODE_LEAF) {
        dwFlags &= ~static_cast<DWORD>(XML_ADD_ALWAYS);
        if (Ix root = RenameRoot(Bounded(pszName, kRootNameMax))) {
            // A rename without this flag leaves no entry in the writes, unlike the one in
            // InsertChild.
            if (dwFlags & XML_ADD_CLEAR) {
                DestroyChildren(root);
                DestroyAttrs(root);
                Record("AddChild(clear)", root);
            }
            return H(root);
        }
        name = m_rootName;
    }
    if (!(dwFlags & XML_ADD_ALWAYS)) {
        // An existing child of that name is reused with its own type, whatever nType says.
        // XML_ADD_CLEAR strips its children and attributes but keeps the node, so handles to it
        // stay valid.
        if (Ix found = FindNamed(parent, name)) {
            if (dwFlags & XML_ADD_CLEAR) {
                DestroyChildren(found);
                DestroyAttrs(found);
                Record("AddChild(clear)", found);
            }
            return H(found);
        }
    }
    Ix n = MakeNode(parent, kNone, (dwFlags & XML_ADD_FIRST) != 0, name, nType);
    // An empty element that gains a child has to become an ordinary element.
    if (parent && Nd(parent).type == XML_NODE_EMPTY)
        Nd(parent).type = XML_NODE_ELEMENT;
    Record("AddChild", n);
    return H(n);
}

// Follows a path step by step and, if create is set, makes the steps that are missing. A path that
// starts with "//" begins below the root element, others at the top level. Blanks around a step
// are dropped and those inside it kept: "//A / B C" has the steps "A" and "B C". Repeated slashes
// count as one.
XMLNODE* ProfileStore::Walk(LPCSTR pszPath, bool create, int type, DWORD flags) {
    if (!pszPath)
        return nullptr;
    const char* p = pszPath;
    while (Blank(*p))
        ++p;
    Ix cur = kNone;
    if (p[0] == '/' && p[1] == '/') {
        cur = RootElement();
        if (!cur)
            return nullptr;
        p += 2;
    }
    bool prevCreated = false;
    for (;;) {
        while (*p == '/' || Blank(*p))
            ++p;
        // A path without steps ends here at once: "//" gives the root element and "" gives null.
        if (!*p)
            return H(cur);
        const char* step = p;
        while (*p && *p != '/')
            ++p;
        size_t len = static_cast<size_t>(p - step);
        // The step starts with a character that is neither blank nor '/', so at least one byte
        // remains.
        while (len && Blank(step[len - 1]))
            --len;
        std::string_view name(step, len);
        if (Ix found = FindNamed(cur, name)) {
            cur = found;
            prevCreated = false;
            continue;
        }
        if (!create)
            return nullptr;
        // Each missing step is first made with the requested type, and turned into an element once
        // another step has to go below it. For "//A/B" as a leaf, with both missing, A ends as an
        // element and B as the leaf.
        if (prevCreated)
            Nd(cur).type = XML_NODE_ELEMENT;
        // Nodes that were there before keep their type, so a path through an existing leaf cannot
        // be extended.
        if (cur && Nd(cur).type != XML_NODE_ELEMENT)
            return nullptr;
        // Left like this, the two values mean the end of the list to LinkAfter.
        Ix after = kNone;
        bool atStart = false;
        if (flags & XML_ADD_FIRST) {
            atStart = true;
        } else if (type == XML_NODE_LEAF) {
            // Behind the run of leaf nodes that opens the list, else first.
            Ix at = FirstOf(cur);
            while (at && Nd(at).next && Nd(Nd(at).next).type == XML_NODE_LEAF)
                at = Nd(at).next;
            // In the list L1, L2, E the new leaf goes behind L2; in a list holding just E it goes
            // before E.
            if (at && Nd(at).type == XML_NODE_LEAF)
                after = at;
            else
                atStart = true;
        }
        cur = MakeNode(cur, after, atStart, name, type);
        Record("CreatePath", cur);
        prevCreated = true;
    }
}

XMLNODE* ProfileStore::CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags) {
    return Walk(pszPath, true, nType, dwFlags);
}

XMLNODE* ProfileStore::FindPath(LPCSTR pszPath) {
    return Walk(pszPath, false, 0, 0);
}

// ---- removal --------------------------------------------------------------------

BOOL ProfileStore::RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                            LPCSTR pszValue) {
    Ix parent = N(pParent);
    if ((pParent && !parent) || !pszAttrib)
        return FALSE;
    // The texts may belong to a node that goes: work on copies.
    std::string nameCopy(pszName ? pszName : ""), attribCopy(pszAttrib), valueCopy(pszValue ? pszValue : "");
    // Null stays null because it means any name, while "" matches just nodes with an empty name.
    // With null, hidden nodes are candidates too.
    pszName = pszName ? nameCopy.c_str() : nullptr;
    pszAttrib = attribCopy.c_str();
    pszValue = pszValue ? valueCopy.c_str() : nullptr;
    Ix c = FirstOf(parent);
    while (c) {
        // Taken now because the record of c may be released below.
        Ix next = Nd(c).next;
        bool nameMatch = !pszName || (!Hidden(Nd(c).type) && NameEq(Nd(c).name, pszName));
        bool carries = false;
        for (Ix a = nameMatch ? Nd(c).firstAttr : kNone; a && !carries; a = At(a).next) {
            // The value is compared without regard to case, like the names; a null pszValue
            // accepts any value. The loop stops at the first attribute that fits.
            if (At(a).name && NameEq(At(a).name, pszAttrib))
                carries = !pszValue || NameEq(At(a).value, pszValue);
        }
        if (carries) {
            Record("RemoveChildrenWithAttrib", c, pszAttrib, pszValue ? pszValue : "");
            Unlink(c);
            DestroySubtree(c);
        }
        c = next;
    }
    // For a parent inside the tree this finds the root and does nothing. The result is TRUE even
    // if no child matched.
    EnsureRoot();
    return TRUE;
}

BOOL ProfileStore::RemoveChildren(XMLNODE* pParent, LPCSTR pszName) {
    Ix parent = N(pParent);
    if (pParent && !parent)
        return FALSE;
    std::string nameCopy(pszName ? pszName : "");
    pszName = pszName ? nameCopy.c_str() : nullptr;
    Ix c = FirstOf(parent);
    while (c) {
        Ix next = Nd(c).next;
        // A null name removes all children, hidden ones included; a given name passes over hidden
        // nodes.
        if (!pszName || (!Hidden(Nd(c).type) && NameEq(Nd(c).name, pszName))) {
            Record("RemoveChildren", c);
            Unlink(c);
            DestroySubtree(c);
        }
        c = next;
    }
    EnsureRoot();
    return TRUE;
}

BOOL ProfileStore::RemoveNode(XMLNODE* pNode) {
    if (!pNode)
        return FALSE;
    // Tested before N, because this value is a marker and not the handle of a node.
    if (pNode == XML_ALL_NODES) {
        Record("RemoveNode(all)", kNone);
        ReleaseAll();
        return TRUE;
    }
    Ix n = N(pNode);
    if (!n)
        return FALSE;
    Record("RemoveNode", n);
    Unlink(n);
    DestroySubtree(n);
    EnsureRoot();
    return TRUE;
}

// ---- text and type ----------------------------------------------------------------

BOOL ProfileStore::SetNodeText(XMLNODE* pNode, LPCSTR pszText) {
    Ix n = N(pNode);
    if (!n || !pszText)
        return FALSE;
    if (Nd(n).type == XML_NODE_LEAF || Nd(n).type == XML_NODE_TEXT)
        return FALSE;
    if (Nd(n).type == XML_NODE_EMPTY)
        Nd(n).type = XML_NODE_ELEMENT;
    // The text may be a part of the one it replaces: work on a copy.
    const std::string text(pszText);
    // The text lives in a text node that must be the first child: it is made if there are no
    // children and replaced if it is there. A first child of another type makes the call fail.
    if (!Nd(n).first) {
        MakeNode(n, kNone, true, text, XML_NODE_TEXT);
    } else if (Nd(Nd(n).first).type == XML_NODE_TEXT) {
        SetText(Nd(Nd(n).first).name, text);
    } else {
        return FALSE;
    }
    Record("SetNodeText", n, {}, text);
    return TRUE;
}

BOOL ProfileStore::SetNodeType(XMLNODE* pNode, int nType) {
    Ix n = N(pNode);
    if (!n)
        return FALSE;
    Nd(n).type = nType;
    Record("SetNodeType", n, {}, std::to_string(nType));
    return TRUE;
}

// ---- attributes -------------------------------------------------------------------

LPCSTR ProfileStore::GetAttribName(XMLATTRIB* pAttrib) {
    Ix a = A(pAttrib);
    // An attribute without a name gives "", so null is left to mean a bad handle.
    return a ? (At(a).name ? At(a).name : kEmptyText) : nullptr;
}

LPCSTR ProfileStore::GetAttribute(XMLNODE* pNode, LPCSTR pszName) {
    Ix n = N(pNode);
    if (!n || !pszName)
        return nullptr;
    Ix a = FindAttrNamed(n, pszName);
    return a ? At(a).value : nullptr;
}

LPCSTR ProfileStore::GetAttribValue(XMLATTRIB* pAttrib) {
    Ix a = A(pAttrib);
    return a ? At(a).value : nullptr;
}

XMLATTRIB* ProfileStore::GetFirstAttrib(XMLNODE* pNode) {
    Ix n = N(pNode);
    return n ? HA(Nd(n).firstAttr) : nullptr;
}

XMLATTRIB* ProfileStore::GetNextAttrib(XMLATTRIB* pAttrib) {
    Ix a = A(pAttrib);
    return a ? HA(At(a).next) : nullptr;
}

XMLATTRIB* ProfileStore::FindAttrib(XMLNODE* pNode, LPCSTR pszName) {
    Ix n = N(pNode);
    if (!n || !pszName)
        return nullptr;
    return HA(FindAttrNamed(n, pszName));
}

XMLATTRIB* ProfileStore::InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) {
    Ix n = N(pNode);
    Ix prev = A(pPrev);
    // The previous attribute must belong to the same node, or the new one would be linked into
    // another node's list.
    if (!n || (pPrev && (!prev || At(prev).owner != n)))
        return nullptr;
    Ix a = MakeAttr(n, prev, prev == kNone);
    Record("InsertAttrib", n);
    return HA(a);
}

XMLATTRIB* ProfileStore::AddAttrib(XMLNODE* pNode, LPCSTR pszName) {
    Ix n = N(pNode);
    if (!n || !pszName)
        return nullptr;
    // The name may be a part of the value that goes: work on a copy.
    const std::string name(pszName);
    Ix a = FindAttrNamed(n, name);
    if (!a) {
        a = MakeAttr(n, kNone, false);
        SetText(At(a).name, name);
    }
    // An attribute that already exists is kept, so its handle stays valid, but its value is
    // emptied.
    SetText(At(a).value, {});
    Record("AddAttrib", n, name);
    return HA(a);
}

BOOL ProfileStore::SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) {
    Ix n = N(pNode);
    if (!n || !pszName || !pszValue)
        return FALSE;
    // Either text may be a part of the value it replaces: work on copies.
    const std::string name(pszName), value(pszValue);
    Ix a = FindAttrNamed(n, name);
    if (!a) {
        a = MakeAttr(n, kNone, false);
        SetText(At(a).name, name);
    }
    SetText(At(a).value, value);
    Record("SetAttribute", n, name, value);
    return TRUE;
}

BOOL ProfileStore::SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) {
    Ix a = A(pAttrib);
    if (!a)
        return FALSE;
    // Either text may be a copy of the other's old one: take both first.
    std::string name(pszName ? pszName : ""), value(pszValue ? pszValue : "");
    // A null name or value leaves that part as it is. The name can therefore still be null when
    // the change is recorded below.
    if (pszName)
        SetText(At(a).name, name);
    if (pszValue)
        SetText(At(a).value, value);
    Record("SetAttrib", At(a).owner, At(a).name ? At(a).name : "", At(a).value);
    return TRUE;
}

BOOL ProfileStore::RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) {
    Ix n = N(pNode);
    if (!n || !pszName)
        return FALSE;
    std::string name(pszName);
    Ix prev = kNone;
    Ix a = Nd(n).firstAttr;
    // Goes through the whole list, so duplicates go too. After a removal prev stays, since it is
    // then the node before next: for x, y, y, z, removing "y" keeps prev at x until z is reached.
    while (a) {
        Ix next = At(a).next;
        if (At(a).name && NameEq(At(a).name, name)) {
            DestroyAttr(n, prev, a);
        } else {
            prev = a;
        }
        a = next;
    }
    Record("RemoveAttribute", n, name);
    return TRUE;
}

BOOL ProfileStore::RemoveAllAttribs(XMLNODE* pNode) {
    Ix n = N(pNode);
    if (!n)
        return FALSE;
    DestroyAttrs(n);
    Record("RemoveAllAttribs", n);
    return TRUE;
}

// ---- the host's side ------------------------------------------------------------

void ProfileStore::Clear(const char* rootName) {
    ReleaseAll();
    if (rootName)
        m_rootName = std::string(Bounded(rootName, kRootNameMax));
    // The list is known to be empty here, so the root is made without looking for one. Nothing is
    // recorded.
    MakeNode(kNone, kNone, false, m_rootName, XML_NODE_ELEMENT);
}

// The records, the text block with its size and the count of own texts have to move together:
// FreeText judges a text by the block of the store it is in. The stale handle counts and recorded
// writes stay with their objects.
void ProfileStore::SwapContent(ProfileStore& other) {
    std::swap(m_rootName, other.m_rootName);
    std::swap(m_first, other.m_first);
    std::swap(m_last, other.m_last);
    m_nodes.Swap(other.m_nodes);
    m_attribs.Swap(other.m_attribs);
    std::swap(m_block, other.m_block);
    std::swap(m_blockSize, other.m_blockSize);
    std::swap(m_ownTexts, other.m_ownTexts);
}

// Creates missing elements on the way and records nothing in the writes. Creation starts at the
// first missing step and each later step then lies below a new element, so a false result leaves
// the tree unchanged. An empty path sets the attribute on the root element itself.
bool ProfileStore::SetValue(std::string_view path, const char* attrib, const char* value) {
    if (!attrib || !value)
        return false;
    Ix cur = RootElement();
    if (!cur)
        return false;
    size_t pos = 0;
    // Empty steps are skipped. For "A//B", of size 4, pos takes the values 0, 2 and 3, giving "A",
    // "" and "B"; then pos is 5 and the loop ends.
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view step = path.substr(pos, end - pos);
        if (!step.empty()) {
            Ix next = FindNamed(cur, step);
            if (!next) {
                if (Nd(cur).type == XML_NODE_LEAF || Nd(cur).type == XML_NODE_TEXT)
                    return false;
                next = MakeNode(cur, kNone, false, step, XML_NODE_ELEMENT);
                if (Nd(cur).type == XML_NODE_EMPTY)
                    Nd(cur).type = XML_NODE_ELEMENT;
            }
            cur = next;
        }
        pos = end + 1;
    }
    Ix a = FindAttrNamed(cur, attrib);
    if (!a) {
        a = MakeAttr(cur, kNone, false);
        SetText(At(a).name, attrib);
    }
    SetText(At(a).value, value);
    return true;
}

const char* ProfileStore::GetValue(std::string_view path, const char* attrib) {
    if (!attrib)
        return nullptr;
    Ix cur = RootElement();
    size_t pos = 0;
    // A missing step sets cur to kNone and ends the loop; nothing is created.
    while (cur && pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view step = path.substr(pos, end - pos);
        if (!step.empty())
            cur = FindNamed(cur, step);
        pos = end + 1;
    }
    if (!cur)
        return nullptr;
    Ix a = FindAttrNamed(cur, attrib);
    return a ? At(a).value : nullptr;
}

// Walks the whole tree and returns the first fault found, or "" if there is none. Each stack entry
// holds a parent and the next of its children to visit, so deep nesting uses heap memory and not
// the call stack.
std::string ProfileStore::CheckLinks() const {
    std::unordered_set<Ix> seen;
    size_t attribs = 0;
    // Iterative walk: children lists, then back up through the parents.
    std::vector<std::pair<Ix, Ix>> stack; // (parent, next node to visit)
    stack.push_back({kNone, m_first});
    while (!stack.empty()) {
        auto& top = stack.back();
        const Ix n = top.second;
        const Ix parent = top.first;
        if (!n) {
            stack.pop_back();
            continue;
        }
        if (!m_nodes.IsLive(n))
            return "a node in the tree is not registered";
        const Node& node = Nd(n);
        // Moved on before the children are pushed, because push_back may move the stack's storage
        // and leave top dangling; n and parent are copies for the same reason.
        top.second = node.next;
        // A second visit means a loop or a shared node; stopping here also keeps the walk finite.
        if (!seen.insert(n).second)
            return std::string("a node is linked twice: ") + node.name;
        if (node.parent != parent)
            return "wrong parent link at " + PathOf(n);
        const Ix listFirst = parent ? Nd(parent).first : m_first;
        const Ix listLast = parent ? Nd(parent).last : m_last;
        // A node has no previous sibling exactly when it is the first of its list; the next test
        // does the same for the last.
        if ((node.prev == kNone) != (listFirst == n))
            return "wrong first link at " + PathOf(n);
        if ((node.next == kNone) != (listLast == n))
            return "wrong last link at " + PathOf(n);
        if (node.prev && Nd(node.prev).next != n)
            return "wrong previous link at " + PathOf(n);
        if (node.next && Nd(node.next).prev != n)
            return "wrong next link at " + PathOf(n);
        if (!node.name)
            return "a node without a name at " + PathOf(node.parent);
        Ix prevAttr = kNone;
        for (Ix a = node.firstAttr; a; a = At(a).next) {
            if (!m_attribs.IsLive(a))
                return "an attribute is not registered at " + PathOf(n);
            if (At(a).owner != n || !At(a).value)
                return "wrong attribute links at " + PathOf(n);
            // No more attributes can be linked than the pool holds, so a higher count means a
            // loop, which would otherwise run forever.
            if (++attribs > m_attribs.Count())
                return "attribute list loops at " + PathOf(n);
            prevAttr = a;
        }
        if (node.lastAttr != prevAttr)
            return "wrong last attribute at " + PathOf(n);
        if (node.first)
            stack.push_back({n, node.first});
    }
    // The walk finds just what can be reached from the top; fewer nodes than the pool holds means
    // that some were cut off without being released.
    if (seen.size() != m_nodes.Count())
        return "registered nodes are missing from the tree";
    if (attribs != m_attribs.Count())
        return "registered attributes are missing from the tree";
    if ((m_first == kNone) != (m_last == kNone))
        return "top level first/last disagree";
    return "";
}

} // namespace hostsim
