// ProfileStore: the tree operations of the host's profile store.
//
// The top level keeps a root element (the first node whose type is not 0, 5 or
// 6): AddChild and InsertChild at the top level rename it instead of adding a
// second one, and a removal that took it away makes it again, empty, under the
// store's root name. Only RemoveNode(XML_ALL_NODES) leaves the store empty.
#include "hostsim/profile_store.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_set>

namespace hostsim {
namespace {

const size_t kRootNameMax = 255;

char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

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

bool RootCandidate(int type) {
    return type != XML_NODE_LEAF && !Hidden(type);
}

std::string_view Bounded(LPCSTR psz, size_t max) {
    return psz ? std::string_view(psz, strnlen(psz, max)) : std::string_view();
}

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

ProfileStore::ProfileStore(const char* rootName) {
    m_rootName = std::string(Bounded(rootName ? rootName : "ROOT", kRootNameMax));
    MakeNode(nullptr, nullptr, false, m_rootName, XML_NODE_ELEMENT);
}

ProfileStore::~ProfileStore() {
    // The pools destroy every record they hold, chunk by chunk: no walk of the tree.
}

// ---- handles and links ------------------------------------------------------------

ProfileStore::Node* ProfileStore::N(XMLNODE* h) {
    if (!h)
        return nullptr;
    Node* n = reinterpret_cast<Node*>(h);
    if (m_nodes.IsLive(n))
        return n;
    ++m_staleHandles;
    return nullptr;
}

ProfileStore::Attr* ProfileStore::A(XMLATTRIB* h) {
    if (!h)
        return nullptr;
    Attr* a = reinterpret_cast<Attr*>(h);
    if (m_attribs.IsLive(a))
        return a;
    ++m_staleHandles;
    return nullptr;
}

ProfileStore::Node* ProfileStore::RootElement() const {
    for (Node* n = m_first; n; n = n->next) {
        if (RootCandidate(n->type))
            return n;
    }
    return nullptr;
}

ProfileStore::Node* ProfileStore::FindNamed(Node* parent, std::string_view name) const {
    for (Node* n = FirstOf(parent); n; n = n->next) {
        if (!Hidden(n->type) && NameEq(n->name, name))
            return n;
    }
    return nullptr;
}

void ProfileStore::LinkAfter(Node* parent, Node* after, bool atStart, Node* n) {
    Node*& first = parent ? parent->first : m_first;
    Node*& last = parent ? parent->last : m_last;
    if (!after && !atStart)
        after = last;
    n->parent = parent;
    n->prev = after;
    n->next = after ? after->next : first;
    if (n->next)
        n->next->prev = n;
    else
        last = n;
    if (after)
        after->next = n;
    else
        first = n;
}

ProfileStore::Node* ProfileStore::MakeNode(Node* parent, Node* after, bool atStart, std::string_view name,
                                           int type) {
    Node* n = m_nodes.Make();
    n->name = std::string(name);
    n->type = type;
    LinkAfter(parent, after, atStart, n);
    return n;
}

void ProfileStore::Unlink(Node* n) {
    Node*& first = n->parent ? n->parent->first : m_first;
    Node*& last = n->parent ? n->parent->last : m_last;
    if (n->prev)
        n->prev->next = n->next;
    else
        first = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        last = n->prev;
    n->prev = n->next = nullptr;
}

void ProfileStore::DestroySubtree(Node* top) {
    // Iterative, so that no depth of nesting can exhaust the stack.
    Node* cur = top;
    while (cur) {
        if (Node* c = cur->first) {
            cur->first = c->next;
            if (!cur->first)
                cur->last = nullptr;
            cur = c;
            continue;
        }
        Node* up = cur == top ? nullptr : cur->parent;
        DestroyAttrs(cur);
        m_nodes.Release(cur);
        cur = up;
    }
}

void ProfileStore::DestroyChildren(Node* parent) {
    while (Node* c = FirstOf(parent)) {
        Unlink(c);
        DestroySubtree(c);
    }
}

ProfileStore::Attr* ProfileStore::MakeAttr(Node* owner, Attr* after, bool atStart) {
    Attr* a = m_attribs.Make();
    a->owner = owner;
    if (!after && !atStart)
        after = owner->lastAttr;
    a->prev = after;
    a->next = after ? after->next : owner->firstAttr;
    if (a->next)
        a->next->prev = a;
    else
        owner->lastAttr = a;
    if (after)
        after->next = a;
    else
        owner->firstAttr = a;
    return a;
}

void ProfileStore::DestroyAttr(Attr* a) {
    Node* owner = a->owner;
    if (a->prev)
        a->prev->next = a->next;
    else
        owner->firstAttr = a->next;
    if (a->next)
        a->next->prev = a->prev;
    else
        owner->lastAttr = a->prev;
    m_attribs.Release(a);
}

void ProfileStore::DestroyAttrs(Node* n) {
    while (n->firstAttr)
        DestroyAttr(n->firstAttr);
}

void ProfileStore::EnsureRoot() {
    if (!RootElement())
        MakeNode(nullptr, nullptr, false, m_rootName, XML_NODE_ELEMENT);
}

ProfileStore::Node* ProfileStore::RenameRoot(std::string_view name) {
    m_rootName = std::string(name.substr(0, std::min(name.size(), kRootNameMax)));
    Node* root = RootElement();
    if (root && !NameEq(root->name, m_rootName))
        root->name = m_rootName;
    return root;
}

void ProfileStore::ReleaseAll() {
    DestroyChildren(nullptr);
}

std::string ProfileStore::PathOf(const Node* n) const {
    std::vector<const Node*> chain;
    for (; n; n = n->parent)
        chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += (*it)->name;
    }
    return path;
}

void ProfileStore::Record(const char* op, Node* n, std::string_view name, std::string_view value) {
    m_writes.push_back(ProfileWrite{op, PathOf(n), std::string(name), std::string(value)});
}

std::vector<ProfileWrite> ProfileStore::TakeWrites() {
    std::vector<ProfileWrite> out;
    out.swap(m_writes);
    return out;
}

// ---- navigation -----------------------------------------------------------------

int ProfileStore::GetNodeType(XMLNODE* pNode) {
    Node* n = N(pNode);
    return n ? n->type : XML_NODE_INVALID;
}

LPCSTR ProfileStore::GetNodeName(XMLNODE* pNode) {
    Node* n = N(pNode);
    return n ? n->name.c_str() : nullptr;
}

LPCSTR ProfileStore::GetNodeText(XMLNODE* pNode) {
    Node* n = N(pNode);
    if (!n || !n->first || n->first->type != XML_NODE_TEXT)
        return nullptr;
    return n->first->name.c_str();
}

XMLNODE* ProfileStore::GetParentNode(XMLNODE* pNode) {
    Node* n = N(pNode);
    return n ? H(n->parent) : nullptr;
}

XMLNODE* ProfileStore::GetFirstChild(XMLNODE* pNode) {
    if (!pNode)
        return H(m_first);
    Node* n = N(pNode);
    return n ? H(n->first) : nullptr;
}

XMLNODE* ProfileStore::GetNextSibling(XMLNODE* pNode) {
    Node* n = N(pNode);
    return n ? H(n->next) : nullptr;
}

XMLNODE* ProfileStore::FindChild(XMLNODE* pNode, LPCSTR pszName) {
    Node* parent = N(pNode);
    if (pNode && !parent)
        return nullptr;
    if (!pszName || !*pszName) {
        for (Node* n = FirstOf(parent); n; n = n->next) {
            if (!Hidden(n->type))
                return H(n);
        }
        return nullptr;
    }
    return H(FindNamed(parent, pszName));
}

// ---- creation -----------------------------------------------------------------

XMLNODE* ProfileStore::InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen,
                                   int nType) {
    Node* parent = N(pParent);
    Node* prev = N(pPrev);
    if ((pParent && !parent) || (pPrev && !prev))
        return nullptr;
    std::string_view name = Bounded(pszName, nNameLen > 0 ? static_cast<size_t>(nNameLen) : 0);
    if (!parent && RootCandidate(nType)) {
        if (Node* root = RenameRoot(name)) {
            Record("InsertChild", root);
            return H(root);
        }
        name = m_rootName;
    }
    if (prev && prev->parent != parent)
        return nullptr;
    Node* n = MakeNode(parent, prev, prev == nullptr, name, nType);
    Record("InsertChild", n);
    return H(n);
}

XMLNODE* ProfileStore::AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) {
    Node* parent = N(pParent);
    if (pParent && !parent)
        return nullptr;
    if (parent && (parent->type == XML_NODE_LEAF || parent->type == XML_NODE_TEXT))
        return nullptr;
    std::string_view name = pszName ? std::string_view(pszName) : std::string_view();
    if (!parent && nType != XML_NODE_LEAF) {
        dwFlags &= ~static_cast<DWORD>(XML_ADD_ALWAYS);
        if (Node* root = RenameRoot(Bounded(pszName, kRootNameMax))) {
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
        if (Node* found = FindNamed(parent, name)) {
            if (dwFlags & XML_ADD_CLEAR) {
                DestroyChildren(found);
                DestroyAttrs(found);
                Record("AddChild(clear)", found);
            }
            return H(found);
        }
    }
    Node* n = MakeNode(parent, nullptr, (dwFlags & XML_ADD_FIRST) != 0, name, nType);
    if (parent && parent->type == XML_NODE_EMPTY)
        parent->type = XML_NODE_ELEMENT;
    Record("AddChild", n);
    return H(n);
}

XMLNODE* ProfileStore::Walk(LPCSTR pszPath, bool create, int type, DWORD flags) {
    if (!pszPath)
        return nullptr;
    const char* p = pszPath;
    while (Blank(*p))
        ++p;
    Node* cur = nullptr;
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
        if (!*p)
            return H(cur);
        const char* step = p;
        while (*p && *p != '/')
            ++p;
        size_t len = static_cast<size_t>(p - step);
        while (len && Blank(step[len - 1]))
            --len;
        std::string_view name(step, len);
        if (Node* found = FindNamed(cur, name)) {
            cur = found;
            prevCreated = false;
            continue;
        }
        if (!create)
            return nullptr;
        if (prevCreated)
            cur->type = XML_NODE_ELEMENT;
        if (cur && cur->type != XML_NODE_ELEMENT)
            return nullptr;
        Node* after = nullptr;
        bool atStart = false;
        if (flags & XML_ADD_FIRST) {
            atStart = true;
        } else if (type == XML_NODE_LEAF) {
            // Behind the run of leaf nodes that opens the list, else first.
            Node* at = FirstOf(cur);
            while (at && at->next && at->next->type == XML_NODE_LEAF)
                at = at->next;
            if (at && at->type == XML_NODE_LEAF)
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
    Node* parent = N(pParent);
    if ((pParent && !parent) || !pszAttrib)
        return FALSE;
    // The texts may belong to a node that goes: work on copies.
    std::string nameCopy(pszName ? pszName : ""), attribCopy(pszAttrib), valueCopy(pszValue ? pszValue : "");
    pszName = pszName ? nameCopy.c_str() : nullptr;
    pszAttrib = attribCopy.c_str();
    pszValue = pszValue ? valueCopy.c_str() : nullptr;
    Node* c = FirstOf(parent);
    while (c) {
        Node* next = c->next;
        bool nameMatch = !pszName || (!Hidden(c->type) && NameEq(c->name, pszName));
        bool carries = false;
        for (Attr* a = nameMatch ? c->firstAttr : nullptr; a && !carries; a = a->next) {
            if (a->named && NameEq(a->name, pszAttrib))
                carries = !pszValue || NameEq(a->value, pszValue);
        }
        if (carries) {
            Record("RemoveChildrenWithAttrib", c, pszAttrib, pszValue ? pszValue : "");
            Unlink(c);
            DestroySubtree(c);
        }
        c = next;
    }
    EnsureRoot();
    return TRUE;
}

BOOL ProfileStore::RemoveChildren(XMLNODE* pParent, LPCSTR pszName) {
    Node* parent = N(pParent);
    if (pParent && !parent)
        return FALSE;
    std::string nameCopy(pszName ? pszName : "");
    pszName = pszName ? nameCopy.c_str() : nullptr;
    Node* c = FirstOf(parent);
    while (c) {
        Node* next = c->next;
        if (!pszName || (!Hidden(c->type) && NameEq(c->name, pszName))) {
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
    if (pNode == XML_ALL_NODES) {
        Record("RemoveNode(all)", nullptr);
        ReleaseAll();
        return TRUE;
    }
    Node* n = N(pNode);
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
    Node* n = N(pNode);
    if (!n || !pszText)
        return FALSE;
    if (n->type == XML_NODE_LEAF || n->type == XML_NODE_TEXT)
        return FALSE;
    if (n->type == XML_NODE_EMPTY)
        n->type = XML_NODE_ELEMENT;
    // The text may be a part of the one it replaces: work on a copy.
    const std::string text(pszText);
    if (!n->first) {
        MakeNode(n, nullptr, true, text, XML_NODE_TEXT);
    } else if (n->first->type == XML_NODE_TEXT) {
        n->first->name = text;
    } else {
        return FALSE;
    }
    Record("SetNodeText", n, {}, text);
    return TRUE;
}

BOOL ProfileStore::SetNodeType(XMLNODE* pNode, int nType) {
    Node* n = N(pNode);
    if (!n)
        return FALSE;
    n->type = nType;
    Record("SetNodeType", n, {}, std::to_string(nType));
    return TRUE;
}

// ---- attributes -------------------------------------------------------------------

LPCSTR ProfileStore::GetAttribName(XMLATTRIB* pAttrib) {
    Attr* a = A(pAttrib);
    return a ? a->name.c_str() : nullptr;
}

LPCSTR ProfileStore::GetAttribute(XMLNODE* pNode, LPCSTR pszName) {
    XMLATTRIB* h = FindAttrib(pNode, pszName);
    return h ? reinterpret_cast<Attr*>(h)->value.c_str() : nullptr;
}

LPCSTR ProfileStore::GetAttribValue(XMLATTRIB* pAttrib) {
    Attr* a = A(pAttrib);
    return a ? a->value.c_str() : nullptr;
}

XMLATTRIB* ProfileStore::GetFirstAttrib(XMLNODE* pNode) {
    Node* n = N(pNode);
    return n ? H(n->firstAttr) : nullptr;
}

XMLATTRIB* ProfileStore::GetNextAttrib(XMLATTRIB* pAttrib) {
    Attr* a = A(pAttrib);
    return a ? H(a->next) : nullptr;
}

XMLATTRIB* ProfileStore::FindAttrib(XMLNODE* pNode, LPCSTR pszName) {
    Node* n = N(pNode);
    if (!n || !pszName)
        return nullptr;
    for (Attr* a = n->firstAttr; a; a = a->next) {
        if (a->named && NameEq(a->name, pszName))
            return H(a);
    }
    return nullptr;
}

XMLATTRIB* ProfileStore::InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) {
    Node* n = N(pNode);
    Attr* prev = A(pPrev);
    if (!n || (pPrev && (!prev || prev->owner != n)))
        return nullptr;
    Attr* a = MakeAttr(n, prev, prev == nullptr);
    Record("InsertAttrib", n);
    return H(a);
}

XMLATTRIB* ProfileStore::AddAttrib(XMLNODE* pNode, LPCSTR pszName) {
    Node* n = N(pNode);
    if (!n || !pszName)
        return nullptr;
    // The name may be a part of the value that goes: work on a copy.
    const std::string name(pszName);
    Attr* a = reinterpret_cast<Attr*>(FindAttrib(pNode, name.c_str()));
    if (!a) {
        a = MakeAttr(n, nullptr, false);
        a->named = true;
        a->name = name;
    }
    a->value.clear();
    Record("AddAttrib", n, name);
    return H(a);
}

BOOL ProfileStore::SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) {
    Node* n = N(pNode);
    if (!n || !pszName || !pszValue)
        return FALSE;
    // Either text may be a part of the value it replaces: work on copies.
    const std::string name(pszName), value(pszValue);
    Attr* a = reinterpret_cast<Attr*>(FindAttrib(pNode, name.c_str()));
    if (!a) {
        a = MakeAttr(n, nullptr, false);
        a->named = true;
        a->name = name;
    }
    a->value = value;
    Record("SetAttribute", n, name, value);
    return TRUE;
}

BOOL ProfileStore::SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) {
    Attr* a = A(pAttrib);
    if (!a)
        return FALSE;
    // Either text may be a copy of the other's old one: take both first.
    std::string name(pszName ? pszName : ""), value(pszValue ? pszValue : "");
    if (pszName) {
        a->name = std::move(name);
        a->named = true;
    }
    if (pszValue)
        a->value = std::move(value);
    Record("SetAttrib", a->owner, a->name, a->value);
    return TRUE;
}

BOOL ProfileStore::RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) {
    Node* n = N(pNode);
    if (!n || !pszName)
        return FALSE;
    std::string name(pszName);
    Attr* a = n->firstAttr;
    while (a) {
        Attr* next = a->next;
        if (a->named && NameEq(a->name, name))
            DestroyAttr(a);
        a = next;
    }
    Record("RemoveAttribute", n, name);
    return TRUE;
}

BOOL ProfileStore::RemoveAllAttribs(XMLNODE* pNode) {
    Node* n = N(pNode);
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
    MakeNode(nullptr, nullptr, false, m_rootName, XML_NODE_ELEMENT);
}

void ProfileStore::SwapContent(ProfileStore& other) {
    std::swap(m_rootName, other.m_rootName);
    std::swap(m_first, other.m_first);
    std::swap(m_last, other.m_last);
    m_nodes.Swap(other.m_nodes);
    m_attribs.Swap(other.m_attribs);
}

bool ProfileStore::SetValue(std::string_view path, const char* attrib, const char* value) {
    if (!attrib || !value)
        return false;
    Node* cur = RootElement();
    if (!cur)
        return false;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view step = path.substr(pos, end - pos);
        if (!step.empty()) {
            Node* next = FindNamed(cur, step);
            if (!next) {
                if (cur->type == XML_NODE_LEAF || cur->type == XML_NODE_TEXT)
                    return false;
                next = MakeNode(cur, nullptr, false, step, XML_NODE_ELEMENT);
                if (cur->type == XML_NODE_EMPTY)
                    cur->type = XML_NODE_ELEMENT;
            }
            cur = next;
        }
        pos = end + 1;
    }
    Attr* a = nullptr;
    for (Attr* p = cur->firstAttr; p && !a; p = p->next) {
        if (p->named && NameEq(p->name, attrib))
            a = p;
    }
    if (!a) {
        a = MakeAttr(cur, nullptr, false);
        a->named = true;
        a->name = attrib;
    }
    a->value = value;
    return true;
}

const char* ProfileStore::GetValue(std::string_view path, const char* attrib) {
    if (!attrib)
        return nullptr;
    Node* cur = RootElement();
    size_t pos = 0;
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
    for (Attr* a = cur->firstAttr; a; a = a->next) {
        if (a->named && NameEq(a->name, attrib))
            return a->value.c_str();
    }
    return nullptr;
}

std::string ProfileStore::CheckLinks() const {
    std::unordered_set<const Node*> seen;
    size_t attribs = 0;
    // Iterative walk: children lists, then back up through the parents.
    const Node* parent = nullptr;
    const Node* first = m_first;
    std::vector<std::pair<const Node*, const Node*>> stack; // (parent, next node to visit)
    stack.push_back({nullptr, first});
    while (!stack.empty()) {
        auto& top = stack.back();
        const Node* n = top.second;
        parent = top.first;
        if (!n) {
            stack.pop_back();
            continue;
        }
        top.second = n->next;
        if (!m_nodes.IsLive(n))
            return "a node in the tree is not registered: " + n->name.str();
        if (!seen.insert(n).second)
            return "a node is linked twice: " + n->name.str();
        if (n->parent != parent)
            return "wrong parent link at " + PathOf(n);
        const Node* listFirst = parent ? parent->first : m_first;
        const Node* listLast = parent ? parent->last : m_last;
        if ((n->prev == nullptr) != (listFirst == n))
            return "wrong first link at " + PathOf(n);
        if ((n->next == nullptr) != (listLast == n))
            return "wrong last link at " + PathOf(n);
        if (n->prev && n->prev->next != n)
            return "wrong previous link at " + PathOf(n);
        if (n->next && n->next->prev != n)
            return "wrong next link at " + PathOf(n);
        const Attr* prevAttr = nullptr;
        for (const Attr* a = n->firstAttr; a; a = a->next) {
            if (!m_attribs.IsLive(a))
                return "an attribute is not registered at " + PathOf(n);
            if (a->owner != n || a->prev != prevAttr)
                return "wrong attribute links at " + PathOf(n);
            if (++attribs > m_attribs.Count())
                return "attribute list loops at " + PathOf(n);
            prevAttr = a;
        }
        if (n->lastAttr != prevAttr)
            return "wrong last attribute at " + PathOf(n);
        if (n->first)
            stack.push_back({n, n->first});
    }
    if (seen.size() != m_nodes.Count())
        return "registered nodes are missing from the tree";
    if (attribs != m_attribs.Count())
        return "registered attributes are missing from the tree";
    if ((m_first == nullptr) != (m_last == nullptr))
        return "top level first/last disagree";
    return "";
}

} // namespace hostsim
