// The simulated host's XML profile store: a tree of element and text nodes with
// named attributes behind IXMLProfile, loaded from and saved to an XML file.
//
// The store holds GBK texts, as the host hands them to the add-in; files are
// UTF-8 and converted at load and save. Element names may start with a digit
// (user IDs such as "10086_JJCPCheckRiskFlag"), which XML itself does not allow:
// the loader accepts them and the saver writes them as they are. Comments load
// as nodes of type 5 and processing instructions as nodes of type 6, so that the
// lookups by name pass over them and saving writes them back.
//
// Handles are checked: a node or attribute that is not (or no longer) in the
// store gives the null or 0 result of the operation and is counted.
#pragma once

#include "host/ixmlprofile.h"
#include "hostsim/record_pool.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim {

// The result of loading or saving a store.
struct ProfileResult {
    enum Code {
        kOk,
        kFileMissing, // the file does not exist (the store is left as it was)
        kIoError,     // the file could not be read or written
        kBadUtf8,     // the file is not valid UTF-8
        kNotInGbk,    // the file holds a character that GBK lacks
        kParseError,  // the file is not well-formed XML
        kBadGbk,      // the store holds bytes that are not GBK
        kNotWritable, // the store holds something an XML file cannot hold
    };
    Code code = kOk;
    std::string message; // UTF-8, for people; names the place of the fault

    bool ok() const { return code == kOk; }
    static ProfileResult Ok() { return ProfileResult(); }
    static ProfileResult Fail(Code c, std::string text) {
        ProfileResult r;
        r.code = c;
        r.message = std::move(text);
        return r;
    }
};

// One change made through the store's operations, for tests that check what the
// add-in wrote. Texts are GBK; path is the node's path of names from the top.
struct ProfileWrite {
    std::string op;
    std::string path;
    std::string name;
    std::string value;
};

class ProfileStore final : public IXMLProfile {
public:
    // rootName null means "ROOT"; at most 255 bytes are kept.
    explicit ProfileStore(const char* rootName = nullptr);
    ~ProfileStore();

    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // ---- IXMLProfile ----
    int GetNodeType(XMLNODE* pNode) override;
    LPCSTR GetNodeName(XMLNODE* pNode) override;
    LPCSTR GetNodeText(XMLNODE* pNode) override;
    XMLNODE* GetParentNode(XMLNODE* pNode) override;
    XMLNODE* GetFirstChild(XMLNODE* pNode) override;
    XMLNODE* GetNextSibling(XMLNODE* pNode) override;
    XMLNODE* FindChild(XMLNODE* pNode, LPCSTR pszName) override;
    XMLNODE* InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen, int nType) override;
    XMLNODE* AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) override;
    XMLNODE* CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags) override;
    XMLNODE* FindPath(LPCSTR pszPath) override;
    BOOL RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                  LPCSTR pszValue) override;
    BOOL RemoveChildren(XMLNODE* pParent, LPCSTR pszName) override;
    BOOL RemoveNode(XMLNODE* pNode) override;
    BOOL SetNodeText(XMLNODE* pNode, LPCSTR pszText) override;
    BOOL SetNodeType(XMLNODE* pNode, int nType) override;
    LPCSTR GetAttribName(XMLATTRIB* pAttrib) override;
    LPCSTR GetAttribute(XMLNODE* pNode, LPCSTR pszName) override;
    LPCSTR GetAttribValue(XMLATTRIB* pAttrib) override;
    XMLATTRIB* GetFirstAttrib(XMLNODE* pNode) override;
    XMLATTRIB* GetNextAttrib(XMLATTRIB* pAttrib) override;
    XMLATTRIB* FindAttrib(XMLNODE* pNode, LPCSTR pszName) override;
    XMLATTRIB* InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) override;
    XMLATTRIB* AddAttrib(XMLNODE* pNode, LPCSTR pszName) override;
    BOOL SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) override;
    BOOL SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) override;
    BOOL RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) override;
    BOOL RemoveAllAttribs(XMLNODE* pNode) override;

    // ---- the host's side ----
    // Empties the store down to one empty root element named rootName (null: the
    // current root name).
    void Clear(const char* rootName = nullptr);
    // Replaces the content with that of a UTF-8 XML file or text. On failure the
    // store is left exactly as it was.
    ProfileResult LoadFile(const std::string& path);
    ProfileResult LoadUtf8(std::string_view text);
    // Writes the content as a UTF-8 XML file (through a temporary file, so that a
    // failed save leaves the old file) or text. On failure nothing is written.
    ProfileResult SaveFile(const std::string& path) const;
    ProfileResult SaveUtf8(std::string* pText) const;
    // Exchanges the trees and root names of two stores (each object, and so the
    // interface pointer the add-in holds, stays where it is).
    void SwapContent(ProfileStore& other);

    // Convenience for tests and scenario set-up, on GBK texts. A path is a list of
    // element names separated by '/', starting below the root element.
    bool SetValue(std::string_view path, const char* attrib, const char* value);
    // The attribute's value, or null when the element or the attribute is missing.
    const char* GetValue(std::string_view path, const char* attrib);

    const char* GetRootName() const { return m_rootName.c_str(); }
    // Number of nodes and attributes held.
    size_t NodeCount() const { return m_nodes.Count(); }
    size_t AttribCount() const { return m_attribs.Count(); }
    // Handles given to the operations that were not in the store.
    int StaleHandleCount() const { return m_staleHandles; }
    // "" when every link of the tree is consistent, else a description.
    std::string CheckLinks() const;
    // The changes made through the IXMLProfile operations since the last call.
    std::vector<ProfileWrite> TakeWrites();
    const std::vector<ProfileWrite>& Writes() const { return m_writes; }

    // Test hooks for the two ways a text is read. LoadWellFormedQuick: the quick
    // reader alone; true when it took the text (the store then holds it), false
    // when the text is outside what it reads (the store is left as it was).
    // LoadUtf8Checked: the full reader alone (pugixml and the checks around it),
    // which gives the reasons for a malformed profile. LoadUtf8 tries the first,
    // then the second; both give the same store for every text the first takes.
    bool LoadWellFormedQuick(std::string_view text);
    ProfileResult LoadUtf8Checked(std::string_view text);

private:
    friend class ProfileBuilder;
    using Ix = uint32_t; // a record's number in its pool; 0 is none
    static constexpr Ix kNone = 0;

    // Texts are NUL-terminated GBK (no text the store takes can hold a NUL). A
    // loaded text lies in the store's text block, the others in an allocation of
    // their own, which the store frees when the text goes.
    struct Node {
        Ix parent, prev, next, first, last, firstAttr, lastAttr;
        int type;
        const char* name;
    };
    struct Attr {
        Ix owner, next;
        const char* name; // null: an attribute without a name yet (InsertAttrib)
        const char* value;
    };

    Ix N(XMLNODE* h);
    Ix A(XMLATTRIB* h);
    XMLNODE* H(Ix n) { return n ? reinterpret_cast<XMLNODE*>(&m_nodes[n]) : nullptr; }
    XMLATTRIB* HA(Ix a) { return a ? reinterpret_cast<XMLATTRIB*>(&m_attribs[a]) : nullptr; }
    Node& Nd(Ix n) { return m_nodes[n]; }
    const Node& Nd(Ix n) const { return m_nodes[n]; }
    Attr& At(Ix a) { return m_attribs[a]; }
    const Attr& At(Ix a) const { return m_attribs[a]; }

    Ix FirstOf(Ix parent) const { return parent ? Nd(parent).first : m_first; }
    Ix RootElement() const;
    Ix FindNamed(Ix parent, std::string_view name) const;
    Ix FindAttrNamed(Ix n, std::string_view name) const;
    Ix MakeNode(Ix parent, Ix after, bool atStart, std::string_view name, int type);
    void LinkAfter(Ix parent, Ix after, bool atStart, Ix n);
    void Unlink(Ix n);
    void DestroySubtree(Ix n);
    void DestroyChildren(Ix parent);
    Ix MakeAttr(Ix owner, Ix after, bool atStart);
    void DestroyAttr(Ix owner, Ix prev, Ix a);
    void DestroyAttrs(Ix n);
    void EnsureRoot();
    Ix RenameRoot(std::string_view name);
    XMLNODE* Walk(LPCSTR pszPath, bool create, int type, DWORD flags);
    void Record(const char* op, Ix n, std::string_view name = {}, std::string_view value = {});
    std::string PathOf(Ix n) const;
    void ReleaseAll();

    // Texts.
    const char* OwnText(std::string_view text);
    void FreeText(const char* p);
    void SetText(const char*& slot, std::string_view text);
    bool InBlock(const char* p) const { return p >= m_block && p < m_block + m_blockSize; }
    void FreeTexts();

    std::string m_rootName;
    Ix m_first = kNone;
    Ix m_last = kNone;
    RecordPool<Node> m_nodes;
    RecordPool<Attr> m_attribs;
    char* m_block = nullptr; // the loaded texts
    size_t m_blockSize = 0;
    size_t m_ownTexts = 0; // texts in allocations of their own
    int m_staleHandles = 0;
    std::vector<ProfileWrite> m_writes;
};

} // namespace hostsim
