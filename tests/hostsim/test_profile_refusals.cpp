// Profiles that are not well-formed XML, or not files at all: the stores refuse
// them at load with the reason, and keep what they held.
#include "fixture/xml_tree_dump.h"
#include "fixture/gbk_text.h"
#include "hostsim/profile_store.h"
#include "hostsim/profile_stores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using hostsim::ProfileKind;
using hostsim::ProfileResult;
using hostsim::ProfileStore;
using hostsim::ProfileStores;

struct RefusalCase {
    const char* name;
    const char* text;
    const char* inMessage;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"DuplicateAttribute", "<ROOT><A v=\"1\" w=\"2\" v=\"3\"/></ROOT>", "the attribute \"v\" twice in <A>"},
    {"DuplicateAttributeOfDigitName", "<ROOT><10086 a=\"1\" a=\"1\"/></ROOT>", "twice in <10086>"},
    {"TwoRoots", "<ROOT/>\n<ROOT/>", "a second root element <ROOT>"},
    {"SeveralTopLevelElements", "<A/><B/>", "a second root element <B>"},
    {"TwoDifferentRoots", "<ROOT><A/></ROOT><OTHER/>", "a second root element <OTHER>"},
    {"NulReference", "<ROOT><A v=\"ab&#0;cd\"/></ROOT>", "&#0; at line 1, column 15 is no character"},
    {"NulHexReference", "<ROOT>\n<A>x&#x0;y</A></ROOT>", "&#x0; at line 2"},
    {"SurrogateReference", "<ROOT><A v=\"&#xD800;\"/></ROOT>", "&#xD800;"},
    {"HugeReference", "<ROOT><A v=\"&#99999999999999999999;\"/></ROOT>", "is no character"},
    {"DoctypeWithEntity",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE ROOT [<!ENTITY e \"expanded\">]>\n<ROOT><A v=\"&e;\"/></ROOT>",
     "a DOCTYPE declaration at line 2, column 1"},
    {"DoctypePlain", "<!DOCTYPE ROOT>\n<ROOT/>", "DOCTYPE"},
};

class ProfileRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProfileRefusal, IsRefusedAndTheStoreStaysAsItWas) {
    ProfileStore store;
    ASSERT_TRUE(store.LoadUtf8("<ROOT><Keep k=\"v\">text</Keep></ROOT>").ok());
    const std::string before = DumpTree(store);
    ProfileResult r = store.LoadUtf8(GetParam().text);
    EXPECT_EQ(r.code, ProfileResult::kParseError) << r.message;
    EXPECT_THAT(r.message, orvtest::HasText(GetParam().inMessage)) << r.message;
    EXPECT_EQ(DumpTree(store), before);
}

INSTANTIATE_TEST_SUITE_P(NotWellFormed, ProfileRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& i) {
                             return std::string(i.param.name);
                         });

// What looks like the refused forms but is well-formed stays accepted.
TEST(ProfileRefusal, WellFormedLookAlikesLoad) {
    const char* texts[] = {
        "<ROOT><A v=\"1\" V=\"2\"/><B v=\"1\"/></ROOT>",         // names differ in case; one per element
        "<ROOT><A v=\"&#65;&#x4E2D;&#9;\"/></ROOT>",             // references to real characters
        "<ROOT><A v=\"a&#01;b\"/></ROOT>",                       // a control character, as a save writes it
        "<ROOT><!-- &#0; <!DOCTYPE x> --><A/></ROOT>",           // inside a comment it is text
        "<ROOT><A><![CDATA[&#0; <!DOCTYPE>]]></A></ROOT>",       // and inside CDATA
        "<!-- before -->\n<ROOT/>\n<!-- after -->",              // comments beside the one root
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT/>\n", // the declaration
    };
    for (const char* text : texts) {
        ProfileStore store;
        ProfileResult r = store.LoadUtf8(text);
        EXPECT_TRUE(r.ok()) << text << ": " << r.message;
    }
    ProfileStore store;
    ASSERT_TRUE(store.LoadUtf8("<ROOT><A v=\"&#x4E2D;\"/></ROOT>").ok());
    EXPECT_THAT(DumpTree(store), orvtest::HasText("\xD6\xD0"));
}

TEST(ProfileRefusal, AProfileThatIsAFolderIsRefusedWithTheReason) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orv-refusal-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "user.xml");
    std::ofstream(dir / "client.xml") << "<ROOT><New/></ROOT>";

    ProfileStores stores;
    stores.Get(ProfileKind::kClient).SetValue("Keep", "k", "v");
    const std::string before = DumpTree(stores.Get(ProfileKind::kClient));
    ProfileResult r = stores.LoadDir(dir.string());
    EXPECT_FALSE(r.ok());
    EXPECT_THAT(r.message, orvtest::HasText("user.xml: a folder, not a file")) << r.message;
    EXPECT_EQ(DumpTree(stores.Get(ProfileKind::kClient)), before) << "nothing of the folder came in";

    ProfileStore one;
    r = one.LoadFile((dir / "user.xml").string());
    EXPECT_EQ(r.code, ProfileResult::kIoError);
    std::filesystem::remove_all(dir);
}

// A save writes a temporary file of its own and renames it over the profile:
// a link planted where a fixed temporary name would be is never followed,
// and the old file under another name keeps its bytes.
TEST(ProfileSave, ReplacesTheFileThroughATemporaryFileOfItsOwn) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orv-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "user.xml").string();
    std::ofstream(file) << "<ROOT><Old/></ROOT>";
    std::filesystem::create_hard_link(file, dir / "old-name.xml");
    std::ofstream(dir / "victim") << "untouched";
    std::filesystem::create_symlink(dir / "victim", file + ".tmp");

    ProfileStore store;
    store.SetValue("New", "k", "v");
    ProfileResult r = store.SaveFile(file);
    ASSERT_TRUE(r.ok()) << r.message;
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_THAT(read(file), orvtest::HasText("<New k=\"v\"")) << read(file);
    EXPECT_EQ(read(dir / "old-name.xml"), "<ROOT><Old/></ROOT>");
    EXPECT_EQ(read(dir / "victim"), "untouched");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              4)
        << "no temporary file is left";
    std::filesystem::remove_all(dir);
}

} // namespace
