/*
 * Builds a list of characters and their atlas windows from the font file beside a texture, and
 * finds a character by the middle of a window. When the file is missing or too short the list
 * stays empty, and lookups give nothing.
 */
#include "host/driver/GlyphMap.h"

#include <cstring>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

constexpr size_t kHeaderSize = 276;
constexpr std::string_view kWideMagic = "!!QXUniFont";

/// Removes a value from the front of `bytes`; zero when they have run out.
template <class T>
T Take(std::string_view& bytes) {
    T value{};
    if (bytes.size() >= sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(std::min(sizeof value, bytes.size()));
    return value;
}

}  // namespace

GlyphMap::GlyphMap(std::string_view atlasFile) {
    const auto file = platform::ReadWholeFile(std::string(atlasFile.substr(0, atlasFile.rfind('.'))) + ".jfn");
    if (!file || file->size() < kHeaderSize) return;
    std::string_view body = std::string_view(*file).substr(kHeaderSize);

    const auto takeTable = [&](int count) {
        for (int byte = 0; byte < count; ++byte) {
            m_Entries.push_back({platform::ToWideChar(static_cast<char>(byte)), Take<TextureWindow>(body)});
        }
    };
    if (!file->starts_with(kWideMagic)) {
        takeTable(256);
        return;
    }

    Take<uint32_t>(body);  // the version
    takeTable(128);
    // The count comes from the file, so the loop also ends when the bytes run out.
    for (auto count = Take<uint32_t>(body); count > 0 && !body.empty(); --count) {
        // Braces evaluate from left to right, so the character is read before its window.
        m_Entries.push_back({Take<char16_t>(body), Take<TextureWindow>(body)});
    }
}

std::optional<char16_t> GlyphMap::CharacterIn(const TextureWindow& window) const {
    // A clipped window still has its middle within the glyph: 10 to 14 gives 12, inside a cell
    // from 4 to 20.
    const XVec2 middle = {(window.left + window.right) / 2, (window.top + window.bottom) / 2};
    for (const auto& [character, cell] : m_Entries) {
        if (cell.left < middle.x && middle.x < cell.right && cell.top < middle.y && middle.y < cell.bottom) {
            return character;
        }
    }
    return std::nullopt;
}

}  // namespace host
