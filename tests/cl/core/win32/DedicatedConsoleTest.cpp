// The console dialog needs a display under Wine; see tests/CMakeLists.txt.

#include "cl/core/console/Console.h"
#include "platform/win32/ConsoleResources.h"
#include "platform/win32/Win32.h"
#include "tests/support/CoreRig.h"
#include "tests/support/win32/ThreadWindow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Copies the control's text into a fixed buffer, which cuts it at 255 characters and a terminator.
std::string TextOf(HWND control) {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

TEST(DedicatedConsole, TakesALineInItsDialogAndClosingItExits) {
    CoreRig rig;
    sv_dedicated->SetInt(1);
    Console console;
    console.Create(0, nullptr);
    const HWND dialog = FindThreadWindow(CONSOLE_TITLE);
    ASSERT_TRUE(dialog);
    const HWND input = GetDlgItem(dialog, IDC_CONSOLE_INPUT);

    // As the keyboard would have it: the characters, then Enter, which the dialog makes its default button's.
    for (const char character : std::string("say hi")) PostMessageA(input, WM_CHAR, character, 0);
    // Posted messages wait in the thread's queue until they are pumped, so the text can be checked
    // only after this call.
    console.PumpMessages();
    EXPECT_EQ(TextOf(input), "say hi");
    PostMessageA(input, WM_KEYDOWN, VK_RETURN, 0);
    console.PumpMessages();
    // Enter has already emptied the input box here, while the command is collected after Frame has
    // run.
    EXPECT_EQ(TextOf(input), "");
    console.Frame();
    EXPECT_THAT(rig.TakeCommands(), ElementsAre("say hi"));

    console.Print(u"hi");
    char line[16] = {};
    // LB_GETTEXT takes no buffer size, so line must be large enough for the first entry of the
    // list.
    SendDlgItemMessageA(dialog, IDC_CONSOLE_OUTPUT, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
    EXPECT_STREQ(line, "hi");
    console.Draw(false);
    EXPECT_THAT(rig.TakeTexts(), IsEmpty());

    PostMessageA(dialog, WM_CLOSE, 0, 0);
    console.PumpMessages();
    // Closing the dialog queues an exit command, with no further Frame needed.
    EXPECT_THAT(rig.TakeCommands(), ElementsAre("exit"));
}

}  // namespace
