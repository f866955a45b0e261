/*
 * Feeds a Terminal through a pipe joined to its own output, so printed text comes back as input
 * without a real terminal.
 */
#include "platform/posix/Terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

TEST(Terminal, DeliversWholeLinesWithoutWaiting) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const auto type = [&](std::string_view text) { ASSERT_GT(write(ends[1], text.data(), text.size()), 0); };
    Terminal loop(ends[0], ends[1]);
    EXPECT_EQ(loop.ReadLine(), std::nullopt);

    loop.PrintLine(u"привет");
    EXPECT_EQ(loop.ReadLine(), u"привет");

    // The letter Я is d0 af in UTF-8; its halves arrive in separate writes and must be joined.
    type("say \xd0");
    EXPECT_EQ(loop.ReadLine(), std::nullopt);
    type("\xaf\r\n\nexit");
    EXPECT_EQ(loop.ReadLine(), u"say Я");
    EXPECT_EQ(loop.ReadLine(), u"");
    EXPECT_EQ(loop.ReadLine(), std::nullopt);

    // End of input turns the unfinished exit into a last line.
    close(ends[1]);
    EXPECT_EQ(loop.ReadLine(), u"exit");
    EXPECT_EQ(loop.ReadLine(), std::nullopt);
    close(ends[0]);
}

}  // namespace
}  // namespace platform
