// The simulated host's profile stores: loading and saving UTF-8 XML files (names
// that start with digits, GBK conversion, what cannot be converted or written),
// the four stores of a data folder, checked handles and the record of writes.
#include "fixture/xml_tree_dump.h"
#include "fixture/gbk_text.h"
#include "hostsim/profile_store.h"
#include "hostsim/profile_stores.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using hostsim::ProfileKind;
using hostsim::ProfileResult;
using hostsim::ProfileStore;
using hostsim::ProfileStores;

// Writes the tree as text, one node a line: a dot for each level of depth, the node's type number,
// a colon, its name or text, then its attributes in brackets. "2:ROOT\n.2:A [x=1]\n" is a root of
// type 2 holding an A of type 2 with x set to 1. Line ends inside a text stand as they are, so one
// node can take several lines.
std::string Dump(ProfileStore& store) {
    return DumpTree(store);
}

// A folder of its own for each test, removed at the end.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal. The pointer it returns leads into this array, hence the copy
        // into path_ before the constructor ends.
        char pattern[] = "/tmp/orv-profile-XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made ? made : "/tmp";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Joins the name to the folder and creates nothing. The name may hold folders of its own, as
    // in "no/such/folder/p.xml".
    std::string File(const char* name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Replaces whatever the file held. Binary mode keeps the bytes as given, which the tests with
// broken UTF-8 rely on, and the stream closes on return, so the file is complete before the caller
// loads it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty text, so a lost file also fails a comparison with
// the "old" its test wrote.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- loading --------------------------------------------------------------------

TEST(ProfileStoreLoad, AcceptsWhatPeopleWrite) {
    // The u8 literals are the UTF-8 input; the plain ones are the GBK the store is expected to
    // hold. The rows with <1>, <2 and <3> put something that looks like a tag with a digit name
    // into a comment, an attribute value and CDATA, where it must come back unchanged. Indentation
    // between elements leaves no node, but a blank in CDATA and the blanks around a real text are
    // kept, and so is \r\n.
    struct Case {
        const char* what;
        const char* utf8;
        const char* dump; // GBK
    } cases[] = {
        {"names that start with digits",
         u8"<ROOT><10086_JJCPCheckRiskFlag JJCPCheckRiskFlag=\"4\" 9x='1'/>"
         u8"<123></123></ROOT>",
         "2:ROOT\n.2:10086_JJCPCheckRiskFlag [JJCPCheckRiskFlag=4] [9x=1]\n.2:123\n"},
        {"names that start with - or . or the loader's marker",
         u8"<ROOT><-a/><.b _.c='1'/><_.d></_.d><_x/></ROOT>",
         "2:ROOT\n.2:-a\n.2:.b [_.c=1]\n.2:_.d\n.2:_x\n"},
        {"Chinese texts become GBK", u8"<ROOT><用户 名称=\"张三\">中文</用户></ROOT>",
         "2:ROOT\n.2:用户 [名称=张三]\n..3:中文\n"},
        {"the configuration layout",
         u8"<ROOT><LoginInfo QSID=\"16\"/><Configs><WTFUNC><JJCP Val=\"1\"/></WTFUNC>"
         u8"</Configs></ROOT>",
         "2:ROOT\n.2:LoginInfo [QSID=16]\n.2:Configs\n..2:WTFUNC\n...2:JJCP [Val=1]\n"},
        {"declaration, byte-order mark, indentation",
         u8"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>\n  <A x=\"1\"/>\n</ROOT>\n",
         "2:ROOT\n.2:A [x=1]\n"},
        {"comments and instructions", u8"<!-- top --><ROOT><!--<1>--><?tgt a b?><A/></ROOT>",
         "5: top \n2:ROOT\n.5:<1>\n.6:tgt a b\n.2:A\n"},
        {"markup inside CDATA and attribute values",
         u8"<ROOT a='&lt;1 \"q\"' b=\"<2\"><![CDATA[<3>]]></ROOT>", "2:ROOT [a=<1 \"q\"] [b=<2]\n.3:<3>\n"},
        {"texts kept as they stand", u8"<ROOT><t>  two\r\nlines </t><e><![CDATA[ ]]></e><m>x<b/>y</m></ROOT>",
         "2:ROOT\n.2:t\n..3:  two\r\nlines \n.2:e\n..3: \n.2:m\n..3:x\n..2:b\n..3:y\n"},
        {"a root of another name", u8"<Profile a=\"1\"/>", "2:Profile [a=1]\n"},
        {"an empty file gives an empty root", u8"", "2:ROOT\n"},
        {"only a comment", u8"<!--x-->", "5:x\n2:ROOT\n"},
    };
    for (const Case& c : cases) {
        // A new store for each row, so that no row can pass on what an earlier one left behind.
        ProfileStore store;
        ProfileResult r = store.LoadUtf8(c.utf8);
        EXPECT_TRUE(r.ok()) << c.what << ": " << r.message;
        EXPECT_EQ(Dump(store), c.dump) << c.what;
        EXPECT_EQ(store.CheckLinks(), "") << c.what;
    }
}

// The root's name is taken from the loaded file and outlives the root itself: after the removal
// the dump shows an empty Profile, not the ROOT that a new store starts with.
TEST(ProfileStoreLoad, RootNameFollowsTheFile) {
    ProfileStore store;
    ASSERT_TRUE(store.LoadUtf8(u8"<Profile/>").ok());
    EXPECT_STREQ(store.GetRootName(), "Profile");
    // Removing the root makes it again under the file's name.
    store.RemoveNode(store.GetFirstChild(nullptr));
    EXPECT_EQ(Dump(store), "2:Profile\n");
}

TEST(ProfileStoreLoad, RefusesWhatItCannotTakeAndKeepsTheStore) {
    struct Case {
        const char* what;
        std::string text;
        ProfileResult::Code code;
        const char* inMessage;
    } cases[] = {
        {"invalid UTF-8", std::string("<ROOT a=\"x\xC3\x28\"/>"), ProfileResult::kBadUtf8,
         "line 1, column 11"},
        {"a truncated sequence", std::string("<ROOT>\n<a>\xE4\xB8</a></ROOT>"), ProfileResult::kBadUtf8,
         "line 2, column 4"},
        {"an overlong form", std::string("<ROOT>\xC0\xAF</ROOT>"), ProfileResult::kBadUtf8, "column 7"},
        {"a character GBK lacks", std::string(u8"<ROOT a=\"ok😀\"/>"), ProfileResult::kNotInGbk, u8"😀"},
        {"a name GBK lacks", std::string(u8"<ROOT><ẞ/></ROOT>"), ProfileResult::kNotInGbk, "element name"},
        {"an unclosed element", std::string("<ROOT>\n  <A>\n</ROOT>"), ProfileResult::kParseError, "line 3"},
        {"a bad name after the digits are taken care of", std::string("<ROOT><#a/></ROOT>"),
         ProfileResult::kParseError, "line 1"},
        {"a comment holding --", std::string("<ROOT><!-- a -- b --></ROOT>"), ProfileResult::kParseError,
         "--"},
        {"text without markup", std::string("just text"), ProfileResult::kParseError, ""},
    };
    for (const Case& c : cases) {
        ProfileStore store;
        // The store gets content of its own first. With an empty one, a failed load that wiped the
        // store would look the same as one that left it alone.
        store.SetValue("Keep", "k", "v");
        std::string before = Dump(store);
        ProfileResult r = store.LoadUtf8(c.text);
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.message;
        EXPECT_THAT(r.message, orvtest::HasText(c.inMessage)) << c.what << ": " << r.message;
        EXPECT_EQ(Dump(store), before) << c.what;
    }
}

// A loaded store keeps its texts in one block; changing, removing and adding on
// top of them, loading again over them and swapping stores must keep every text.
// Both readers: a plain file (the quick one) and one with an instruction (the
// full one), each also with a lot of indentation, which leaves the block mostly
// empty and so moves the texts into a block of their size.
TEST(ProfileStoreLoad, ALoadedStoreChangesLikeAnyOther) {
    // Blanks between elements are dropped by the loader, so this padding makes the input long
    // while adding nothing to the tree. All four inputs therefore share the same expectations,
    // apart from the instruction.
    const std::string pad(4000, ' ');
    const std::string texts[] = {
        u8"<ROOT><A v=\"one\" w=\"two\">text</A><B v=\"中文\"/></ROOT>",
        u8"<ROOT><?pi x?><A v=\"one\" w=\"two\">text</A><B v=\"中文\"/></ROOT>",
        u8"<ROOT>" + pad + u8"<A v=\"one\" w=\"two\">text</A>" + pad + u8"<B v=\"中文\"/>" + pad +
            u8"</ROOT>",
        u8"<ROOT><?pi x?>" + pad + u8"<A v=\"one\" w=\"two\">text</A>" + pad + u8"<B v=\"中文\"/></ROOT>",
    };
    for (const std::string& text : texts) {
        // An instruction is kept as a node of type 6 in front of A, so the inputs that hold one
        // expect an extra line after the root.
        const std::string top = text.find("<?pi") == std::string::npos ? "2:ROOT\n" : "2:ROOT\n.6:pi x\n";
        ProfileStore store;
        ASSERT_TRUE(store.LoadUtf8(text).ok());
        XMLNODE* root = store.GetFirstChild(nullptr);
        XMLNODE* a = store.FindChild(root, "A");
        ASSERT_NE(a, nullptr);
        // A value set from the loaded one's own text, a renamed attribute, a new text.
        EXPECT_TRUE(store.SetAttribute(a, "v", store.GetAttribute(a, "v") + 1));
        XMLATTRIB* w = store.FindAttrib(a, "w");
        // The value passed in is the attribute's own present text, so the rename must not destroy
        // it before it has been stored again: w=two has to become w2=two.
        EXPECT_TRUE(store.SetAttrib(w, "w2", store.GetAttribValue(w)));
        EXPECT_TRUE(store.SetNodeText(a, "new text"));
        store.RemoveNode(store.FindChild(root, "B"));
        store.SetValue("C", "k", "v");
        // Sums up the changes. The value "one" was set from its own second character on and
        // becomes "ne", the new text replaces the old one instead of joining it, B is gone and C
        // stands at the end.
        EXPECT_EQ(Dump(store), top + ".2:A [v=ne] [w2=two]\n..3:new text\n.2:C [k=v]\n") << text;
        EXPECT_EQ(store.CheckLinks(), "");
        // Another load over it, and a swap with a store that holds a loaded tree too.
        ProfileStore other;
        ASSERT_TRUE(other.LoadUtf8(text).ok());
        // Each tree must take its texts along. If a store kept the block but gave away the nodes
        // that point into it, one of the two dumps below would read the wrong bytes.
        store.SwapContent(other);
        // The store now holds the untouched tree of the second load. The value of B is spelled out
        // as its four GBK bytes, which checks the conversion without leaning on how the source
        // text is encoded.
        EXPECT_EQ(Dump(store), top + ".2:A [v=one] [w=two]\n..3:text\n.2:B [v=\xD6\xD0\xCE\xC4]\n") << text;
        EXPECT_EQ(Dump(other), top + ".2:A [v=ne] [w2=two]\n..3:new text\n.2:C [k=v]\n") << text;
        // A load replaces the whole tree, root name included, even when that tree came in by a
        // swap.
        ASSERT_TRUE(other.LoadUtf8("<P q=\"1\"/>").ok());
        EXPECT_EQ(Dump(other), "2:P [q=1]\n");
        // Removing all nodes takes the root too, so both counts have to reach 0. Removing the root
        // by its own handle is different: RootNameFollowsTheFile sees an empty root afterwards.
        EXPECT_TRUE(store.RemoveNode(XML_ALL_NODES));
        EXPECT_EQ(store.NodeCount(), 0u);
        EXPECT_EQ(store.AttribCount(), 0u);
    }
}

// Loading, saving and removing a tree this deep must not need a stack frame for each level, or the
// stack could run out. The same text is therefore taken through all three.
TEST(ProfileStoreLoad, DeepNestingLoadsAndSaves) {
    const int depth = 20000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<n>";
    text += "<leaf v=\"1\"/>";
    for (int i = 0; i < depth; ++i)
        text += "</n>";
    ProfileStore store;
    ProfileResult r = store.LoadUtf8(text);
    ASSERT_TRUE(r.ok()) << r.message;
    // The 20000 nested elements and the one leaf inside the innermost make 20001 nodes.
    EXPECT_EQ(store.NodeCount(), static_cast<size_t>(depth + 1));
    EXPECT_EQ(store.CheckLinks(), "");
    std::string saved;
    ASSERT_TRUE(store.SaveUtf8(&saved).ok());
    ProfileStore again;
    ASSERT_TRUE(again.LoadUtf8(saved).ok());
    EXPECT_EQ(again.NodeCount(), static_cast<size_t>(depth + 1));
    XMLNODE* n = again.GetFirstChild(nullptr);
    // Starts at 1 because n is already the outermost element. The 19999 steps end at the 20000th,
    // whose first child is the leaf.
    for (int i = 1; i < depth; ++i)
        n = again.GetFirstChild(n);
    EXPECT_STREQ(again.GetAttribute(again.GetFirstChild(n), "v"), "1");
    // Takes the outermost element with everything below it in one call. An empty root named n,
    // after the file, is there again afterwards.
    EXPECT_TRUE(again.RemoveNode(again.GetFirstChild(nullptr)));
    EXPECT_EQ(Dump(again), "2:n\n");
}

// ---- saving ---------------------------------------------------------------------

TEST(ProfileStoreSave, RoundTripKeepsEverythingTheStoreHolds) {
    ProfileStore store;
    XMLNODE* root = store.GetFirstChild(nullptr);
    // The third argument is the node type that the dump prints in front of the name, 2 for an
    // element; the fourth holds the flags for adding.
    XMLNODE* user = store.AddChild(root, "10086_JJCPCheckRiskFlag", 2, 2);
    store.SetAttribute(user, "JJCPCheckRiskFlag", "4");
    store.SetAttribute(user, "Name", "张三");
    // An XML reader that follows the standard turns raw line ends and tabs in an attribute value
    // into blanks, and \x01 is no character of XML 1.0 at all. The value comes back whole only if
    // saving and loading agree on another way to write these.
    store.SetAttribute(user, "Controls", "a\r\nb\tc\x01<>&\"'");
    store.SetNodeText(store.AddChild(root, "Text", 2, 0), "  中文\r\nline ");
    // A text of nothing but blanks looks like indentation, which the loader drops. It has to be
    // saved in a form that tells the two apart.
    store.SetNodeText(store.AddChild(root, "Blank", 2, 0), " \t ");
    store.SetNodeText(store.AddChild(root, "Empty", 2, 0), "");
    XMLNODE* mixed = store.AddChild(root, "Mixed", 2, 0);
    store.SetNodeText(mixed, "x");
    store.AddChild(mixed, "b", 2, 0);
    // Here the text comes with its length, 6 for " note " with both blanks and 8 for "tgt data"
    // below. Types 5 and 6 are what the loader makes of comments and instructions.
    store.InsertChild(root, nullptr, " note ", 6, XML_NODE_HIDDEN5);
    store.InsertChild(root, nullptr, "tgt data", 8, XML_NODE_HIDDEN6);
    // The name starts with the characters the load table calls the loader's marker. It must come
    // back in full, not shortened as if the loader had put them there.
    store.AddChild(root, "_.marked", 2, 0);
    store.AddChild(root, "leaf", XML_NODE_LEAF, 0);
    // Taken before saving, so that it shows the store as it was built and serves as the base for
    // the expected result.
    std::string before = Dump(store);

    std::string text;
    ProfileResult r = store.SaveUtf8(&text);
    ASSERT_TRUE(r.ok()) << r.message;
    // The declaration is exactly 38 characters long, so this compares the whole of it and nothing
    // after it.
    EXPECT_EQ(text.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_THAT(text, orvtest::HasText(u8"张三")) << "the file is UTF-8";
    EXPECT_THAT(text, orvtest::HasText("<10086_JJCPCheckRiskFlag")) << "names are written as they are";
    ProfileStore again;
    r = again.LoadUtf8(text);
    ASSERT_TRUE(r.ok()) << r.message;
    // Node types are not kept by the file: the leaf comes back an element.
    std::string expected = before;
    // Changes the single type digit in front of the name, turning "0:leaf" into "2:leaf"; the rest
    // of the dump has to match as it is.
    expected.replace(expected.find("0:leaf"), 1, "2");
    EXPECT_EQ(Dump(again), expected);
    std::string second;
    ASSERT_TRUE(again.SaveUtf8(&second).ok());
    EXPECT_EQ(second, text) << "saving what was loaded gives the same file";
}

// A store can hold more than an XML file can. Each row builds one such state in a new store, which
// then has to be refused as a whole, with a message that tells the place or the reason.
TEST(ProfileStoreSave, RefusesWhatAFileCannotHold) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything; each
        // gets the store to spoil as its argument.
        void (*make)(ProfileStore&);
        ProfileResult::Code code;
        const char* inMessage;
    } cases[] = {
        {"bytes that are not GBK in a value",
         [](ProfileStore& s) { s.SetAttribute(s.GetFirstChild(nullptr), "k", "ok\x81 x"); },
         ProfileResult::kBadGbk, "value of k"},
        {"a lone lead byte in a name",
         [](ProfileStore& s) { s.AddChild(s.GetFirstChild(nullptr), "a\x81", 2, 0); }, ProfileResult::kBadGbk,
         "ROOT/a\\x81"},
        {"an attribute without name",
         [](ProfileStore& s) { s.InsertAttrib(s.GetFirstChild(nullptr), nullptr); },
         ProfileResult::kNotWritable, "attribute"},
        {"two attributes of one name (the second renamed to the first)",
         [](ProfileStore& s) {
             XMLNODE* root = s.GetFirstChild(nullptr);
             s.SetAttribute(root, "Value", "1");
             s.SetAttribute(root, "Other", "2");
             // SetAttribute looks an attribute up by name and would change the existing Value, so
             // the double is made by renaming Other through its handle.
             s.SetAttrib(s.GetNextAttrib(s.GetFirstAttrib(root)), "Value", nullptr);
         },
         ProfileResult::kNotWritable, "two attributes named Value"},
        {"a name with a blank", [](ProfileStore& s) { s.AddChild(s.GetFirstChild(nullptr), "a b", 2, 0); },
         ProfileResult::kNotWritable, "element name"},
        {"an empty element name", [](ProfileStore& s) { s.AddChild(s.GetFirstChild(nullptr), "", 2, 0); },
         ProfileResult::kNotWritable, "element name"},
        {"a comment holding --",
         [](ProfileStore& s) { s.InsertChild(s.GetFirstChild(nullptr), nullptr, "a--b", 4, 5); },
         ProfileResult::kNotWritable, "--"},
        {"an instruction named xml",
         [](ProfileStore& s) { s.InsertChild(s.GetFirstChild(nullptr), nullptr, "XML x", 5, 6); },
         ProfileResult::kNotWritable, "instruction"},
        {"a second top-level element (a file holds one root)",
         [](ProfileStore& s) { s.AddChild(nullptr, "second", XML_NODE_LEAF, 0); },
         ProfileResult::kNotWritable, "a second top-level element"},
        {"text at the top level",
         [](ProfileStore& s) { s.SetNodeType(s.AddChild(nullptr, "t", XML_NODE_LEAF, 0), XML_NODE_TEXT); },
         ProfileResult::kNotWritable, "top level"},
        {"a text node with a child",
         [](ProfileStore& s) {
             XMLNODE* n = s.AddChild(s.GetFirstChild(nullptr), "t", 2, 0);
             s.SetNodeText(n, "x");
             // The first child of n is the text node that SetNodeText made, so the new element
             // ends up below a text, which markup cannot express.
             s.InsertChild(s.GetFirstChild(n), nullptr, "c", 1, 2);
         },
         ProfileResult::kNotWritable, "children"},
    };
    TempDir dir;
    std::string file = dir.File("user.xml");
    for (const Case& c : cases) {
        // Written again for each row, so every row starts from a file with known content and shows
        // by itself that a refused save did not touch it.
        WriteFile(file, "old");
        ProfileStore store;
        c.make(store);
        ProfileResult r = store.SaveFile(file);
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.message;
        EXPECT_THAT(r.message, orvtest::HasText(c.inMessage)) << c.what << ": " << r.message;
        EXPECT_EQ(ReadFile(file), "old") << c.what << ": the file is left alone";
        EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << c.what;
    }
}

// ---- files ---------------------------------------------------------------------

TEST(ProfileStoreFile, SaveThenLoad) {
    TempDir dir;
    ProfileStore store;
    // The path names one element per part, and missing ones are made on the way: ROOT gets
    // Configs, that gets WTFUNC, and that gets JJCP with Val=1.
    store.SetValue("Configs/WTFUNC/JJCP", "Val", "1");
    store.SetValue("10086_JJCPCheckRiskFlag", "Name", "王五");
    ASSERT_TRUE(store.SaveFile(dir.File("p.xml")).ok());
    ProfileStore again;
    ASSERT_TRUE(again.LoadFile(dir.File("p.xml")).ok());
    EXPECT_EQ(Dump(again), Dump(store));
    // Element and attribute names are found without regard to case: the value was set under
    // "Configs/WTFUNC/JJCP" and "Val".
    EXPECT_STREQ(again.GetValue("configs/wtfunc/jjcp", "val"), "1");
    EXPECT_STREQ(again.GetValue("10086_JJCPCheckRiskFlag", "Name"), "王五");
    EXPECT_EQ(again.GetValue("Configs/Missing", "Val"), nullptr);
}

// Each kind of failure has its own code: a missing file, a folder that is not there when saving,
// and a file that does not parse. After both failed loads the store must still hold A.
TEST(ProfileStoreFile, MissingAndUnwritableFiles) {
    TempDir dir;
    ProfileStore store;
    store.SetValue("A", "k", "v");
    std::string before = Dump(store);
    ProfileResult r = store.LoadFile(dir.File("none.xml"));
    EXPECT_EQ(r.code, ProfileResult::kFileMissing);
    EXPECT_EQ(Dump(store), before);
    // Saving does not create missing folders; it reports an error of the file system instead.
    r = store.SaveFile(dir.File("no/such/folder/p.xml"));
    EXPECT_EQ(r.code, ProfileResult::kIoError);
    WriteFile(dir.File("bad.xml"), "<ROOT>");
    r = store.LoadFile(dir.File("bad.xml"));
    EXPECT_EQ(r.code, ProfileResult::kParseError);
    EXPECT_THAT(r.message, orvtest::HasText("bad.xml")) << r.message;
    EXPECT_EQ(Dump(store), before);
}

TEST(ProfileStores, FourStoresOfADataFolder) {
    TempDir dir;
    WriteFile(dir.File("client.xml"), u8"<ROOT><LoginInfo QSID=\"16\"/></ROOT>");
    WriteFile(dir.File("user.xml"), u8"<ROOT><10086_JJCPCheckRiskFlag HaveJJCP=\"1\"/></ROOT>");
    WriteFile(dir.File("sys.xml"), u8"<ROOT><SysSet><BZSHOWSET showrmb=\"1\"/></SysSet></ROOT>");
    ProfileStores stores;
    // Kept from before the load and compared afterwards: whoever holds a store's interface must be
    // able to go on using it after LoadDir.
    IXMLProfile* userInterface = &stores.user();
    // The folder has no config.xml, so this value has to vanish. LoadDir takes a missing file as
    // an empty store, whereas LoadFile reports kFileMissing and keeps the content.
    stores.config().SetValue("Old", "x", "1");
    ProfileResult r = stores.LoadDir(dir.path());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_STREQ(stores.client().GetValue("LoginInfo", "QSID"), "16");
    EXPECT_STREQ(stores.Get(ProfileKind::kUser).GetValue("10086_JJCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_EQ(Dump(stores.config()), "2:ROOT\n") << "a missing file gives an empty store";
    EXPECT_STREQ(stores.sys().GetValue("SysSet/BZSHOWSET", "showrmb"), "1");
    EXPECT_EQ(userInterface, &stores.user()) << "the stores stay where they are";

    // Saving and loading into another holder gives the same four stores.
    TempDir out;
    ASSERT_TRUE(stores.SaveDir(out.path()).ok());
    ProfileStores copy;
    ASSERT_TRUE(copy.LoadDir(out.path()).ok());
    for (ProfileKind kind :
         {ProfileKind::kClient, ProfileKind::kUser, ProfileKind::kConfig, ProfileKind::kSys})
        EXPECT_EQ(Dump(copy.Get(kind)), Dump(stores.Get(kind))) << hostsim::ProfileKindName(kind);

    // One bad file changes none of the four.
    WriteFile(dir.File("sys.xml"), "<ROOT>\xFF</ROOT>");
    std::string client = Dump(stores.client());
    // Makes the client store differ from its file. The client.xml in the folder is still good, so
    // if LoadDir put each store in place as soon as it was read, this change would be lost before
    // sys.xml fails.
    stores.client().SetValue("Changed", "k", "v");
    client = Dump(stores.client());
    r = stores.LoadDir(dir.path());
    EXPECT_EQ(r.code, ProfileResult::kBadUtf8);
    EXPECT_THAT(r.message, orvtest::HasText("sys.xml")) << r.message;
    EXPECT_EQ(Dump(stores.client()), client);
    stores.ClearAll();
    EXPECT_EQ(Dump(stores.client()), "2:ROOT\n");
}

TEST(ProfileStores, KindNames) {
    struct Case {
        ProfileKind kind;
        const char* name;
        const char* file;
    } cases[] = {{ProfileKind::kClient, "client", "client.xml"},
                 {ProfileKind::kUser, "user", "user.xml"},
                 {ProfileKind::kConfig, "config", "config.xml"},
                 {ProfileKind::kSys, "sys", "sys.xml"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(hostsim::ProfileKindName(c.kind), c.name);
        EXPECT_STREQ(hostsim::ProfileFileName(c.kind), c.file);
        ProfileKind parsed = ProfileKind::kClient;
        EXPECT_TRUE(hostsim::ParseProfileKind(c.name, &parsed));
        EXPECT_EQ(parsed, c.kind);
    }
    ProfileKind k;
    // Kind names are matched with their case, unlike the names inside a store.
    EXPECT_FALSE(hostsim::ParseProfileKind("Client", &k));
}

// ---- handles and the record of writes ---------------------------------------------

TEST(ProfileStoreHandles, StaleAndForeignHandlesGiveNullResults) {
    ProfileStore store;
    ProfileStore other;
    // The eight calls with a bad handle further down are each refused and counted. The successful
    // RemoveNode in the ASSERT is not among them.
    XMLNODE* root = store.GetFirstChild(nullptr);
    XMLNODE* a = store.AddChild(root, "a", 2, 0);
    store.SetAttribute(a, "k", "v");
    // Taken while the node still exists. The removal of a must also make this attribute handle
    // stale, though the attribute itself was not named in any call.
    XMLATTRIB* attr = store.FindAttrib(a, "k");
    ASSERT_TRUE(store.RemoveNode(a));
    EXPECT_EQ(store.GetNodeName(a), nullptr);
    EXPECT_EQ(store.GetNodeType(a), XML_NODE_INVALID);
    EXPECT_EQ(store.AddChild(a, "x", 2, 0), nullptr);
    EXPECT_FALSE(store.RemoveNode(a));
    EXPECT_EQ(store.GetAttribValue(attr), nullptr);
    EXPECT_FALSE(store.SetAttrib(attr, "n", "v"));
    // The handle is a live one, but of another store, so it must be refused just like a stale one.
    EXPECT_EQ(store.GetFirstChild(other.GetFirstChild(nullptr)), nullptr);
    // XML_ALL_NODES is a value for RemoveNode and stands for no single node, so asking for its
    // name counts as a bad handle too.
    EXPECT_EQ(store.GetNodeName(XML_ALL_NODES), nullptr);
    EXPECT_EQ(store.StaleHandleCount(), 8);
    EXPECT_EQ(Dump(store), "2:ROOT\n");
    EXPECT_EQ(store.CheckLinks(), "");
}

TEST(ProfileStoreHandles, ArgumentsMayPointIntoWhatTheCallChanges) {
    ProfileStore store;
    XMLNODE* root = store.GetFirstChild(nullptr);
    // Long enough not to fit into a small buffer inside a string object. Reading it after its
    // owner was removed would therefore touch freed memory, which a short name might hide.
    const char* longName = "a_name_longer_than_the_small_string_buffer";
    XMLNODE* first = store.AddChild(root, longName, 2, XML_ADD_ALWAYS);
    store.AddChild(root, longName, 2, XML_ADD_ALWAYS);
    // The name belongs to the first node that gets removed, yet it is still needed to match the
    // second one, so the call has to copy it before it starts.
    EXPECT_TRUE(store.RemoveChildren(root, store.GetNodeName(first)));
    EXPECT_EQ(Dump(store), "2:ROOT\n");
    XMLNODE* x = store.AddChild(root, "x", 2, 0);
    store.SetAttribute(x, longName, "a_value_longer_than_the_small_string_buffer");
    // Both the name and the value passed to the removal below belong to x, the very node it
    // removes. No element name is given, so the attribute alone decides the match.
    XMLATTRIB* a = store.GetFirstAttrib(x);
    EXPECT_TRUE(
        store.RemoveChildrenWithAttrib(root, nullptr, store.GetAttribName(a), store.GetAttribValue(a)));
    EXPECT_EQ(Dump(store), "2:ROOT\n");
    store.SetAttribute(root, longName, "1");
    // InsertAttrib makes an attribute without a name, and SetAttrib then gives it the one already
    // in use. RemoveAttribute has to take both, although its argument points into the first.
    store.SetAttrib(store.InsertAttrib(root, store.GetFirstAttrib(root)), longName, "2");
    EXPECT_TRUE(store.RemoveAttribute(root, store.GetAttribName(store.GetFirstAttrib(root))));
    EXPECT_EQ(store.GetFirstAttrib(root), nullptr);
    store.SetAttribute(root, "first_name_longer_than_the_buffer", "first_value_longer_than_the_buffer");
    XMLATTRIB* b = store.GetFirstAttrib(root);
    // Name and value change places. Whichever is written first destroys the source of the other,
    // so both have to be copied before either is stored.
    EXPECT_TRUE(store.SetAttrib(b, store.GetAttribValue(b), store.GetAttribName(b)));
    EXPECT_EQ(Dump(store), "2:ROOT [first_value_longer_than_the_buffer=first_name_longer_than_the_buffer]\n");
}

// Names and values of every length around what a record holds inside itself, set
// from a part of their own text and carried through a save and a load.
TEST(ProfileStoreHandles, TextsOfEveryLengthKeepTheirBytes) {
    ProfileStore store;
    XMLNODE* root = store.GetFirstChild(nullptr);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Values run from 0 to 40 characters and names from 1 to 41, so every length around a size
    // limit inside the record is met on both sides.
    for (size_t n = 0; n <= 40; ++n) {
        const std::string value = letters.substr(0, n);
        const std::string name = "n" + value;
        XMLNODE* node = store.AddChild(root, name.c_str(), 2, XML_ADD_ALWAYS);
        ASSERT_TRUE(store.SetAttribute(node, "v", value.c_str()));
        EXPECT_EQ(std::string(store.GetNodeName(node)), name);
        EXPECT_EQ(std::string(store.GetAttribute(node, "v")), value);
        // The value's own tail as its new value.
        const char* own = store.GetAttribute(node, "v");
        // For n = 5 the value is "abcde" and the pointer skips 5 / 2 = 2 characters, leaving
        // "cde". For n = 0 and 1 nothing is skipped and the value is set to itself.
        ASSERT_TRUE(store.SetAttribute(node, "v", own + n / 2));
        EXPECT_EQ(std::string(store.GetAttribute(node, "v")), value.substr(n / 2)) << n;
    }
    std::string text;
    ASSERT_TRUE(store.SaveUtf8(&text).ok());
    ProfileStore again;
    ASSERT_TRUE(again.LoadUtf8(text).ok());
    EXPECT_EQ(Dump(again), Dump(store));
    EXPECT_EQ(again.CheckLinks(), "");
}

// The record lists the calls a module makes on a store, in order, with the path of the node and
// the name and value concerned.
TEST(ProfileStoreHandles, WritesAreRecorded) {
    ProfileStore store;
    XMLNODE* root = store.GetFirstChild(nullptr);
    XMLNODE* flags = store.AddChild(root, "10086_JJCPCheckRiskFlag", 2, 2);
    store.AddChild(root, "10086_JJCPCheckRiskFlag", 2, 2); // found: no change
    store.SetAttribute(flags, "JJCPCheckRiskFlag", "4");
    // There is no attribute of this name, but the call is recorded all the same, unlike the
    // AddChild above that found its node. That makes three entries.
    store.RemoveAttribute(flags, "Other");
    // Hands the record over and empties it, so the next check sees just what came later.
    std::vector<hostsim::ProfileWrite> writes = store.TakeWrites();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].op, "AddChild");
    EXPECT_EQ(writes[0].path, "ROOT/10086_JJCPCheckRiskFlag");
    EXPECT_EQ(writes[1].op, "SetAttribute");
    EXPECT_EQ(writes[1].name, "JJCPCheckRiskFlag");
    EXPECT_EQ(writes[1].value, "4");
    EXPECT_EQ(writes[2].op, "RemoveAttribute");
    EXPECT_TRUE(store.Writes().empty());
    // Loading and the set-up helpers are the host's own doing and are not recorded.
    store.SetValue("A", "k", "v");
    ASSERT_TRUE(store.LoadUtf8("<ROOT/>").ok());
    EXPECT_TRUE(store.Writes().empty());
}

} // namespace
