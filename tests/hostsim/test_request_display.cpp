// How a terminal shows the requests it carried: the suitability check's typed code
// never appears, while the recorded request keeps it for the server and the tests.
#include "hostsim/request.h"
#include "hostsim/utf8_gbk.h"

#include "host/protocol.h"

#include <gtest/gtest.h>

namespace {

hostsim::Request Sent(int funcNo) {
    hostsim::Request r;
    r.funcNo = funcNo;
    r.fields = {hostsim::Text(FIELD_FLOW_TOKEN, "tok"), hostsim::Text(FIELD_PARAM_TEXT, "135790")};
    r.calls = r.fields;
    return r;
}

TEST(RequestDisplay, TheTypedCodeOfTheSuitabilityCheckIsHidden) {
    const hostsim::Request sdx = Sent(FUNC_SDX_CHECK);
    const std::string shown = hostsim::HideTypedCodes(sdx).Describe();
    EXPECT_EQ(shown.find("135790"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1227 '******'"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1284 'tok'"), std::string::npos) << shown;
    EXPECT_EQ(hostsim::HideTypedCodes(sdx).calls[1].text, "******");
    EXPECT_EQ(sdx.Get(FIELD_PARAM_TEXT), "135790") << "the record keeps it";

    // Answer-style numbers with bits above the function's 16 are the same function.
    EXPECT_EQ(hostsim::HideTypedCodes(Sent(FUNC_SDX_CHECK | 0x10000)).Get(FIELD_PARAM_TEXT), "******");
    // Field 1227 of other requests is no code.
    EXPECT_EQ(hostsim::HideTypedCodes(Sent(2126)).Get(FIELD_PARAM_TEXT), "135790");
}

// The suitability check's market is the one byte 0xFF, which the code page maps to a character
// without a glyph: it shows as its byte, next to GBK texts shown as they are. A user-defined GBK
// character (0xAAA1) shows as its bytes too; a byte with no character at all already did.
TEST(RequestDisplay, BytesWithoutAGlyphShowAsBytes) {
    hostsim::Request r;
    r.funcNo = FUNC_SDX_CHECK;
    r.fields = {hostsim::Text(FIELD_125, "\xFF"), hostsim::Text(FIELD_PAGE_ID, "基金\xFF"),
                hostsim::Text(FIELD_CHECK_LIST, "\xAA\xA1"
                                                "a"),
                hostsim::Text(FIELD_FLOW_TOKEN, "\x81")};
    // The expected texts are UTF-8, as the terminal shows them.
    EXPECT_EQ(std::string(u8"[125 '\\xFF', 362 '基金\\xFF', 1217 '\\xAA\\xA1a', 1284 '\\x81']"),
              hostsim::DescribeFields(r.fields));
    EXPECT_EQ(std::string(u8"基金"), hostsim::GbkForDisplay("基金"));
}

} // namespace
