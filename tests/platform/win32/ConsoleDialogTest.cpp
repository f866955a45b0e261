// The console dialog needs a window station, which Wine gives a program on its own display: run it as
//   xvfb-run -a wine test_platform_win32.exe
// when there is no display.

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "platform/CharCode.h"
#include "platform/ConsoleWindow.h"
#include "platform/win32/ConsoleResources.h"
#include "platform/win32/Win32.h"
#include "tests/support/win32/ThreadWindow.h"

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
    ConsoleDialog() : window(CreateConsoleWindow(owner, nullptr)), dialog(FindThreadWindow(CONSOLE_TITLE)) {}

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

TEST(ConsoleDialogOwner, IsTheWindowThatTheHostGives) {
    const HWND parent =
        CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(parent);
    Owner owner;
    std::unique_ptr<IConsoleWindow> window = CreateConsoleWindow(owner, parent);
    ASSERT_TRUE(window);
    EXPECT_EQ(GetWindow(FindThreadWindow(CONSOLE_TITLE), GW_OWNER), parent);
    window.reset();
    DestroyWindow(parent);
}

TEST(ConsoleDialogOwner, ThatIsNoWindowLeavesTheConsoleWithoutOne) {
    // A window that has gone: its handle names no window any more.
    const HWND gone = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(gone);
    DestroyWindow(gone);
    Owner owner;
    EXPECT_EQ(CreateConsoleWindow(owner, gone), nullptr);
    EXPECT_EQ(FindThreadWindow(CONSOLE_TITLE), nullptr);
}

/// Reads the dialog template of the program's resources as the system lays it out in memory.
class TemplateReader {
public:
    explicit TemplateReader(const void* data) : m_at(static_cast<const BYTE*>(data)) {}

    template <typename T>
    T Take() {
        T value;
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

    /// A text, or a number (as "#n") where the template gives one.
    std::string Text() {
        if (Peek() == 0xffff) {
            Take<WORD>();
            return "#" + std::to_string(Take<WORD>());
        }
        std::string text;
        for (WORD character = Take<WORD>(); character != 0; character = Take<WORD>())
            text += static_cast<char>(character);
        return text;
    }

    void AlignToDword() {
        while (reinterpret_cast<uintptr_t>(m_at) % 4 != 0) ++m_at;
    }

    void Skip(size_t bytes) { m_at += bytes; }

private:
    WORD Peek() const {
        WORD value;
        std::memcpy(&value, m_at, sizeof value);
        return value;
    }

    const BYTE* m_at;
};

TEST(ConsoleDialogTemplate, IsTheExtendedTemplateOfTheConsole) {
    // The template is where the console window is made.
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&CreateConsoleWindow), &module);
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(101), reinterpret_cast<LPCSTR>(RT_DIALOG));
    ASSERT_TRUE(resource);
    TemplateReader read(LockResource(LoadResource(module, resource)));
    EXPECT_EQ(read.Take<WORD>(), 1);       // version
    EXPECT_EQ(read.Take<WORD>(), 0xffff);  // the extended form
    read.Take<DWORD>();                    // help
    read.Take<DWORD>();                    // extended style
    EXPECT_EQ(read.Take<DWORD>(), static_cast<DWORD>(DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    ASSERT_EQ(read.Take<WORD>(), 3);  // controls
    read.Take<short>();
    read.Take<short>();
    EXPECT_EQ(read.Take<short>(), 473);
    EXPECT_EQ(read.Take<short>(), 222);
    EXPECT_EQ(read.Text(), "");  // menu
    EXPECT_EQ(read.Text(), "");  // class
    EXPECT_EQ(read.Text(), "Kavlo Dedicated Console");
    EXPECT_EQ(read.Take<WORD>(), 8);  // points
    read.Take<WORD>();                // weight
    read.Take<BYTE>();                // italic
    read.Take<BYTE>();                // character set
    EXPECT_EQ(read.Text(), "MS Sans Serif");

    struct Control {
        DWORD id;
        const char* className;
        short x, y, width, height;
        DWORD style;
        DWORD exStyle;
        std::string text;
    };
    const Control controls[] = {
        {1001, "ListBox", 11, 7, 452, 182,
         WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOSEL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
         WS_EX_STATICEDGE, ""},
        {1000, "Edit", 11, 198, 400, 13, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, ""},
        {IDOK, "Button", 413, 197, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "Submit"},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.id);
        read.AlignToDword();
        read.Take<DWORD>();  // help
        const DWORD exStyle = read.Take<DWORD>();
        const DWORD itemStyle = read.Take<DWORD>();
        const short x = read.Take<short>();
        const short y = read.Take<short>();
        const short width = read.Take<short>();
        const short height = read.Take<short>();
        EXPECT_EQ(read.Take<DWORD>(), control.id);
        EXPECT_EQ(_stricmp(read.Text().c_str(), control.className), 0);
        EXPECT_EQ(read.Text(), control.text);
        read.Skip(read.Take<WORD>());
        EXPECT_EQ(std::tie(x, y, width, height), std::tie(control.x, control.y, control.width, control.height));
        EXPECT_EQ(itemStyle, WS_CHILD | control.style);
        EXPECT_EQ(exStyle, control.exStyle);
    }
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

TEST_F(ConsoleDialog, GivesTheEditingKeysTheirCodesAndKeepsItsOtherKeysFromTheField) {
    const HWND input = Control(IDC_CONSOLE_INPUT);
    const struct {
        WPARAM virtualKey;
        char16_t code;
    } keys[] = {
        {VK_TAB, 0x09},  {VK_RETURN, 0x0d}, {VK_PRIOR, 0x1e}, {VK_NEXT, 0x1d}, {VK_END, 0x17},    {VK_HOME, 0x15},
        {VK_LEFT, 0x18}, {VK_UP, 0x1a},     {VK_RIGHT, 0x19}, {VK_DOWN, 0x1b}, {VK_INSERT, 0x1f}, {VK_DELETE, 0x1c},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.virtualKey);
        owner.codes.clear();
        SetWindowTextA(input, "typed");
        EXPECT_EQ(SendMessageA(input, WM_KEYDOWN, key.virtualKey, 0), 0);
        EXPECT_EQ(owner.codes, std::u16string(1, key.code));
        EXPECT_EQ(TextOf(input), "shown");
    }

    // The other keys from Tab to Delete give no code, but the field still shows the console's line.
    owner.codes.clear();
    for (const WPARAM virtualKey : {VK_SHIFT, VK_ESCAPE, VK_SPACE}) {
        SetWindowTextA(input, "typed");
        SendMessageA(input, WM_KEYDOWN, virtualKey, 0);
        EXPECT_EQ(TextOf(input), "shown") << virtualKey;
    }
    EXPECT_EQ(owner.codes, u"");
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

/// Notes the messages that a list box is sent, and hands them on.
class ListWatch {
public:
    explicit ListWatch(HWND list) : m_hList(list) {
        SetPropA(list, kProperty, this);
        m_listProc =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Receive)));
    }
    ~ListWatch() {
        SetWindowLongPtrA(m_hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_listProc));
        RemovePropA(m_hList, kProperty);
    }
    ListWatch(const ListWatch&) = delete;
    ListWatch& operator=(const ListWatch&) = delete;

    /// A list box message with its first parameter.
    struct Sent {
        UINT message;
        WPARAM wParam;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;

private:
    static constexpr const char* kProperty = "KavloListWatch";

    static LRESULT CALLBACK Receive(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* watch = static_cast<ListWatch*>(GetPropA(list, kProperty));
        const LRESULT answer = CallWindowProcA(watch->m_listProc, list, message, wParam, lParam);
        if (message >= LB_ADDSTRING && message <= LB_MSGMAX) watch->sent.push_back({message, wParam});
        return answer;
    }

    HWND m_hList;
    WNDPROC m_listProc = nullptr;
};

TEST_F(ConsoleDialog, SelectsEachNewLineSoThatTheListShowsIt) {
    ListWatch watch(Control(IDC_CONSOLE_OUTPUT));
    window->Print(u"first");
    window->Print(u"second");
    using Sent = ListWatch::Sent;
    // Each line is added at the end and then selected by the index that adding it gave.
    EXPECT_THAT(watch.sent, ElementsAre(Sent{LB_ADDSTRING, 0}, Sent{LB_SETCURSEL, 0}, Sent{LB_ADDSTRING, 0},
                                        Sent{LB_SETCURSEL, 1}));
}

}  // namespace
}  // namespace platform
