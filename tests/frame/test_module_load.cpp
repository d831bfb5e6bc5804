// The module as the terminal loads it: liborvanta.so through dlopen and its one
// exported function.
#include "fixture/host_fixture.h"
#include "fixture/test_addin.h"

#include "hostsim/addin_loader.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_frame.h"

#include "win/debug_output.h"
#include "win/resources.h"

#include <dlfcn.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

// The string-table entries of every section, as a static initialiser of this
// file sees them: this file's initialisers run before those of the module's
// files linked after it.
size_t CountSectionEntries() {
    size_t count = 0;
    const STRING_SECTION* sections = GetStringSections(&count);
    size_t entries = 0;
    for (size_t i = 0; i < count; ++i) {
        // A section whose pointer is still null counts as empty whatever its nCount says, so a
        // table filled in too late shows up as a smaller total.
        entries += sections[i].pEntries ? sections[i].nCount : 0;
    }
    return entries;
}
// Evaluated during static initialisation and kept, because by the time a test body runs the early
// state can no longer be observed.
const size_t g_sectionEntriesAtStaticInit = CountSectionEntries();

TEST(ModuleStart, StringSectionsAreCompleteWhateverTheInitialisationOrder) {
    const size_t expected = g_FrameStringCount + g_ComplianceStringCount + g_TradingStringCount +
                            g_QueriesStringCount + g_AccountsStringCount;
    // The first check uses the total saved at start-up, the second counts again now; a difference
    // between them would point to the initialisation order.
    EXPECT_EQ(g_sectionEntriesAtStaticInit, expected);
    EXPECT_EQ(CountSectionEntries(), expected);
}

TEST(ModuleStart, LoadingTheLibraryStartsTheModuleWithItsWholeStringTable) {
    // With a module already registered, finding one after dlopen would not show that loading had
    // started it.
    if (FindResourceModule(ORVANTA_RESOURCE_MODULE)) {
        GTEST_SKIP() << "a module was started in this process already";
    }
    const std::string path = std::string(ORV_MODULE_DIR) + "/liborvanta.so";
    // RTLD_NOW resolves undefined symbols here, so a missing one fails the load and not some later
    // call. RTLD_LOCAL keeps the library's symbols out of the global scope, so the entry function
    // is looked up through the handle.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    // Loading alone started the module: its resources are registered, every
    // section's texts among them, before anyone asked for the add-in.
    HINSTANCE own = FindResourceModule(ORVANTA_RESOURCE_MODULE);
    ASSERT_NE(own, nullptr);
    // The frame section's count serves only as a lower bound for the registered texts.
    EXPECT_GE(GetResourceStringCount(own), g_FrameStringCount);
    char text[64] = {};
    // LoadStringA returns the number of characters copied, and 0 when the string is not found.
    EXPECT_GT(LoadStringA(own, IDS_ADDIN_DESCRIPTION, text, sizeof text), 0);
    EXPECT_STREQ(text, "基金模块");
    ADDIN_GETOBJECT_PROC getObject = hostsim::FindAddinEntry(handle);
    ASSERT_NE(getObject, nullptr);
    IAddin* addin = getObject();
    ASSERT_NE(addin, nullptr);
    EXPECT_EQ(getObject(), addin) << "one add-in object";
    EXPECT_STREQ(addin->GetDescription(), "基金模块");
}

class LoadedModule : public orvtest::HostFixture {};

TEST_F(LoadedModule, IdentifiesItself) {
    IAddin* addin = LoadModule();
    ASSERT_NE(addin, nullptr);
    EXPECT_STREQ(addin->GetName(), "Orvanta");
    EXPECT_STREQ(addin->GetDescription(), "基金模块");
    // The pattern is that of the __DATE__ macro, which pads a day below 10 with a space, hence the
    // blank allowed as its first character.
    EXPECT_TRUE(std::regex_match(addin->GetBuildDate(), std::regex("[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4}")))
        << addin->GetBuildDate();
    EXPECT_TRUE(std::regex_match(addin->GetBuildTime(), std::regex("[0-9]{2}:[0-9]{2}:[0-9]{2}")))
        << addin->GetBuildTime();
}

TEST_F(LoadedModule, InterfaceListIsCopiedWithinTheMaximum) {
    IAddin* addin = LoadModule();
    ASSERT_NE(addin, nullptr);
    // A null buffer asks for the total, whatever maximum is passed with it.
    EXPECT_EQ(addin->GetInterfaces(nullptr, 0), 17);
    EXPECT_EQ(addin->GetInterfaces(nullptr, 5), 17);

    INTERFACE_VERSION buffer[20] = {};
    const INTERFACE_VERSION untouched{"x", "y", 99};
    for (INTERFACE_VERSION& r : buffer) {
        // Every slot gets a recognisable value, so that a slot the call did not write can be told
        // from one it did.
        r = untouched;
    }
    // A maximum of 0 is also a query for the total, even with a buffer, and must write nothing.
    EXPECT_EQ(addin->GetInterfaces(buffer, 0), 17);
    EXPECT_STREQ(buffer[0].name, "x");

    // From here the result is the number copied, the smaller of the maximum and 17: 5 now, and 17
    // when 20 slots are offered.
    EXPECT_EQ(addin->GetInterfaces(buffer, 5), 5);
    const char* names[] = {"IAddinPort", "IXMLProfile", "IGallery", "IAddin", "IFeatureEntry"};
    const char* versions[] = {"6.12", "6.01", "6.02", "6.03", "6.05"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(buffer[i].name, names[i]);
        EXPECT_STREQ(buffer[i].version, versions[i]);
        EXPECT_EQ(buffer[i].third, 4);
    }
    EXPECT_STREQ(buffer[5].name, "x") << "nothing past the maximum is written";

    EXPECT_EQ(addin->GetInterfaces(buffer, 20), 17);
    EXPECT_STREQ(buffer[16].name, "IFeatureForOption");
    EXPECT_STREQ(buffer[16].version, "6.02");
    EXPECT_STREQ(buffer[17].name, "x");
    // A negative maximum comes back unchanged, as the smaller of -3 and 17, so the result is not
    // always a usable count.
    EXPECT_EQ(addin->GetInterfaces(buffer, -3), -3);
}

TEST_F(LoadedModule, EntriesAreListedInTableOrder) {
    IAddin* addin = LoadModule();
    ASSERT_NE(addin, nullptr);
    ASSERT_EQ(addin->GetEntries(nullptr, 0), 109);
    // One slot more than the 109 entries; it must still be null after the full call, which shows
    // that the list ends where the count says.
    std::vector<IFeatureEntry*> entries(110, nullptr);
    EXPECT_EQ(addin->GetEntries(entries.data(), 1), 1);
    EXPECT_EQ(entries[1], nullptr);
    ASSERT_NE(entries[0], nullptr);
    EXPECT_STREQ(entries[0]->GetName(), "group.fund");
    EXPECT_STREQ(entries[0]->GetCaption(), "基金标签");
    EXPECT_EQ(entries[0]->GetLevel(), 0x7FFFFFFF);

    EXPECT_EQ(addin->GetEntries(entries.data(), 110), 109);
    EXPECT_STREQ(entries[108]->GetName(), "QSGZHGXY");
    EXPECT_EQ(entries[109], nullptr);
}

TEST_F(LoadedModule, AttachWithoutPortLeavesNoPort) {
    IAddin* addin = LoadModule();
    ASSERT_NE(addin, nullptr);
    EXPECT_EQ(addin->GetPort(), &Host());
    // Attaching with a null port succeeds and acts as a detach.
    EXPECT_EQ(addin->Attach(nullptr, 0, 0), TRUE);
    EXPECT_EQ(addin->GetPort(), nullptr);
    // A refresh must not bring the earlier port back.
    addin->RefreshModules(0);
    EXPECT_EQ(addin->GetPort(), nullptr);
    EXPECT_EQ(addin->Attach(&Host(), 0, 0), TRUE);
    EXPECT_EQ(addin->GetPort(), &Host());
}

TEST_F(LoadedModule, ExtendedCallSwitchesOnlyForItsCode) {
    IAddin* addin = LoadModule();
    ASSERT_NE(addin, nullptr);
    HINSTANCE big5 = GetBig5ResourceInstance();
    ASSERT_NE(big5, nullptr);
    char expected[64] = {};
    // The expected text is read straight from the Big5 resources, so the comparison does not
    // depend on how this source file is encoded.
    ASSERT_GT(LoadStringA(big5, IDS_ADDIN_DESCRIPTION, expected, sizeof expected), 0);

    // An unknown code also returns 0, so only the description tells whether the texts were
    // switched.
    EXPECT_EQ(addin->ExtendedCall(-65531, reinterpret_cast<LPARAM>(big5), 0, 0, 0), 0);
    EXPECT_STREQ(addin->GetDescription(), "基金模块");

    EXPECT_EQ(addin->ExtendedCall(-65530, reinterpret_cast<LPARAM>(big5), 0, 0, 0), 0);
    EXPECT_STREQ(addin->GetDescription(), expected);

    // A zero instance with the switching code returns to the module's own texts.
    EXPECT_EQ(addin->ExtendedCall(-65530, 0, 0, 0, 0), 0);
    EXPECT_STREQ(addin->GetDescription(), "基金模块");
}

TEST_F(LoadedModule, EntryOfAClassWithoutScreenRefusesToOpen) {
    // Every class of the module has its screen now: a test entry names one without a factory.
    orvtest::TestAddin addin;
    addin.AddView("test.NoScreen").SetClassWithoutFactory("CNoScreenYet");
    UseAddin(&addin);
    // Emptied first, so that the class name found below can only come from this attempt to open.
    debugsink::Clear();
    // Starts at -1 to show that the 0 was written by OpenEntry.
    int result = -1;
    EXPECT_EQ(Host().OpenEntry("test.NoScreen", &result), nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Host().Screens().empty());
    EXPECT_THAT(debugsink::Text(), orvtest::HasText("CNoScreenYet")) << debugsink::Text();
    Pump();
    // The host is done with the add-in before the add-in (a local of this test) goes.
    FinishHost();
}

} // namespace
