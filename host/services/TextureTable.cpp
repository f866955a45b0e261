#include "host/services/TextureTable.h"

#include <algorithm>
#include <cstdint>

#include "base/Format.h"
#include "host/services/Names.h"
#include "host/services/StandInPictures.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

constexpr std::string_view kExtensions[] = {".tga", ".bmp", ".png"};

bool EndsWithFolded(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() && EqualsCanonical(name.substr(name.size() - ending.size()), ending);
}

/// The name without a picture's extension.
std::string_view KeyOf(std::string_view name) {
    // The engine has descriptions of its own around some pictures; here the picture of that name stands for one.
    constexpr std::string_view kDescription = ".xrs";

    if (EndsWithFolded(name, kDescription)) return name.substr(0, name.size() - kDescription.size());
    for (const std::string_view extension : kExtensions) {
        if (EndsWithFolded(name, extension)) return name.substr(0, name.size() - extension.size());
    }
    return name;
}

/// Of several pictures that differ in their extension only, the one that the name gives comes first.
std::string FindPicture(std::string_view name, std::string_view key) {
    if (name.size() > key.size() && platform::Exists(name)) return std::string(name);
    for (const std::string_view extension : kExtensions) {
        std::string file = Format("%s%s", name.substr(0, key.size()), extension);
        if (platform::Exists(file)) return file;
    }
    return {};
}

}  // namespace

TextureHandle TextureTable::FindKey(std::string_view key, uint64_t hash) const {
    const auto [first, last] = m_HandlesByHash.equal_range(hash);
    for (auto candidate = first; candidate != last; ++candidate) {
        if (EqualsCanonical(m_Keys[static_cast<size_t>(candidate->second - 1)], key)) return candidate->second;
    }
    return kNoHandle;
}

TextureHandle TextureTable::Load(std::string_view name) {
    // A client may load the same few textures again and again: a name keeps its handle for good, so a spelling
    // loaded before is found as it stands, and any other by the hash of its folded key, building no string. A
    // refusal forgets the spellings.
    const TextureHandle texture = m_Spellings.Find(name);
    if (texture != kNoHandle) {
        TextureEntry& entry = EntryOf(texture);
        // A texture that is held has looked for its file already.
        if (entry.references > 0 && !(requireFiles && entry.file.empty())) {
            ++entry.references;
            return texture;
        }
    }
    return Hold(name, texture);
}

TextureHandle TextureTable::Hold(std::string_view name, TextureHandle texture) {
    if (texture == kNoHandle) {
        const std::string_view key = KeyOf(name);
        if (key.empty()) return kNoHandle;
        if (!m_Refused.empty()) {
            const auto refused = m_Refused.find(CanonicalName(key));
            if (refused != m_Refused.end()) return refused->second;
        }

        const uint64_t hash = HashCanonical(key);
        texture = FindKey(key, hash);
        if (texture == kNoHandle) {
            // A name and its entry are made together.
            texture = static_cast<TextureHandle>(m_Entries.size() + 1);
            m_HandlesByHash.emplace(hash, texture);
            m_Entries.push_back(std::make_unique<TextureEntry>(TextureEntry{.name = std::string(name)}));
            m_Keys.push_back(CanonicalName(key));
        }
        m_Spellings.Add(name, texture);
    }
    const std::string& canonical = m_Keys[static_cast<size_t>(texture - 1)];
    TextureEntry& entry = EntryOf(texture);
    // The file may have come or gone while nobody held the texture.
    if (entry.references == 0) entry.file = FindPicture(name, KeyOf(name));
    if (requireFiles && entry.file.empty() && HasStandIn(canonical)) entry.file = StandInFile(canonical);
    if (requireFiles && entry.file.empty() && !m_Provided.contains(canonical)) return kNoHandle;
    ++entry.references;
    return texture;
}

void TextureTable::Release(TextureHandle texture) {
    if (!Find(texture)) return;
    TextureEntry& entry = EntryOf(texture);
    if (entry.references > 0) --entry.references;
}

const TextureEntry* TextureTable::Find(TextureHandle texture) const {
    const bool isGiven = texture >= 1 && static_cast<size_t>(texture) <= m_Entries.size();
    return isGiven ? m_Entries[static_cast<size_t>(texture - 1)].get() : nullptr;
}

TextureHandle TextureTable::FindByName(std::string_view name) const {
    const std::string_view key = KeyOf(name);
    return FindKey(key, HashCanonical(key));
}

int32_t TextureTable::CountReferences() const {
    int32_t count = 0;
    for (const auto& entry : m_Entries) count += entry->references;
    return count;
}

int32_t TextureTable::CountHeld() const {
    return static_cast<int32_t>(
        std::ranges::count_if(m_Entries, [](const auto& entry) { return entry->references > 0; }));
}

void TextureTable::Refuse(std::string_view name, TextureHandle answer) {
    m_Refused.insert_or_assign(CanonicalName(KeyOf(name)), answer);
    m_Spellings.Clear();
}

void TextureTable::Provide(std::string_view name) {
    m_Provided.insert(CanonicalName(KeyOf(name)));
}

}  // namespace host
