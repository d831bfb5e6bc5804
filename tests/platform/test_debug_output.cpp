// Debug output and the verification box go to recording sinks.
#include "win/debug_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that debug text and verification boxes land in shared sinks that a test can read back as
// records. The fixture empties those sinks before and after each of its tests, so the record
// counts it asserts start from zero. The last test builds a RecordingSink of its own and needs no
// fixture.
class DebugOutput : public ::testing::Test {
protected:
    void SetUp() override { debugsink::Clear(); }
    void TearDown() override { debugsink::Clear(); }
};

TEST_F(DebugOutput, RecordsEachCallByteForByte) {
    OutputDebugStringA("THREADID[1000]CLIBVERIFY: \tx\n");
    OutputDebugString("提示");
    // A null pointer still makes a record, an empty one: four calls give four records, while the
    // joined Text() shows only three pieces.
    OutputDebugStringA(nullptr);
    OutputDebugStringW(u"简体");
    const auto& out = debugsink::Output().Records();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "THREADID[1000]CLIBVERIFY: \tx\n");
    EXPECT_EQ(out[1], "\xCC\xE1\xCA\xBE");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "\xBC\xF2\xCC\xE5"); // the wide form arrives as GBK
    EXPECT_EQ(debugsink::Text(), "THREADID[1000]CLIBVERIFY: \tx\n\xCC\xE1\xCA\xBE\xBC\xF2\xCC\xE5");
    debugsink::Clear();
    EXPECT_TRUE(debugsink::Output().IsEmpty());
}

TEST_F(DebugOutput, VerifyBoxIsRecordedAndNeverBlocks) {
    // The result 1 is IDOK, given at once with no user to press the button.
    EXPECT_EQ(ShowVerifyBox("FILE:a.cpp LINE:3 EXCEPTION: p != 0", "CLIBVERIFY", 0x30), 1);
    EXPECT_EQ(ShowVerifyBox(nullptr, nullptr), 1);
    const auto& boxes = debugsink::VerifyBoxes().Records();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "FILE:a.cpp LINE:3 EXCEPTION: p != 0");
    EXPECT_EQ(boxes[0].caption, "CLIBVERIFY");
    EXPECT_EQ(boxes[0].type, 0x30u);
    EXPECT_EQ(boxes[1].text, "");
    EXPECT_EQ(boxes[1].type, 0x30u); // MB_OK | MB_ICONEXCLAMATION by default
    EXPECT_TRUE(debugsink::Output().IsEmpty());
}

TEST(RecordingSink, ObserverTakeAndLimit) {
    RecordingSink<std::string> sink;
    std::vector<std::string> seen;
    sink.SetObserver([&](const std::string& s) { seen.push_back(s); });
    sink.SetLimit(2);
    sink.Record("a");
    sink.Record("b");
    sink.Record("c");
    // The observer runs for every value, including the one the limit of 2 later pushes out.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(sink.Count(), 2u); // the oldest was dropped, and counted
    EXPECT_EQ(sink.Records().front(), "b");
    EXPECT_EQ(sink.Last(), "c");
    EXPECT_EQ(sink.Dropped(), 1u);
    auto taken = sink.Take();
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_TRUE(sink.IsEmpty());
    auto previous = sink.SetObserver(nullptr);
    EXPECT_TRUE(static_cast<bool>(previous));
    // With the observer removed, "d" goes into the sink but seen stays at 3.
    sink.Record("d");
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
