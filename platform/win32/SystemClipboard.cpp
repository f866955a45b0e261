/*
 * Offers the Win32 clipboard as an ISystemClipboard, or null when the process does not show on the
 * desktop. Reading and changing the contents happens inside an OpenClipboardScope, which closes
 * the clipboard on every way out. If it cannot be opened, changes are dropped and GetData returns
 * nothing.
 */
#include "platform/SystemClipboard.h"

#include <algorithm>
#include <string>

#include "platform/win32/Desktop.h"
#include "platform/win32/Win32.h"

namespace platform::clipboard {
namespace {

/// Open for as long as it lives. No window owns what is put there.
class OpenClipboardScope {
public:
    OpenClipboardScope() : m_bOpen(OpenClipboard(nullptr)) {}
    ~OpenClipboardScope() {
        // Closes only what this object opened.
        if (m_bOpen) CloseClipboard();
    }
    // A copy would close the clipboard a second time.
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

    explicit operator bool() const { return m_bOpen; }

private:
    bool m_bOpen;
};

/// The Win32 clipboard. Each format holds a global block, which the clipboard owns once it has it.
class DesktopClipboard final : public ISystemClipboard {
public:
    Format RegisterFormat(std::string_view name) override {
        // Programs that register the same name get the same number, which is how they share a
        // format. 0 means failure.
        return RegisterClipboardFormatA(std::string(name).c_str());
    }

    void Empty() override {
        if (const OpenClipboardScope open; open) EmptyClipboard();
    }

    int CountFormats() override { return CountClipboardFormats(); }
    bool HasFormat(Format format) override { return IsClipboardFormatAvailable(format); }

    void SetData(Format format, std::string_view bytes) override {
        // Nothing is emptied first, so data in other formats stays.
        if (const OpenClipboardScope open; open) Put(format, bytes);
    }

    void ReplaceAll(Format format, std::string_view bytes) override {
        const OpenClipboardScope open;
        if (!open) return;
        // Emptying and putting happen within one opening, so no other program can change the
        // clipboard in between.
        EmptyClipboard();
        Put(format, bytes);
    }

    std::optional<std::string> GetData(Format format) override {
        const OpenClipboardScope open;
        const HANDLE block = open ? GetClipboardData(format) : nullptr;
        const auto* inside = block ? static_cast<const char*>(GlobalLock(block)) : nullptr;
        if (!inside) return std::nullopt;
        // The block still belongs to the clipboard, so its bytes are copied out and it is not
        // freed. GlobalSize may exceed the size asked for at allocation, so extra bytes can follow
        // the data.
        std::string bytes(inside, GlobalSize(block));
        GlobalUnlock(block);
        return bytes;
    }

private:
    /// Into the open clipboard.
    static void Put(Format format, std::string_view bytes) {
        const HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, bytes.size());
        if (!block) return;
        if (void* inside = GlobalLock(block)) {
            std::copy_n(bytes.data(), bytes.size(), static_cast<char*>(inside));
            GlobalUnlock(block);
            // After success the block is the system's and must not be freed here. If locking or
            // handing over fails, it is still ours and is freed below.
            if (SetClipboardData(format, block)) return;
        }
        GlobalFree(block);
    }
};

}  // namespace

ISystemClipboard* SystemClipboard() {
    static DesktopClipboard desktop;
    return ShowsOnTheDesktop() ? &desktop : nullptr;
}

}  // namespace platform::clipboard
