#include "host/driver/Options.h"

#include <gmock/gmock.h>

#include "host/driver/HostError.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

TEST(Options, ACommandTakesTheWordsUpToTheNextCommandOrOption) {
    const Options options =
        ParseOptions(Words{"+name", "Anna K", "+cl_fov", "-5", "--size", "1280x720", "+exit", "--headless"});
    EXPECT_THAT(options.commands, testing::ElementsAre("name (Anna K)", "cl_fov -5", "exit"));
    EXPECT_EQ(options.size, (ScreenSize{1280, 720}));
    EXPECT_TRUE(options.headless);
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    for (const Words& words : {Words{"--fast"}, Words{"stray"}, Words{"--dir"}, Words{"--size", "640"},
                               Words{"--size", "0x480"}, Words{"--size", "640x480x32"}}) {
        EXPECT_THROW(ParseOptions(words), HostError) << words.back();
    }
}

}  // namespace
}  // namespace host
