#include "host/services/TextureTable.h"

#include <algorithm>

#include "base/Format.h"
#include "host/services/Names.h"
#include "host/services/StandInPictures.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

constexpr std::string_view kExtensions[] = {".tga", ".bmp", ".png"};

/// Puts the canonical name without a picture's extension into `key`.
void KeyOf(std::string_view name, std::string& key) {
    // The engine has descriptions of its own around some pictures; here the picture of that name stands for one.
    constexpr std::string_view kDescription = ".xrs";

    key.assign(name);
    Canonicalize(key);
    if (key.ends_with(kDescription)) {
        key.resize(key.size() - kDescription.size());
        return;
    }
    for (const std::string_view extension : kExtensions) {
        if (key.ends_with(extension)) {
            key.resize(key.size() - extension.size());
            return;
        }
    }
}

std::string KeyOf(std::string_view name) {
    std::string key;
    KeyOf(name, key);
    return key;
}

/// Of several pictures that differ in their extension only, the one that the name gives comes first.
std::string FindPicture(std::string_view name, const std::string& key) {
    if (name.size() > key.size() && platform::Exists(name)) return std::string(name);
    for (const std::string_view extension : kExtensions) {
        std::string file = Format("%s%s", name.substr(0, key.size()), extension);
        if (platform::Exists(file)) return file;
    }
    return {};
}

}  // namespace

TextureHandle TextureTable::Load(std::string_view name) {
    // A client may load the same texture in every frame: the key keeps its room, and a known texture's entry is
    // found, not made, so that this allocates nothing.
    KeyOf(name, m_Key);
    const std::string& key = m_Key;
    if (key.empty()) return kNoHandle;
    if (const auto refused = m_Refused.find(key); refused != m_Refused.end()) return refused->second;

    const auto next = static_cast<TextureHandle>(m_Entries.size() + 1);
    const TextureHandle texture = m_HandlesByName.try_emplace(key, next).first->second;
    // A name and its entry are made together.
    if (texture == next) m_Entries.push_back({.name = std::string(name)});
    TextureEntry& entry = m_Entries[static_cast<size_t>(texture - 1)];
    // The file may have come or gone while nobody held the texture.
    if (entry.references == 0) entry.file = FindPicture(name, key);
    if (requireFiles && entry.file.empty() && HasStandIn(key)) entry.file = StandInFile(key);
    if (requireFiles && entry.file.empty() && !m_Provided.contains(key)) return kNoHandle;
    ++entry.references;
    return texture;
}

void TextureTable::Release(TextureHandle texture) {
    if (!Find(texture)) return;
    TextureEntry& entry = m_Entries[static_cast<size_t>(texture - 1)];
    if (entry.references > 0) --entry.references;
}

const TextureEntry* TextureTable::Find(TextureHandle texture) const {
    const bool isGiven = texture >= 1 && static_cast<size_t>(texture) <= m_Entries.size();
    return isGiven ? &m_Entries[static_cast<size_t>(texture - 1)] : nullptr;
}

TextureHandle TextureTable::FindByName(std::string_view name) const {
    const auto found = m_HandlesByName.find(KeyOf(name));
    return found == m_HandlesByName.end() ? kNoHandle : found->second;
}

int32_t TextureTable::CountReferences() const {
    int32_t count = 0;
    for (const TextureEntry& entry : m_Entries) count += entry.references;
    return count;
}

int32_t TextureTable::CountHeld() const {
    return static_cast<int32_t>(
        std::ranges::count_if(m_Entries, [](const TextureEntry& entry) { return entry.references > 0; }));
}

void TextureTable::Refuse(std::string_view name, TextureHandle answer) {
    m_Refused.insert_or_assign(KeyOf(name), answer);
}

void TextureTable::Provide(std::string_view name) {
    m_Provided.insert(KeyOf(name));
}

}  // namespace host
