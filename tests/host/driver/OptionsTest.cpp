/*
 * Checks how the host's command line becomes options: words after a plus form a command, words
 * with two dashes are options, and whatever fits neither throws a HostError. The usage text is
 * held against the list of options as well.
 */
#include "host/driver/Options.h"

#include <gmock/gmock.h>

#include "host/driver/HostError.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

TEST(Options, ACommandTakesTheWordsUpToTheNextCommandOrOption) {
    // The single dash of -5 starts no option, so the word stays with its command. "Anna K" holds a
    // space and comes out in parentheses to remain one argument.
    const Options options =
        ParseOptions(Words{"+name", "Anna K", "+cl_fov", "-5", "--size", "1280x720", "+exit", "--headless"});
    EXPECT_THAT(options.commands, testing::ElementsAre("name (Anna K)", "cl_fov -5", "exit"));
    EXPECT_EQ(options.size, (ScreenSize{1280, 720}));
    EXPECT_TRUE(options.headless);
}

TEST(Options, TheQualityIsChosenByTheRendererUnlessItIsNamed) {
    EXPECT_EQ(ParseOptions(Words{}).quality, PaintQuality::Automatic);
    for (const auto& [word, quality] : {std::pair{"auto", PaintQuality::Automatic},
                                        std::pair{"full", PaintQuality::Full}, std::pair{"fast", PaintQuality::Fast}}) {
        EXPECT_EQ(ParseOptions(Words{"--quality", word}).quality, quality) << word;
    }
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    // Among these are a value without its option, options without their value, a width of zero and
    // a size with a third part.
    for (const Words& words :
         {Words{"--fast"}, Words{"stray"}, Words{"--dir"}, Words{"--size", "640"}, Words{"--size", "0x480"},
          Words{"--size", "640x480x32"}, Words{"--quality"}, Words{"--quality", "best"}}) {
        EXPECT_THROW(ParseOptions(words), HostError) << words.back();
    }
}

TEST(Options, TheUsageLineNamesEveryOption) {
    const std::string usage(kUsage);
    // Only the text before the first blank line is searched, so an option explained further down
    // does not count.
    const std::string usageLine = usage.substr(0, usage.find("\n\n"));
    for (const char* option : {"[--headless]", "[--size WxH]", "[--quality Q]", "[--dir DIR]", "[--script FILE]",
                               "[--memory]", "[--help]", "[+command ...]"}) {
        EXPECT_NE(usageLine.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace host
