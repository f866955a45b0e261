/*
 * Runs a dedicated console over two pipes in place of a terminal, checking that input lines become
 * commands, printed text comes out and nothing is drawn.
 */
#include <unistd.h>

#include "cl/core/console/Console.h"
#include "platform/posix/TerminalConsole.h"
#include "tests/support/CoreRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DedicatedConsole, UsesTheTerminalAndLosesNoPipedLine) {
    CoreRig rig;
    int input[2];
    int output[2];
    // The bitwise operator makes both calls run, and a -1 from either gives a nonzero result.
    ASSERT_EQ(pipe(input) | pipe(output), 0);
    sv_dedicated->SetInt(1);
    Console console;
    console.Create(0, nullptr, [&](platform::IConsoleOwner& owner, platform::SystemWindowHandle) {
        return platform::CreateTerminalConsole(owner, {input[0], output[1]});
    });

    // Five lines arrive in one write, and two frames must deliver them all in order.
    ASSERT_EQ(write(input[1], "a\nb\nc\nd\ne\n", 10), 10);
    for (int frame = 0; frame < 2; ++frame) {
        console.PumpMessages();
        console.Frame();
    }
    EXPECT_THAT(rig.TakeCommands(), ElementsAre("a", "b", "c", "d", "e"));

    console.Print(u"hi");
    char printed[8] = {};
    // Three bytes, because the console adds the line feed that Print was not given.
    EXPECT_EQ(read(output[0], printed, 7), 3);
    EXPECT_STREQ(printed, "hi\n");
    console.Draw(false);
    EXPECT_THAT(rig.TakeTexts(), IsEmpty());
    for (const int descriptor : {input[0], input[1], output[0], output[1]}) close(descriptor);
}

}  // namespace
