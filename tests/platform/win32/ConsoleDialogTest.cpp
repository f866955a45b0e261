// The console dialog needs a window station, which Wine gives a program on its own display: run it as
//   xvfb-run -a wine test_platform_win32.exe
// when there is no display.

#include <gmock/gmock.h>

#include "platform/CharCode.h"
#include "platform/ConsoleWindow.h"
#include "platform/win32/ConsoleResources.h"
#include "platform/win32/Win32.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Keeps the codes that it is handed, as the line that it shows.
class Owner final : public IConsoleOwner {
public:
    void KeyEvent(char16_t code) override { codes.push_back(code); }
    bool TakesLine() const override { return true; }
    std::string InputText() const override { return shown; }
    void OnClose() override { ++closes; }

    std::u16string codes;
    std::string shown = "shown";
    int closes = 0;
};

class ConsoleDialog : public testing::Test {
protected:
    ConsoleDialog() : window(CreateConsoleWindow(owner)), dialog(FindWindowA(nullptr, CONSOLE_TITLE)) {}

    HWND Control(int id) const { return GetDlgItem(dialog, id); }

    std::string TextOf(HWND control) const {
        char text[256] = {};
        GetWindowTextA(control, text, sizeof text);
        return text;
    }

    std::string ClassOf(HWND control) const {
        char name[64] = {};
        GetClassNameA(control, name, sizeof name);
        return name;
    }

    /// Queues a key for the edit field as the keyboard would, and lets the console pump the messages.
    void Press(WPARAM virtualKey) {
        PostMessageA(Control(IDC_CONSOLE_INPUT), WM_KEYDOWN, virtualKey, 0);
        PumpMessages(window.get());
    }

    void Type(char character) {
        PostMessageA(Control(IDC_CONSOLE_INPUT), WM_CHAR, static_cast<unsigned char>(character), 0);
        PumpMessages(window.get());
    }

    Owner owner;
    std::unique_ptr<IConsoleWindow> window;
    HWND dialog;
};

TEST_F(ConsoleDialog, IsMadeFromItsTemplate) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    const LONG style = GetWindowLongA(dialog, GWL_STYLE);
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), WS_POPUP | WS_CAPTION | WS_SYSMENU);
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, CONSOLE_FONT);

    EXPECT_EQ(ClassOf(Control(IDC_CONSOLE_OUTPUT)), "ListBox");
    EXPECT_EQ(GetWindowLongA(Control(IDC_CONSOLE_OUTPUT), GWL_STYLE) & LBS_NOSEL, LBS_NOSEL);
    EXPECT_EQ(ClassOf(Control(IDC_CONSOLE_INPUT)), "Edit");
    EXPECT_EQ(ClassOf(Control(IDOK)), "Button");
    EXPECT_EQ(TextOf(Control(IDOK)), "Submit");

    // 473 x 222 dialog units in an 8 point font are wider than tall, and the list fills most of it.
    RECT client{};
    RECT list{};
    GetClientRect(dialog, &client);
    GetWindowRect(Control(IDC_CONSOLE_OUTPUT), &list);
    EXPECT_GT(client.right, 2 * client.bottom);
    EXPECT_GT(list.right - list.left, client.right * 9 / 10);
}

TEST_F(ConsoleDialog, HandsKeysToTheConsoleAndShowsItsLine) {
    Type('h');
    Press(VK_LEFT);
    Press(VK_SHIFT);
    Press(VK_DELETE);
    Press(VK_F1);  // beyond the console's keys, so the edit control handles it
    Press(VK_RETURN);
    EXPECT_EQ(owner.codes, (std::u16string{u'h', CharCode::Left, CharCode::Delete, CharCode::Enter}));
    EXPECT_EQ(TextOf(Control(IDC_CONSOLE_INPUT)), "shown");

    // Windows-1251 bytes reach the console as their characters.
    owner.codes.clear();
    Type('\xc0');
    EXPECT_EQ(owner.codes, u"А");
}

TEST_F(ConsoleDialog, SubmitEntersTheLine) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(Control(IDOK)));
    EXPECT_EQ(owner.codes, std::u16string{CharCode::Enter});
}

TEST_F(ConsoleDialog, PrintsIntoTheListAndTellsOfClosing) {
    window->Print(u"Привет");
    window->Print(u"second");
    ASSERT_EQ(SendMessageA(Control(IDC_CONSOLE_OUTPUT), LB_GETCOUNT, 0, 0), 2);
    char line[64] = {};
    SendMessageA(Control(IDC_CONSOLE_OUTPUT), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
    EXPECT_STREQ(line, "\xcf\xf0\xe8\xe2\xe5\xf2");

    PostMessageA(dialog, WM_CLOSE, 0, 0);
    PumpMessages(window.get());
    EXPECT_EQ(owner.closes, 1);
    EXPECT_TRUE(IsWindow(dialog));  // what closing means is the console's to say
}

}  // namespace
}  // namespace platform
