#include "platform/CharCode.h"
#include "platform/CodePage.h"
#include "platform/ConsoleWindow.h"
#include "platform/win32/ConsoleResources.h"
#include "platform/win32/Win32.h"

namespace platform {
namespace {

/// What the output list makes room for at once.
constexpr WPARAM kReservedLines = 256;
constexpr LPARAM kReservedBytes = 65536;

/// The keys that edit the console's line, by their code in the console.
struct EditingKey {
    WPARAM virtualKey;
    char16_t code;
};

constexpr EditingKey kEditingKeys[] = {
    {VK_TAB, CharCode::Tab},       {VK_RETURN, CharCode::Enter},  {VK_PRIOR, CharCode::PageUp},
    {VK_NEXT, CharCode::PageDown}, {VK_END, CharCode::End},       {VK_HOME, CharCode::Home},
    {VK_LEFT, CharCode::Left},     {VK_UP, CharCode::Up},         {VK_RIGHT, CharCode::Right},
    {VK_DOWN, CharCode::Down},     {VK_INSERT, CharCode::Insert}, {VK_DELETE, CharCode::Delete},
};

/// The console keeps the line, so the edit control gets none of these keys: it only shows the console's line.
bool IsConsoleKey(WPARAM virtualKey) {
    return virtualKey >= VK_TAB && virtualKey <= VK_DELETE;
}

INT_PTR CALLBACK ConsoleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ConsoleEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

/// The module whose resources hold the dialog: the library, or the program that this layer is linked into.
HINSTANCE OwnModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ConsoleDialogProc), &module);
    return module;
}

/// The "Kavlo Dedicated Console" dialog: the printed lines in a list, and an edit field that shows the owner's line.
class ConsoleDialog final : public IConsoleWindow {
public:
    explicit ConsoleDialog(IConsoleOwner& owner) : m_owner(owner) {}
    ~ConsoleDialog() override {
        if (m_hDialog) DestroyWindow(m_hDialog);
    }

    bool Create(HWND parent) {
        // The dialog procedure meets this object at WM_INITDIALOG, inside the call.
        m_hDialog = CreateDialogParamA(OwnModule(), MAKEINTRESOURCEA(IDD_CONSOLE), parent, ConsoleDialogProc,
                                       reinterpret_cast<LPARAM>(this));
        if (!m_hDialog) return false;
        ShowWindow(m_hDialog, SW_SHOW);
        SendDlgItemMessageA(m_hDialog, IDC_CONSOLE_OUTPUT, LB_INITSTORAGE, kReservedLines, kReservedBytes);
        return true;
    }

    void Print(std::u16string_view line) override {
        std::string ansi;
        for (const char16_t character : line) ansi += ToAnsiChar(character);
        const LRESULT item =
            SendDlgItemMessageA(m_hDialog, IDC_CONSOLE_OUTPUT, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
        if (item != LB_ERRSPACE) SendDlgItemMessageA(m_hDialog, IDC_CONSOLE_OUTPUT, LB_SETCURSEL, item, 0);
    }

    HWND Handle() const { return m_hDialog; }

    /// Before the dialog's creation returns.
    void OnInitDialog(HWND dialog) {
        m_hDialog = dialog;
        const HWND edit = GetDlgItem(dialog, IDC_CONSOLE_INPUT);
        m_editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ConsoleEditProc)));
    }

    void OnSubmit() { SendDlgItemMessageA(m_hDialog, IDC_CONSOLE_INPUT, WM_KEYDOWN, VK_RETURN, 0); }

    void OnClose() { m_owner.OnClose(); }

    /// True when the console took the message.
    bool OnEditMessage(HWND edit, UINT message, WPARAM wParam) {
        if (message == WM_CHAR) {
            m_owner.KeyEvent(ToWideChar(static_cast<char>(wParam)));
        } else if (message == WM_KEYDOWN && IsConsoleKey(wParam)) {
            for (const EditingKey& key : kEditingKeys) {
                if (key.virtualKey == wParam) m_owner.KeyEvent(key.code);
            }
        } else {
            return false;
        }
        ShowInput(edit);
        return true;
    }

    LRESULT PassOn(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) const {
        return CallWindowProcA(m_editProc, edit, message, wParam, lParam);
    }

private:
    void ShowInput(HWND edit) const {
        const std::string text = m_owner.InputText();
        SetWindowTextA(edit, text.c_str());
        SendMessageA(edit, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
    }

    IConsoleOwner& m_owner;
    HWND m_hDialog = nullptr;
    WNDPROC m_editProc = nullptr;
};

ConsoleDialog* DialogOf(HWND dialog) {
    return reinterpret_cast<ConsoleDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

INT_PTR CALLBACK ConsoleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return TRUE;
        case WM_INITDIALOG:
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            DialogOf(dialog)->OnInitDialog(dialog);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK) return FALSE;
            DialogOf(dialog)->OnSubmit();
            return TRUE;
        case WM_CLOSE:
            DialogOf(dialog)->OnClose();
            return TRUE;
        default:
            return FALSE;
    }
}

LRESULT CALLBACK ConsoleEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    ConsoleDialog* console = DialogOf(GetParent(edit));
    if (console->OnEditMessage(edit, message, wParam)) return 0;
    return console->PassOn(edit, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<IConsoleWindow> CreateConsoleWindow(IConsoleOwner& owner, SystemWindowHandle parent) {
    auto dialog = std::make_unique<ConsoleDialog>(owner);
    if (!dialog->Create(static_cast<HWND>(parent))) return nullptr;
    return dialog;
}

void PumpMessages(IConsoleWindow* console) {
    // The console dialog is this system's only console window.
    const HWND dialog = console ? static_cast<ConsoleDialog*>(console)->Handle() : nullptr;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (dialog && IsDialogMessageA(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace platform
