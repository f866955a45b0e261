/*
 * Passes each request to the system's clipboard if there is one, and otherwise serves it from a
 * store in the process. CurrentStore is the way into that store: it first compares the window's
 * text with the text last shared, and a difference drops all blocks in favour of the new text.
 * Share records what it writes, so that the process does not mistake its own text for another
 * program's.
 */
#include "platform/Clipboard.h"

#include <map>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Encoding.h"
#include "platform/SystemClipboard.h"
#include "platform/Window.h"

namespace platform::clipboard {
namespace {

constexpr Format kFirstPrivateFormat = 0xc000;

struct Store {
    std::map<Format, std::string> blocks;
    std::vector<std::string> formatNames;
    /// The window's text as last written or seen. While it stays the same, the blocks are current.
    std::string sharedText;
};

constinit std::optional<Store> g_store;

std::string_view BeforeZero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

/// The store, after taking over what another program may have copied.
Store& CurrentStore() {
    Store& store = g_store ? *g_store : g_store.emplace();
    const char* text = Window().GetClipboardText();
    // A null text leaves the blocks as they are. An empty one that is new clears them and adds no
    // text block, so HasFormat(kText) is then false.
    if (text && store.sharedText != text) {
        store.sharedText = text;
        store.blocks.clear();
        if (*text) store.blocks[kText] = Utf8ToAnsi(text) + '\0';
    }
    return store;
}

void Share(Store& store, std::string_view ansi) {
    store.sharedText = AnsiToUtf8(ansi);
    Window().SetClipboardText(store.sharedText.c_str());
}

}  // namespace

Format RegisterFormat(std::string_view name) {
    if (ISystemClipboard* system = SystemClipboard()) return system->RegisterFormat(name);
    std::vector<std::string>& names = CurrentStore().formatNames;
    Format index = 0;
    while (index < names.size() && !EqualsNoCase(names[index], name)) ++index;
    if (index == names.size()) names.emplace_back(name);
    // Names are only appended, so an index stays valid until Release: the first name gets 0xc000
    // and the third 0xc002. Empty leaves the names alone.
    return kFirstPrivateFormat + index;
}

void Empty() {
    if (ISystemClipboard* system = SystemClipboard()) return system->Empty();
    Store& store = CurrentStore();
    store.blocks.clear();
    Share(store, "");
}

int CountFormats() {
    if (ISystemClipboard* system = SystemClipboard()) return system->CountFormats();
    return static_cast<int>(CurrentStore().blocks.size());
}

bool HasFormat(Format format) {
    if (ISystemClipboard* system = SystemClipboard()) return system->HasFormat(format);
    return CurrentStore().blocks.contains(format);
}

void SetData(Format format, std::string_view bytes) {
    if (ISystemClipboard* system = SystemClipboard()) return system->SetData(format, bytes);
    Store& store = CurrentStore();
    store.blocks[format] = bytes;
    // The window takes a zero-terminated string, so a block "ab\0cd\0" shares only "ab" while the
    // store keeps all its bytes.
    if (format == kText) Share(store, BeforeZero(bytes));
}

std::optional<std::string> GetData(Format format) {
    if (ISystemClipboard* system = SystemClipboard()) return system->GetData(format);
    const auto& blocks = CurrentStore().blocks;
    const auto block = blocks.find(format);
    if (block == blocks.end()) return std::nullopt;
    return block->second;
}

void SetText(std::string_view text) {
    const std::string block = std::string(text) + '\0';
    if (ISystemClipboard* system = SystemClipboard()) return system->ReplaceAll(kText, block);
    // SetData keeps the other formats, so they have to go first.
    CurrentStore().blocks.clear();
    SetData(kText, block);
}

std::optional<std::string> GetText() {
    const std::optional<std::string> bytes = GetData(kText);
    if (!bytes) return std::nullopt;
    return std::string(BeforeZero(*bytes));
}

void Release() {
    // The names go too, so numbers from RegisterFormat do not hold beyond this point. The next use
    // takes the window's text over afresh.
    g_store.reset();
}

}  // namespace platform::clipboard
