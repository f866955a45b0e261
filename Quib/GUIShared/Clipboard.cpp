#include "Quib/GUIShared/Clipboard.h"

#include "base/SmartStr.h"
#include "platform/Clipboard.h"

namespace {

constexpr size_t kPrefixBytes = 4;
constexpr int kBitsPerByte = 8;

std::string LengthPrefix(uint32_t length) {
    std::string prefix;
    for (size_t i = 0; i < kPrefixBytes; ++i) prefix += static_cast<char>(length >> (i * kBitsPerByte));
    return prefix;
}

/// What the prefix announces, unless the block is too short for that: it may come from another program.
std::optional<std::string_view> PayloadOf(std::string_view block) {
    if (block.size() < kPrefixBytes) return std::nullopt;
    uint32_t length = 0;
    for (size_t i = 0; i < kPrefixBytes; ++i) length |= uint32_t{static_cast<uint8_t>(block[i])} << (i * kBitsPerByte);
    block.remove_prefix(kPrefixBytes);
    return length <= block.size() ? std::optional(block.substr(0, length)) : std::nullopt;
}

/// Leaves the stream's position where it was.
std::optional<std::string> ReadWhole(CAdvIOStream& stream) {
    int size = 0;
    int position = 0;
    if (stream.GetSize(&size) != kStreamOk || size < 0 || stream.GetPosition(&position) != kStreamOk) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    const bool isRead = stream.SetPosition(0) == kStreamOk && stream.Read(bytes.data(), size) == kStreamOk;
    const bool isRestored = stream.SetPosition(position) == kStreamOk;
    return isRead && isRestored ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

std::optional<std::string> CWin32Clipboard::GetData(Format format) {
    return platform::clipboard::GetData(format);
}

bool CWin32Clipboard::SetData(Format format, std::string_view bytes) {
    if (format == kNoFormat) return false;
    platform::clipboard::SetData(format, bytes);
    return true;
}

bool CWin32Clipboard::Empty() {
    platform::clipboard::Empty();
    return true;
}

CClipboard::Format CWin32Clipboard::RegisterFormat(const char* name) {
    return name ? platform::clipboard::RegisterFormat(name) : kNoFormat;
}

int CWin32Clipboard::CountFormats() {
    return platform::clipboard::CountFormats();
}

bool CWin32Clipboard::IsFormatAvailable(Format format) {
    return platform::clipboard::HasFormat(format);
}

int CWin32Clipboard::GetPriorityFormat(std::span<const Format> formats) {
    for (const Format format : formats) {
        if (IsFormatAvailable(format)) return static_cast<int>(format);
    }
    return CountFormats() == 0 ? 0 : -1;
}

void CWin32Clipboard::SetText(const TSmartStr& text) {
    if (!text.IsEmpty()) platform::clipboard::SetText(text);
}

void CWin32Clipboard::GetText(TSmartStr& text) {
    if (const std::optional<std::string> held = platform::clipboard::GetText()) text = std::string_view(*held);
}

// A stream that cannot be read or written fails the transfer: a success would put bytes that were never read on the
// clipboard, or claim bytes that the stream never received.
int CWin32Clipboard::SetStream(Format format, CAdvIOStream* stream) {
    const std::optional<std::string> bytes = stream ? ReadWhole(*stream) : std::nullopt;
    return bytes && SetData(format, LengthPrefix(static_cast<uint32_t>(bytes->size())) + *bytes) ? kStreamOk
                                                                                                 : kStreamFailed;
}

int CWin32Clipboard::GetStream(Format format, CAdvIOStream* stream) {
    const std::optional<std::string> block = GetData(format);
    const std::optional<std::string_view> payload = block ? PayloadOf(*block) : std::nullopt;
    if (!stream || !payload) return kStreamFailed;
    return stream->Write(payload->data(), static_cast<int>(payload->size())) == kStreamOk ? kStreamOk : kStreamFailed;
}
