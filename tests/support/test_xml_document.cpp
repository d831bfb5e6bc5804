// The module's XML tree: the root element, AddChild and its flags, paths,
// node text, attributes, removal, and the bounds on names, lengths and depth.
#include "orvanta/support/support_init.h"
#include "orvanta/support/xml_document.h"
#include "fixture/xml_tree_dump.h"
#include "win/debug_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Drives CXmlDocument through its public calls and checks the results mostly by comparing a text
// dump of the whole tree, so a node in the wrong place shows up as readily as a wrong name. Tests
// on the fixture share one document built before the body runs; where each case needs its own
// starting tree, the loop builds a local one. Refused calls are checked by their null or FALSE
// result and an unchanged tree, and reports are read from debugsink. Tests that count heap
// elements bracket their document between SupportLibraryInit and SupportLibraryShutdown, in that
// order.
class XmlDocumentTest : public ::testing::Test {
protected:
    // The report record outlives a single test, so it is emptied first; checks such as Count()
    // being 1 would otherwise see reports left by earlier tests. The doc member is built before
    // SetUp runs, so anything recorded by its construction is wiped as well.
    void SetUp() override { debugsink::Clear(); }
    CXmlDocument doc;

    // Takes whatever stands first at the top level, looked up afresh on each call. That is the
    // root element only while no other kind of node precedes it, so tests that put nodes in front
    // save the handle beforehand. It is null once all nodes are gone.
    XMLNODE* Root() { return doc.GetFirstChild(nullptr); }
    // Walks the sibling chain from the first top-level node, so it counts nodes of every type and
    // not just elements.
    int TopCount() {
        int n = 0;
        for (XMLNODE* p = doc.GetFirstChild(nullptr); p; p = doc.GetNextSibling(p))
            ++n;
        return n;
    }
    // One line per node: a dot for each level below the top, the type number, a colon and the
    // name, then the attributes in brackets. For example "..2:WTFUNC" is an element two levels
    // below the top.
    std::string Dump() { return DumpTree(doc); }
};

// ---- a new document and its heaps ------------------------------------------------

TEST(XmlDocumentNew, HoldsOneEmptyRootElement) {
    // Null and the empty string are different inputs: null falls back to "ROOT", while "" is kept
    // as an empty name.
    struct Case {
        const char* given;
        std::string name;
    } cases[] = {
        {nullptr, "ROOT"},
        {"Profile", "Profile"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CXmlDocument doc(c.given);
        EXPECT_EQ(DumpTree(doc), "2:" + c.name + "\n") << (c.given ? c.given : "(null)");
        // The document's root name and the element's own name are read by separate calls and can
        // differ in spelling, so both are looked at.
        EXPECT_EQ(std::string(doc.GetRootName()), c.name);
        EXPECT_EQ(doc.GetFirstAttrib(doc.GetFirstChild(nullptr)), nullptr);
    }
}

TEST(XmlDocumentNew, RootNameIsCutTo255Bytes) {
    // 300 bytes go in and the first 255 must come back both from the document's root name and from
    // the element itself.
    std::string longName(300, 'r');
    CXmlDocument doc(longName.c_str());
    EXPECT_EQ(std::string(doc.GetRootName()), longName.substr(0, 255));
    EXPECT_EQ(std::string(doc.GetNodeName(doc.GetFirstChild(nullptr))), longName.substr(0, 255));
}

TEST(XmlDocumentNew, UsesTheModuleWideHeapsOnceTheyExist) {
    {
        // Built before SupportLibraryInit, when there are no module-wide heaps to share, so it has
        // to bring its own.
        CXmlDocument own;
        EXPECT_TRUE(own.HasOwnHeaps());
    }
    SupportLibraryInit();
    // Taken after the init and before the document exists, so the later checks measure only what
    // the document adds.
    int before = GetModuleXmlNodeHeap()->GetUsedCount();
    {
        CXmlDocument shared;
        EXPECT_FALSE(shared.HasOwnHeaps());
        shared.AddChild(shared.GetFirstChild(nullptr), "Configs", XML_NODE_ELEMENT, XML_ADD_DEFAULT);
        // Two more node records than before: the root element made by the constructor and the
        // "Configs" child.
        EXPECT_EQ(GetModuleXmlNodeHeap()->GetUsedCount(), before + 2);
        shared.SetAttribute(shared.GetFirstChild(nullptr), "k", "v");
        EXPECT_EQ(GetModuleXmlAttribHeap()->GetUsedCount(), 1);
    }
    // Everything a document took goes back; the heaps themselves stay.
    EXPECT_EQ(GetModuleXmlNodeHeap()->GetUsedCount(), before);
    EXPECT_EQ(GetModuleXmlAttribHeap()->GetUsedCount(), 0);
    EXPECT_EQ(GetModuleXmlSmallStrHeap()->GetUsedCount(), 0);
    // Comes after the inner scope has ended: the shared document gives its records back to the
    // module heaps in its destructor, so the heaps must still exist at that point.
    SupportLibraryShutdown();
}

// ---- the root element ---------------------------------------------------------------

TEST_F(XmlDocumentTest, TopLevelCallsRenameTheRootInsteadOfAddingOne) {
    // The handle is saved once and compared after every call, because a rename must leave handles
    // already held by callers valid.
    XMLNODE* root = Root();
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers; the document
        // comes in as an argument.
        XMLNODE* (*call)(CXmlDocument&);
        const char* rootName;
        const char* elementName; // an element keeps its spelling when the name only differs in case
    } cases[] = {
        {"AddChild(null, X, 2, 0)", [](CXmlDocument& d) { return d.AddChild(nullptr, "X", 2, 0); }, "X", "X"},
        {"AddChild with ALWAYS", [](CXmlDocument& d) { return d.AddChild(nullptr, "Y", 2, XML_ADD_ALWAYS); },
         "Y", "Y"},
        {"AddChild of type 5", [](CXmlDocument& d) { return d.AddChild(nullptr, "Z", 5, 0); }, "Z", "Z"},
        {"AddChild equal but for case", [](CXmlDocument& d) { return d.AddChild(nullptr, "z", 2, 0); }, "z",
         "Z"},
        {"InsertChild with a length",
         [](CXmlDocument& d) { return d.InsertChild(nullptr, nullptr, "Profile", 3, 2); }, "Pro", "Pro"},
        {"InsertChild with a length past the text",
         [](CXmlDocument& d) { return d.InsertChild(nullptr, nullptr, "Q", 1000, 1); }, "Q", "Q"},
    };
    // The cases run on one document and build on each other. After "Z" the call with "z" changes
    // the stored root name to "z" but leaves the element spelled "Z". A length of 3 takes "Pro"
    // out of "Profile", and a length of 1000 on "Q" stops at the end of the text.
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(doc), root) << c.what;
        EXPECT_EQ(TopCount(), 1) << c.what;
        EXPECT_STREQ(doc.GetRootName(), c.rootName) << c.what;
        EXPECT_STREQ(doc.GetNodeName(root), c.elementName) << c.what;
    }
}

TEST_F(XmlDocumentTest, RootRenameKeeps255BytesAndStillFindsTheRoot) {
    // The name is cut from 400 bytes to 255, yet the second call passes all 400 again. It can only
    // match if the comparison also works on the cut name; otherwise a second top-level element
    // would appear.
    std::string longName(400, 'q');
    XMLNODE* root = doc.AddChild(nullptr, longName.c_str(), 2, 0);
    EXPECT_EQ(root, Root());
    EXPECT_EQ(std::string(doc.GetNodeName(root)), longName.substr(0, 255));
    // The same call again finds the same element instead of adding a second one.
    EXPECT_EQ(doc.AddChild(nullptr, longName.c_str(), 2, XML_ADD_DEFAULT), root);
    EXPECT_EQ(TopCount(), 1);
}

TEST_F(XmlDocumentTest, TopLevelNodesOfOtherKindsAreAddedBesideTheRoot) {
    // Saved before the insertions, since the hidden node ends up in front and Root() would then
    // return that one.
    XMLNODE* root = Root();
    XMLNODE* leaf = doc.AddChild(nullptr, "pi", XML_NODE_LEAF, 0);
    // The call matters as well as the type: AddChild of type 5 at the top level renames the root,
    // while InsertChild of type 5 links a node of its own. With no preceding sibling it goes
    // first, whereas the leaf from AddChild goes last.
    XMLNODE* hidden = doc.InsertChild(nullptr, nullptr, "comment", 7, XML_NODE_HIDDEN5);
    ASSERT_NE(leaf, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(Dump(), "5:comment\n2:ROOT\n0:pi\n");
    // The root search passes over them, and lookups by name pass over type 5.
    EXPECT_EQ(doc.FindPath("//"), root);
    EXPECT_EQ(doc.FindChild(nullptr, "comment"), nullptr);
    // A null name means the first node that lookups can see. The type 5 node stands before the
    // root and is passed over.
    EXPECT_EQ(doc.FindChild(nullptr, nullptr), root);
}

TEST_F(XmlDocumentTest, RemovingTheRootMakesItAgain) {
    struct Case {
        const char* what;
        BOOL (*remove)(CXmlDocument&);
    } cases[] = {
        {"RemoveNode(root)", [](CXmlDocument& d) { return d.RemoveNode(d.GetFirstChild(nullptr)); }},
        {"RemoveChildren(null, null)", [](CXmlDocument& d) { return d.RemoveChildren(nullptr, nullptr); }},
        {"RemoveChildren(null, name)", [](CXmlDocument& d) { return d.RemoveChildren(nullptr, "root"); }},
        {"RemoveChildrenWithAttrib",
         [](CXmlDocument& d) { return d.RemoveChildrenWithAttrib(nullptr, nullptr, "k", "V"); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new document, as the removal destroys the root with its attribute and
        // child. The names "root" and "V" differ in case from what is stored, so those cases also
        // show that matching ignores case.
        CXmlDocument d("Root");
        XMLNODE* root = d.GetFirstChild(nullptr);
        d.SetAttribute(root, "k", "v");
        d.AddChild(root, "child", 2, 0);
        EXPECT_TRUE(c.remove(d)) << c.what;
        // The new root carries the remembered name "Root" but neither the attribute nor the child,
        // so it is a fresh element and not the old one kept.
        EXPECT_EQ(DumpTree(d), "2:Root\n") << c.what;
    }
}

TEST_F(XmlDocumentTest, RootComesBackEvenBesideNodesOfOtherKinds) {
    doc.AddChild(nullptr, "leaf", XML_NODE_LEAF, 0);
    EXPECT_TRUE(doc.RemoveNode(Root()));
    // The root is appended behind the leaf that is left. From here on the first top-level node is
    // the leaf, so code must not assume that the root comes first.
    EXPECT_EQ(Dump(), "0:leaf\n2:ROOT\n");
}

TEST_F(XmlDocumentTest, RemoveAllLeavesNoNodeAndLaterCallsStayDefined) {
    XMLNODE* root = Root();
    doc.CreatePath("//Configs/WTFUNC", 2, 0);
    // Unlike removing the root by its handle or by name, XML_ALL_NODES does not make the root
    // again and leaves the document without a node.
    EXPECT_TRUE(doc.RemoveNode(XML_ALL_NODES));
    EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(Dump(), "");
    // Calls after it: lookups find nothing, the old handles are dead, and paths
    // anchored at the root lead nowhere.
    EXPECT_EQ(doc.FindPath("//"), nullptr);
    EXPECT_EQ(doc.FindPath("ROOT/Configs"), nullptr);
    EXPECT_EQ(doc.CreatePath("//Configs", 2, 0), nullptr);
    EXPECT_EQ(doc.GetNodeName(root), nullptr);
    // A dead handle is answered like a null one: the invalid type, a null name, and null or FALSE
    // from calls that would change something.
    EXPECT_EQ(doc.GetNodeType(root), XML_NODE_INVALID);
    EXPECT_EQ(doc.AddChild(root, "x", 2, 0), nullptr);
    EXPECT_EQ(doc.InsertChild(root, nullptr, "x", 1, 2), nullptr);
    EXPECT_FALSE(doc.SetAttribute(root, "k", "v"));
    EXPECT_FALSE(doc.RemoveNode(root));
    // Clearing a document that is already empty still succeeds, whereas removing one dead node
    // just above fails.
    EXPECT_TRUE(doc.RemoveNode(XML_ALL_NODES));
    EXPECT_EQ(Dump(), "");
    // A new root can be made; the document keeps its root name.
    XMLNODE* fresh = doc.AddChild(nullptr, "ROOT", 2, XML_ADD_DEFAULT);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Dump(), "2:ROOT\n");
    EXPECT_EQ(doc.FindPath("//"), fresh);
}

TEST_F(XmlDocumentTest, AParentThatIsNotInTheDocumentIsReported) {
    // A node of another document, while this one has no node at all.
    CXmlDocument other;
    // The handle is alive in its own document, so the refusal has to come from this document not
    // owning it. Exactly one report is expected and both trees must stay as they were.
    XMLNODE* foreign = other.GetFirstChild(nullptr);
    doc.RemoveNode(XML_ALL_NODES);
    EXPECT_EQ(doc.AddChild(foreign, "x", 2, 0), nullptr);
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 1u);
    EXPECT_EQ(debugsink::VerifyBoxes().Last().text, "FILE: LINE:0 EXCEPTION: pParentNode==NULL");
    EXPECT_EQ(Dump(), "");
    EXPECT_EQ(DumpTree(other), "2:ROOT\n");
}

// ---- AddChild -----------------------------------------------------------------------

TEST_F(XmlDocumentTest, AddChildFlags) {
    struct Case {
        const char* what;
        DWORD secondFlags;
        bool sameNode;
        const char* dump;
    } cases[] = {
        {"found again", 0, true, "2:ROOT\n.2:A [k=v]\n..2:kid\n.2:B\n"},
        {"found again, other case", XML_ADD_DEFAULT, true, "2:ROOT\n.2:A [k=v]\n..2:kid\n.2:B\n"},
        {"ALWAYS makes a second A", XML_ADD_ALWAYS, false, "2:ROOT\n.2:A [k=v]\n..2:kid\n.2:B\n.2:a\n"},
        {"ALWAYS|FIRST puts it first", XML_ADD_ALWAYS | XML_ADD_FIRST, false,
         "2:ROOT\n.2:a\n.2:A [k=v]\n..2:kid\n.2:B\n"},
        {"CLEAR empties the found one", XML_ADD_CLEAR, true, "2:ROOT\n.2:A\n.2:B\n"},
    };
    // Every case starts from A with an attribute and a child, followed by B, and then asks for
    // "a". Without ALWAYS the existing A is returned with its spelling kept; ALWAYS appends behind
    // B unless FIRST is given too; CLEAR strips the attribute and the child but keeps the same
    // node in its place.
    for (const Case& c : cases) {
        CXmlDocument d;
        XMLNODE* root = d.GetFirstChild(nullptr);
        XMLNODE* a = d.AddChild(root, "A", 2, 0);
        d.AddChild(a, "kid", 2, 0);
        d.SetAttribute(a, "k", "v");
        d.AddChild(root, "B", 2, 0);
        XMLNODE* again = d.AddChild(root, "a", 2, c.secondFlags);
        ASSERT_NE(again, nullptr) << c.what;
        EXPECT_EQ(again == a, c.sameNode) << c.what;
        EXPECT_EQ(DumpTree(d), c.dump) << c.what;
    }
}

TEST_F(XmlDocumentTest, AddChildDependsOnTheParentsType) {
    struct Case {
        int parentType;
        bool refused;
        int typeAfter;
    } cases[] = {
        {XML_NODE_LEAF, true, XML_NODE_LEAF},        {XML_NODE_EMPTY, false, XML_NODE_ELEMENT},
        {XML_NODE_ELEMENT, false, XML_NODE_ELEMENT}, {XML_NODE_TEXT, true, XML_NODE_TEXT},
        {XML_NODE_HIDDEN5, false, XML_NODE_HIDDEN5}, {7, false, 7},
    };
    // A leaf and a text node refuse children. An empty node accepts one and becomes an element by
    // it, while the other types accept one and stay as they are.
    for (const Case& c : cases) {
        // All parents are called "p", so ALWAYS is needed to get a new node of the wanted type
        // instead of one made by an earlier case.
        XMLNODE* parent = doc.AddChild(Root(), "p", c.parentType, XML_ADD_ALWAYS);
        XMLNODE* child = doc.AddChild(parent, "c", 2, 0);
        EXPECT_EQ(child == nullptr, c.refused) << c.parentType;
        EXPECT_EQ(doc.GetNodeType(parent), c.typeAfter) << c.parentType;
    }
}

TEST_F(XmlDocumentTest, LookupsByNamePassOverHiddenKindsAndFoldOnlyAscii) {
    XMLNODE* root = Root();
    // Added before the visible node of the same name, so a lookup that returns the second one must
    // have skipped this one.
    doc.AddChild(root, "Value", XML_NODE_HIDDEN6, 0);
    XMLNODE* value = doc.AddChild(root, "Value", 2, 0);
    // GBK "中" is D6 D0; folding must not touch bytes outside A-Z/a-z (F0 is not D0 + 0x20).
    XMLNODE* gbk = doc.AddChild(root, "\xD6\xD0", 2, 0);
    struct Case {
        const char* name;
        XMLNODE* expected;
    } cases[] = {
        {"Value", value},    {"VALUE", value},  {"value", value},      {"Valu", nullptr},
        {"Values", nullptr}, {"\xD6\xD0", gbk}, {"\xD6\xF0", nullptr}, {"\xF6\xD0", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.FindChild(root, c.name), c.expected) << c.name;
    // An empty name acts like null here and matches the first visible child. Attributes differ:
    // looking one up by an empty name finds nothing.
    EXPECT_EQ(doc.FindChild(root, ""), value);
    EXPECT_EQ(doc.FindChild(root, nullptr), value);
}

// ---- paths ---------------------------------------------------------------------------

TEST_F(XmlDocumentTest, PathsReachTheSameNodeWhateverTheirSpelling) {
    XMLNODE* made = doc.CreatePath("//Configs/WTFUNC", 2, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Dump(), "2:ROOT\n.2:Configs\n..2:WTFUNC\n");
    // A leading "//" stands for the root element, which may also be given by its name. Blanks
    // around a step, repeated slashes and a trailing slash do not count, and case is ignored.
    const char* spellings[] = {
        "//Configs/WTFUNC",           "ROOT/Configs/WTFUNC",     "root/configs/wtfunc",  "  //Configs/WTFUNC",
        "\t// Configs \t/ WTFUNC\t ", "ROOT//Configs///WTFUNC/", "/ROOT/Configs/WTFUNC",
    };
    for (const char* path : spellings) {
        EXPECT_EQ(doc.FindPath(path), made) << path;
        // On a complete path CreatePath only finds: the same handle comes back, and the dump after
        // the loop shows that nothing was added.
        EXPECT_EQ(doc.CreatePath(path, 2, 0), made) << path;
    }
    EXPECT_EQ(Dump(), "2:ROOT\n.2:Configs\n..2:WTFUNC\n");
}

TEST_F(XmlDocumentTest, PathEdgeCases) {
    struct Case {
        const char* path;
        // Slashes alone name the root, while an empty or blank string is no path at all. Without
        // the leading "//" the first step must name the root itself, so "Missing" fails there,
        // before any child is looked at.
        bool root; // true: the root element; false: null
    } cases[] = {
        {nullptr, false}, {"", false},    {"   \t", false},        {"//", true},       {" // ", true},
        {"///", true},    {"ROOT", true}, {"ROOT/Missing", false}, {"Missing", false}, {"//Missing", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.FindPath(c.path), c.root ? Root() : nullptr) << (c.path ? c.path : "(null)");
    EXPECT_EQ(doc.CreatePath(nullptr, 2, 0), nullptr);
    EXPECT_EQ(doc.CreatePath("", 2, 0), nullptr);
    EXPECT_EQ(Dump(), "2:ROOT\n");
}

TEST_F(XmlDocumentTest, CreatePathStopsAtAnExistingNodeThatIsNotAnElement) {
    CXmlDocument d("A");
    d.SetNodeType(d.GetFirstChild(nullptr), XML_NODE_EMPTY);
    // CreatePath does not turn an empty node into an element on its way, as AddChild does with an
    // empty parent. It gives up and leaves the tree untouched.
    EXPECT_EQ(d.CreatePath("A/B", 2, 0), nullptr);
    EXPECT_EQ(DumpTree(d), "1:A\n");
    XMLNODE* text = d.AddChild(nullptr, "A", 2, 0);
    d.SetNodeType(text, XML_NODE_ELEMENT);
    // Setting the text hangs a text node below A, and the step behind it would need that node as a
    // parent.
    d.SetNodeText(text, "t");
    EXPECT_EQ(d.CreatePath("A/t/x", 2, 0), nullptr) << "a text node takes no child";
}

TEST_F(XmlDocumentTest, CreatePathMakesIntermediateStepsElements) {
    // The type argument applies to the last step only. Were the leaf type given to a and b as
    // well, they could take no children and the path could not be finished.
    XMLNODE* leaf = doc.CreatePath("//a/b/c", XML_NODE_LEAF, 0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(Dump(), "2:ROOT\n.2:a\n..2:b\n...0:c\n");
}

TEST_F(XmlDocumentTest, CreatePathPlacesNewNodesByType) {
    struct Case {
        const char* what;
        int type;
        DWORD flags;
        const char* dump;
    } cases[] = {
        {"element last", 2, 0, "2:ROOT\n.0:l1\n.0:l2\n.2:e1\n.2:new\n"},
        {"FIRST first", 2, XML_ADD_FIRST, "2:ROOT\n.2:new\n.0:l1\n.0:l2\n.2:e1\n"},
        {"leaf after the leading leaves", 0, 0, "2:ROOT\n.0:l1\n.0:l2\n.0:new\n.2:e1\n"},
    };
    // The two FIRST calls run in reverse, l2 and then l1, giving the order l1, l2, e1. A new
    // element then goes to the end, a new leaf behind the opening run of leaves, so after l2, and
    // FIRST overrides both.
    for (const Case& c : cases) {
        CXmlDocument d;
        XMLNODE* root = d.GetFirstChild(nullptr);
        d.AddChild(root, "e1", 2, 0);
        d.AddChild(root, "l2", 0, XML_ADD_FIRST);
        d.AddChild(root, "l1", 0, XML_ADD_FIRST);
        ASSERT_NE(d.CreatePath("//new", c.type, c.flags), nullptr) << c.what;
        EXPECT_EQ(DumpTree(d), c.dump) << c.what;
    }
    // A leaf goes first when the list does not open with leaves.
    CXmlDocument d;
    d.AddChild(d.GetFirstChild(nullptr), "e1", 2, 0);
    d.CreatePath("//new", 0, 0);
    EXPECT_EQ(DumpTree(d), "2:ROOT\n.0:new\n.2:e1\n");
}

TEST_F(XmlDocumentTest, DeepPathsAndLongNames) {
    // 20000 steps: made, found, and removed without recursion.
    std::string path = "/";
    // The string starts as "/", so the first "/n" completes the "//" that anchors the path at the
    // root, and each further one adds a step.
    for (int i = 0; i < 20000; ++i)
        path += "/n";
    XMLNODE* deep = doc.CreatePath(path.c_str(), 2, 0);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(doc.FindPath(path.c_str()), deep);
    std::string longStep(5000, 'x');
    XMLNODE* longNode = doc.CreatePath(("//" + longStep).c_str(), 2, 0);
    // The limit of 255 bytes holds for the root's name only; a step of 5000 bytes is kept whole.
    EXPECT_EQ(std::string(doc.GetNodeName(longNode)), longStep);
    // 4999 bytes of the same letter must not match the 5000 stored, so names are compared over
    // their full length.
    EXPECT_EQ(doc.FindPath(("//" + longStep.substr(1)).c_str()), nullptr);
    EXPECT_TRUE(doc.RemoveNode(doc.FindChild(Root(), "n")));
    EXPECT_EQ(doc.FindPath(path.c_str()), nullptr);
}

// ---- text and type ------------------------------------------------------------------

TEST_F(XmlDocumentTest, NodeText) {
    XMLNODE* root = Root();
    XMLNODE* bare = doc.AddChild(root, "bare", XML_NODE_EMPTY, 0);
    XMLNODE* parent = doc.AddChild(root, "parent", 2, 0);
    doc.AddChild(parent, "kid", 2, 0);
    XMLNODE* leaf = doc.AddChild(root, "leaf", XML_NODE_LEAF, 0);
    struct Case {
        const char* what;
        XMLNODE* node;
        const char* text;
        BOOL result;
        const char* readBack;
    } cases[] = {
        {"adds a text node", bare, "hello", TRUE, "hello"},
        {"replaces the text", bare, "again", TRUE, "again"},
        {"empty text", bare, "", TRUE, ""},
        {"first child is an element", parent, "x", FALSE, nullptr},
        {"null text", bare, nullptr, FALSE, ""},
        {"null node", nullptr, "x", FALSE, nullptr},
        {"a leaf takes no text", leaf, "x", FALSE, nullptr},
    };
    // The rows on bare depend on their order: the text goes from "hello" to "again" to "", and the
    // null text that follows is refused and leaves the "" in place.
    for (const Case& c : cases) {
        EXPECT_EQ(doc.SetNodeText(c.node, c.text), c.result) << c.what;
        // A null readBack means that GetNodeText itself must return null, which is not the same as
        // a node whose text is empty.
        if (c.readBack)
            EXPECT_STREQ(doc.GetNodeText(c.node), c.readBack) << c.what;
        else
            EXPECT_EQ(doc.GetNodeText(c.node), nullptr) << c.what;
    }
    // The node was made as an empty one; taking a text child turned it into an element.
    EXPECT_EQ(doc.GetNodeType(bare), XML_NODE_ELEMENT);
    EXPECT_EQ(doc.GetNodeType(doc.GetFirstChild(bare)), XML_NODE_TEXT);
    EXPECT_EQ(doc.AddChild(doc.GetFirstChild(bare), "x", 2, 0), nullptr);
    EXPECT_EQ(Dump(), "2:ROOT\n.2:bare\n..3:\n.2:parent\n..2:kid\n.0:leaf\n");
}

TEST_F(XmlDocumentTest, NullArgumentsGiveTheirResults) {
    EXPECT_EQ(doc.GetNodeType(nullptr), XML_NODE_INVALID);
    EXPECT_EQ(doc.GetNodeName(nullptr), nullptr);
    EXPECT_EQ(doc.GetNodeText(nullptr), nullptr);
    EXPECT_EQ(doc.GetParentNode(nullptr), nullptr);
    EXPECT_EQ(doc.GetNextSibling(nullptr), nullptr);
    EXPECT_FALSE(doc.RemoveNode(nullptr));
    EXPECT_FALSE(doc.SetNodeType(nullptr, 2));
    EXPECT_EQ(doc.GetAttribName(nullptr), nullptr);
    EXPECT_EQ(doc.GetAttribValue(nullptr), nullptr);
    EXPECT_EQ(doc.GetAttribute(nullptr, "k"), nullptr);
    EXPECT_EQ(doc.GetAttribute(Root(), nullptr), nullptr);
    EXPECT_EQ(doc.GetFirstAttrib(nullptr), nullptr);
    EXPECT_EQ(doc.GetNextAttrib(nullptr), nullptr);
    EXPECT_EQ(doc.FindAttrib(Root(), nullptr), nullptr);
    EXPECT_EQ(doc.InsertAttrib(nullptr, nullptr), nullptr);
    EXPECT_EQ(doc.AddAttrib(nullptr, "k"), nullptr);
    EXPECT_EQ(doc.AddAttrib(Root(), nullptr), nullptr);
    EXPECT_FALSE(doc.SetAttribute(nullptr, "k", "v"));
    EXPECT_FALSE(doc.SetAttribute(Root(), nullptr, "v"));
    EXPECT_FALSE(doc.SetAttribute(Root(), "k", nullptr));
    EXPECT_FALSE(doc.SetAttrib(nullptr, "k", "v"));
    EXPECT_FALSE(doc.RemoveAttribute(nullptr, "k"));
    EXPECT_FALSE(doc.RemoveAttribute(Root(), nullptr));
    EXPECT_FALSE(doc.RemoveAllAttribs(nullptr));
    // A null attribute name is refused instead of meaning any attribute. A null child name, by
    // contrast, does stand for all children.
    EXPECT_FALSE(doc.RemoveChildrenWithAttrib(Root(), nullptr, nullptr, nullptr));
    EXPECT_EQ(Dump(), "2:ROOT\n");
    // Null arguments are ordinary failures and raise no report, unlike a parent from another
    // document.
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty());
}

// ---- attributes -----------------------------------------------------------------------

TEST_F(XmlDocumentTest, Attributes) {
    XMLNODE* n = Root();
    EXPECT_TRUE(doc.SetAttribute(n, "QSID", "16"));
    EXPECT_TRUE(doc.SetAttribute(n, "Other", "x"));
    EXPECT_STREQ(doc.GetAttribute(n, "qsid"), "16");
    // The value is replaced in place: the attribute keeps its first spelling, QSID, and its
    // position before Other.
    EXPECT_TRUE(doc.SetAttribute(n, "qsid", "17"));
    EXPECT_EQ(Dump(), "2:ROOT [QSID=17] [Other=x]\n");
    // AddAttrib finds the attribute and empties its value, or appends a new one.
    XMLATTRIB* found = doc.AddAttrib(n, "OTHER");
    EXPECT_EQ(found, doc.FindAttrib(n, "Other"));
    EXPECT_STREQ(doc.GetAttribValue(found), "");
    XMLATTRIB* added = doc.AddAttrib(n, "New");
    EXPECT_EQ(doc.GetNextAttrib(found), added);
    EXPECT_EQ(Dump(), "2:ROOT [QSID=17] [Other=] [New=]\n");
    // SetAttrib replaces what it is given.
    EXPECT_TRUE(doc.SetAttrib(added, nullptr, "v"));
    // For SetAttrib a null name or value means leave that part alone, so "v" set just before
    // survives the renaming. SetAttribute, in contrast, refuses a null value and changes nothing.
    EXPECT_TRUE(doc.SetAttrib(added, "Renamed", nullptr));
    EXPECT_EQ(Dump(), "2:ROOT [QSID=17] [Other=] [Renamed=v]\n");
    EXPECT_FALSE(doc.SetAttribute(n, "QSID", nullptr));
    EXPECT_STREQ(doc.GetAttribute(n, "QSID"), "17");
}

TEST_F(XmlDocumentTest, InsertedAttributesHaveNoNameUntilGivenOne) {
    XMLNODE* n = Root();
    doc.SetAttribute(n, "a", "1");
    doc.SetAttribute(n, "b", "2");
    // With no preceding attribute the new one goes to the front, ahead of a.
    XMLATTRIB* first = doc.InsertAttrib(n, nullptr);
    ASSERT_EQ(doc.GetFirstAttrib(n), first);
    EXPECT_STREQ(doc.GetAttribName(first), "");
    EXPECT_EQ(doc.FindAttrib(n, ""), nullptr) << "a nameless attribute matches no name";
    XMLATTRIB* middle = doc.InsertAttrib(n, doc.FindAttrib(n, "a"));
    EXPECT_EQ(doc.GetNextAttrib(doc.FindAttrib(n, "a")), middle);
    doc.SetAttrib(middle, "m", nullptr);
    EXPECT_EQ(Dump(), "2:ROOT [=] [a=1] [m=] [b=2]\n");
    // A preceding attribute of another node links nothing.
    XMLNODE* other = doc.AddChild(n, "o", 2, 0);
    // The attribute middle belongs to n. Linking behind it while naming another node would mix two
    // lists, so the call returns null and other stays without attributes.
    EXPECT_EQ(doc.InsertAttrib(other, middle), nullptr);
    EXPECT_EQ(doc.GetFirstAttrib(other), nullptr);
}

TEST_F(XmlDocumentTest, RemoveAttributeTakesEveryOneOfThatName) {
    XMLNODE* n = Root();
    doc.SetAttribute(n, "k", "1");
    doc.SetAttribute(n, "x", "2");
    // SetAttribute would find k and overwrite it, as names ignore case. A second attribute of that
    // name therefore has to be inserted without a name and named afterwards.
    doc.SetAttrib(doc.InsertAttrib(n, doc.FindAttrib(n, "x")), "K", "3");
    EXPECT_TRUE(doc.RemoveAttribute(n, "k"));
    EXPECT_EQ(Dump(), "2:ROOT [x=2]\n");
    // Success means that no attribute of that name is left, so a name that was never there also
    // gives TRUE.
    EXPECT_TRUE(doc.RemoveAttribute(n, "missing"));
    EXPECT_TRUE(doc.RemoveAllAttribs(n));
    EXPECT_EQ(doc.GetFirstAttrib(n), nullptr);
}

TEST_F(XmlDocumentTest, ShortTextsLiveInTheShortStringHeap) {
    struct Case {
        size_t length;
        BOOL small;
    } cases[] = {{0, TRUE}, {1, TRUE}, {15, TRUE}, {16, FALSE}, {300, FALSE}};
    // The same attribute is reused, so its value grows across the limit: 15 bytes and their NUL
    // make 16 and still count as short, while 16 bytes do not.
    for (const Case& c : cases) {
        std::string text(c.length, 'v');
        ASSERT_TRUE(doc.SetAttribute(Root(), "k", text.c_str()));
        XMLATTRIB* a = doc.FindAttrib(Root(), "k");
        EXPECT_EQ(a->value.m_bSmall, c.small) << c.length;
        EXPECT_EQ(std::string(doc.GetAttribValue(a)), text) << c.length;
    }
}

TEST_F(XmlDocumentTest, DeadAttributesAndNodesGiveNullResults) {
    XMLNODE* n = doc.AddChild(Root(), "n", 2, 0);
    doc.SetAttribute(n, "k", "v");
    XMLATTRIB* a = doc.FindAttrib(n, "k");
    doc.RemoveAttribute(n, "k");
    // The handle outlives its attribute on purpose: reading gives null and writing gives FALSE,
    // not the old contents.
    EXPECT_EQ(doc.GetAttribName(a), nullptr);
    EXPECT_FALSE(doc.SetAttrib(a, "x", "y"));
    EXPECT_TRUE(doc.RemoveNode(n));
    EXPECT_FALSE(doc.RemoveNode(n)) << "a removed node is no longer in the tree";
    EXPECT_EQ(doc.GetNodeName(n), nullptr);
    EXPECT_EQ(doc.FindChild(n, nullptr), nullptr);
    EXPECT_EQ(Dump(), "2:ROOT\n");
}

TEST_F(XmlDocumentTest, ArgumentsMayPointIntoWhatTheCallChanges) {
    // Texts longer than a short-string block, so that a released one is really gone.
    const char* longName = "a_name_longer_than_fifteen_bytes";
    XMLNODE* root = Root();
    XMLNODE* first = doc.AddChild(root, longName, 2, XML_ADD_ALWAYS);
    doc.AddChild(root, longName, 2, XML_ADD_ALWAYS);
    doc.AddChild(root, "keep", 2, 0);
    // The name argument is the text inside the first node to be removed. If the call went on
    // reading it after releasing that node, the second node of the same name might not be matched
    // and would stay.
    EXPECT_TRUE(doc.RemoveChildren(root, doc.GetNodeName(first)));
    EXPECT_EQ(Dump(), "2:ROOT\n.2:keep\n");

    XMLNODE* keep = doc.FindChild(root, "keep");
    doc.SetAttribute(keep, longName, "value_longer_than_fifteen_bytes");
    doc.SetAttribute(doc.AddChild(root, "x", 2, 0), longName, "value_longer_than_fifteen_bytes");
    XMLATTRIB* a = doc.FindAttrib(keep, longName);
    // Name and value both belong to an attribute of keep, which is removed before x. Both must
    // still be readable when x is compared.
    EXPECT_TRUE(doc.RemoveChildrenWithAttrib(root, nullptr, doc.GetAttribName(a), doc.GetAttribValue(a)));
    EXPECT_EQ(Dump(), "2:ROOT\n");

    doc.SetAttribute(root, longName, "1");
    // Inserted and then named, since SetAttribute would only have replaced the value of the first
    // one.
    doc.SetAttrib(doc.InsertAttrib(root, doc.FindAttrib(root, longName)), longName, "2");
    EXPECT_TRUE(doc.RemoveAttribute(root, doc.GetAttribName(doc.GetFirstAttrib(root))));
    EXPECT_EQ(doc.GetFirstAttrib(root), nullptr);

    doc.SetAttribute(root, "first_name_longer_than_fifteen", "first_value_longer_than_fifteen");
    XMLATTRIB* b = doc.GetFirstAttrib(root);
    // Swaps name and value using the attribute's own strings. Storing the new name releases the
    // old one, which is also the new value, so both arguments have to be taken over before either
    // is replaced.
    EXPECT_TRUE(doc.SetAttrib(b, doc.GetAttribValue(b), doc.GetAttribName(b)));
    EXPECT_EQ(Dump(), "2:ROOT [first_value_longer_than_fifteen=first_name_longer_than_fifteen]\n");
    EXPECT_TRUE(doc.SetNodeText(root, "a_text_longer_than_fifteen_bytes"));
    // Source and target are the same string here, so it must not be released before it has been
    // copied.
    EXPECT_TRUE(doc.SetNodeText(root, doc.GetNodeText(root)));
    EXPECT_STREQ(doc.GetNodeText(root), "a_text_longer_than_fifteen_bytes");
}

// ---- InsertChild ------------------------------------------------------------------

TEST_F(XmlDocumentTest, InsertChildNamesByLengthAndLinksAfterThePrecedingSibling) {
    XMLNODE* root = Root();
    XMLNODE* a = doc.AddChild(root, "a", 2, 0);
    doc.AddChild(root, "c", 2, 0);
    struct Case {
        XMLNODE* prev;
        const char* name;
        int length;
    } cases[] = {
        {a, "bxyz", 1},        // after a
        {nullptr, "first", 5}, // first
        {a, "long", 1000},     // longer than the text: up to its NUL
        {a, "none", 0},        // empty name
        {a, "neg", -5},        // empty name
        {a, nullptr, 4},       // empty name
    };
    // Each insertion after a lands directly behind it, so the later ones stand closer to a. From
    // a, c the list grows to a, b, c, then first, a, b, c, then first, a, long, b, c, and the
    // three nameless nodes push in before long.
    for (const Case& c : cases)
        ASSERT_NE(doc.InsertChild(root, c.prev, c.name, c.length, 2), nullptr)
            << (c.name ? c.name : "(null)");
    EXPECT_EQ(Dump(), "2:ROOT\n.2:first\n.2:a\n.2:\n.2:\n.2:\n.2:long\n.2:b\n.2:c\n");
    // A preceding sibling that is not a child of the parent links nothing.
    XMLNODE* other = doc.AddChild(root, "other", 2, 0);
    EXPECT_EQ(doc.InsertChild(other, a, "x", 1, 2), nullptr);
    // A null parent means the top level, where a is no sibling either. The leaf type is used
    // because an element at the top level would take the renaming path.
    EXPECT_EQ(doc.InsertChild(nullptr, a, "x", 1, XML_NODE_LEAF), nullptr);
    EXPECT_EQ(doc.GetFirstChild(other), nullptr);
}

TEST_F(XmlDocumentTest, InsertChildNeitherChecksNorChangesTheParentsType) {
    XMLNODE* empty = doc.AddChild(Root(), "e", XML_NODE_EMPTY, 0);
    // AddChild would have turned this parent into an element; InsertChild leaves that to the
    // caller.
    ASSERT_NE(doc.InsertChild(empty, nullptr, "x", 1, 2), nullptr);
    EXPECT_EQ(doc.GetNodeType(empty), XML_NODE_EMPTY);
}

// ---- removal ------------------------------------------------------------------------

TEST_F(XmlDocumentTest, RemoveChildrenAndRemoveChildrenWithAttrib) {
    struct Case {
        const char* what;
        const char* name;
        const char* attrib;
        const char* value;
        const char* dump;
    } cases[] = {
        {"all children", nullptr, nullptr, nullptr, "2:ROOT\n"},
        {"by name", "value", nullptr, nullptr, "2:ROOT\n.2:Other [k=1]\n.5:Value\n"},
        {"carrying k", nullptr, "k", nullptr, "2:ROOT\n.5:Value\n"},
        {"carrying K=A (value ignoring case)", nullptr, "K", "A",
         "2:ROOT\n.2:Value [k=1]\n.2:Other [k=1]\n.5:Value\n"},
        {"named Value carrying k=1", "Value", "k", "1", "2:ROOT\n.2:Value [k=a]\n.2:Other [k=1]\n.5:Value\n"},
        {"nothing carries z", nullptr, "z", nullptr,
         "2:ROOT\n.2:Value [k=1]\n.2:Value [k=a]\n.2:Other [k=1]\n.5:Value\n"},
    };
    for (const Case& c : cases) {
        CXmlDocument d;
        XMLNODE* root = d.GetFirstChild(nullptr);
        d.SetAttribute(d.AddChild(root, "Value", 2, XML_ADD_ALWAYS), "k", "1");
        d.SetAttribute(d.AddChild(root, "Value", 2, XML_ADD_ALWAYS), "k", "a");
        d.SetAttribute(d.AddChild(root, "Other", 2, XML_ADD_ALWAYS), "k", "1");
        // Has the same name but a hidden type: removal by name passes over it, while removal
        // without a name takes it too. It has no attribute, so the attribute cases leave it as
        // well.
        d.AddChild(root, "Value", XML_NODE_HIDDEN5, XML_ADD_ALWAYS);
        // A row without an attribute name goes to RemoveChildren, since the other call refuses a
        // null one.
        BOOL result = c.attrib ? d.RemoveChildrenWithAttrib(root, c.name, c.attrib, c.value)
                               : d.RemoveChildren(root, c.name);
        // TRUE is expected even when nothing matched, as in the last row; the dump tells whether
        // anything was removed.
        EXPECT_TRUE(result) << c.what;
        EXPECT_EQ(DumpTree(d), c.dump) << c.what;
    }
}

TEST_F(XmlDocumentTest, RemovalReleasesEveryRecord) {
    // The fixture's doc was built before this call and so uses its own heaps. The module heaps
    // count the records of d alone, and doc can still be destroyed after the shutdown.
    SupportLibraryInit();
    {
        CXmlDocument d;
        int nodes = GetModuleXmlNodeHeap()->GetUsedCount();
        XMLNODE* root = d.GetFirstChild(nullptr);
        // The handle returned is that of the last step, so a points at the node named "c"; the
        // node named "a" is fetched by its path below.
        XMLNODE* a = d.CreatePath("//a/b/c", 2, 0);
        // A value of 100 bytes is too long for the short-string heap, so this removal has to
        // release both kinds of text.
        d.SetAttribute(a, "long", std::string(100, 'z').c_str());
        d.SetAttribute(d.FindPath("//a"), "k", "v");
        d.SetNodeText(d.AddChild(root, "t", 2, 0), "text");
        EXPECT_TRUE(d.RemoveChildren(root, nullptr));
        EXPECT_EQ(GetModuleXmlNodeHeap()->GetUsedCount(), nodes);
        EXPECT_EQ(GetModuleXmlAttribHeap()->GetUsedCount(), 0);
        EXPECT_EQ(GetModuleXmlSmallStrHeap()->GetUsedCount(), 1) << "only the root's name is left";
    }
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty()) << "no record was released twice";
    SupportLibraryShutdown();
}

// A release of more records than one part of its batch holds gives every one back,
// part after part, each once.
TEST_F(XmlDocumentTest, ALargeRemovalReleasesEveryRecordInParts) {
    SupportLibraryInit();
    {
        CXmlDocument d;
        // Read after d exists, so the root's node record is part of the baseline, and its name
        // likewise in strs.
        const int nodes = GetModuleXmlNodeHeap()->GetUsedCount();
        const int strs = GetModuleXmlSmallStrHeap()->GetUsedCount();
        XMLNODE* top = d.AddChild(d.GetFirstChild(nullptr), "top", 2, XML_ADD_ALWAYS);
        for (int i = 0; i < 70000; ++i) {
            XMLNODE* child = d.AddChild(top, "c", 2, XML_ADD_ALWAYS);
            if (i % 2 == 0)
                d.SetAttribute(child, "k", "v");
        }
        // 70000 children and their parent top make 70001 nodes; every second child, starting with
        // the first, has an attribute, which makes 35000.
        EXPECT_EQ(GetModuleXmlNodeHeap()->GetUsedCount(), nodes + 70001);
        EXPECT_EQ(GetModuleXmlAttribHeap()->GetUsedCount(), 35000);
        EXPECT_TRUE(d.RemoveNode(top));
        EXPECT_EQ(GetModuleXmlNodeHeap()->GetUsedCount(), nodes);
        EXPECT_EQ(GetModuleXmlAttribHeap()->GetUsedCount(), 0);
        EXPECT_EQ(GetModuleXmlSmallStrHeap()->GetUsedCount(), strs);
    }
    // The two checks work together: counts back at the baseline show that no record was missed,
    // and the absence of reports shows that none was given back a second time.
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty()) << "no record was released twice";
    SupportLibraryShutdown();
}

} // namespace
