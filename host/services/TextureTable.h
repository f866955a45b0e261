#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Handles.h"
#include "host/services/Names.h"

namespace host {

struct TextureEntry {
    std::string name;  ///< As it was first asked for.
    std::string file;  ///< The picture's module path; empty when none was found.
    int32_t references = 0;
};

/// Gives each texture name a handle of its own and counts its references. A name is found without regard to case,
/// separator or extension, as a TGA, BMP or PNG file.
///
/// A name keeps its handle for good, so a quad that is still queued when its texture is released can be drawn.
class TextureTable {
public:
    /// kNoHandle for an empty or a refused name.
    TextureHandle Load(std::string_view name);
    void Release(TextureHandle texture);

    /// Null for a handle that was never given out.
    const TextureEntry* Find(TextureHandle texture) const;
    /// kNoHandle for a name that was never loaded.
    TextureHandle FindByName(std::string_view name) const;
    /// The references to all textures together.
    int32_t CountReferences() const;
    /// The textures that have a reference: a texture loaded again and again still counts once.
    int32_t CountHeld() const;

    /// Makes loading this name fail, answering `answer`: an engine may answer 0 for a failure, although this one does
    /// not.
    void Refuse(std::string_view name, TextureHandle answer = kNoHandle);
    /// Lets a name load without a file, for a picture that the host makes itself.
    void Provide(std::string_view name);

    /// Whether loading fails for a name that has neither a file nor a stand-in.
    bool requireFiles = false;

private:
    /// Load of a name that is not held, or of a spelling that is new (kNoHandle).
    TextureHandle Hold(std::string_view name, TextureHandle texture);
    /// The handle of a name as it stands, or kNoHandle.
    TextureHandle FindKey(std::string_view key, uint64_t hash) const;
    /// The entry of a handle that was given out.
    TextureEntry& EntryOf(TextureHandle texture) { return *m_Entries[static_cast<size_t>(texture - 1)]; }

    /// By the hash of the canonical key: a lookup folds the name as it goes and builds no string.
    std::unordered_multimap<uint64_t, TextureHandle> m_HandlesByHash;
    /// By handle, from 1 on: a save asks for the name of each of thousands, and an entry stays where it is.
    std::vector<std::unique_ptr<TextureEntry>> m_Entries;
    /// The canonical key of each entry, by handle.
    std::deque<std::string> m_Keys;
    std::map<std::string, TextureHandle> m_Refused;
    std::set<std::string> m_Provided;

    /// Every spelling that found a handle, as it stood; a refusal forgets them.
    SpellingIndex m_Spellings;
};

}  // namespace host
