#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Draw.h"

namespace host {

/// A font read backwards: which character a part of its atlas shows.
class GlyphMap {
public:
    /// Reads the ".jfn" file that lies beside an atlas under the same name. Any other texture has no characters.
    explicit GlyphMap(std::string_view atlasFile);

    /// The window may be a clipped part of the glyph.
    std::optional<char16_t> CharacterIn(const TextureWindow& window) const;

private:
    struct Entry {
        char16_t character;
        TextureWindow window;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace host
