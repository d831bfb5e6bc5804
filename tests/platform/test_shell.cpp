// ShellExecute goes to the recording sink and never runs anything.
#include "win/shell.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellSink, RecordsEveryCallAndAnswersSuccess) {
    // The recorded calls are shared by all tests in the process, so the list is emptied before its
    // size is checked.
    shellsink::Clear();
    HINSTANCE r = ShellExecute(nullptr, "open", "https://example.com/a?b=1", nullptr, nullptr, 1);
    // ShellExecute reports success by a value above 32 that is only typed as a handle.
    EXPECT_GT(reinterpret_cast<INT_PTR>(r), 32);
    ShellExecuteA(reinterpret_cast<HWND>(0x10), "Open", "iexplore", "http://x/链接", "C:\\", 3);
    ShellExecuteA(nullptr, nullptr, "doc.txt", nullptr, nullptr, 1);
    const auto& calls = shellsink::Calls().Records();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].verb, "open");
    EXPECT_EQ(calls[0].file, "https://example.com/a?b=1");
    // The flag tells a null argument apart from an empty text, which the string member alone could
    // not.
    EXPECT_FALSE(calls[0].hasParameters);
    EXPECT_EQ(calls[0].show, 1);
    EXPECT_EQ(calls[1].hwnd, reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(calls[1].parameters, "http://x/链接");
    EXPECT_EQ(calls[1].directory, "C:\\");
    EXPECT_EQ(calls[1].show, 3);
    EXPECT_FALSE(calls[2].hasVerb);
    shellsink::Clear();
    EXPECT_TRUE(shellsink::Calls().IsEmpty());
}

TEST(ShellSink, AnswerCanBeReplaced) {
    // The replaced answer sees the recorded call. 2 lies in the failure range up to 32, and 33 is
    // the smallest success.
    shellsink::SetAnswer([](const shellsink::Call& c) -> INT_PTR { return c.file == "missing" ? 2 : 33; });
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "missing", nullptr, nullptr, 1)), 2);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "there", nullptr, nullptr, 1)), 33);
    // A null answer brings back the default, 42.
    shellsink::SetAnswer(nullptr);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "there", nullptr, nullptr, 1)), 42);
    // Calls are recorded whatever the answer was, the failed one included.
    EXPECT_EQ(shellsink::Calls().Count(), 3u);
}

} // namespace
