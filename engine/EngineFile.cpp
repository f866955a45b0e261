/*
 * Reads files and lists folders through the host's file system. EngineFile ties an open handle to
 * a scope, and both ReadEngineFile overloads build on it. They differ on a short read: the string
 * form returns nothing, the tagged form keeps what arrived.
 */
#include "engine/EngineFile.h"

#include "base/Math.h"
#include "engine/EngineInterface.h"

EngineFile::EngineFile(const char* path) : m_handle(gm->pFileSystem->Open(path, "rb")) {}

EngineFile::~EngineFile() {
    if (IsOpen()) gm->pFileSystem->Close(&m_handle);
}

int32_t EngineFile::Size() const {
    return IsOpen() ? gm->pFileSystem->GetSize(m_handle) : 0;
}

bool EngineFile::Read(void* buffer, int32_t size) {
    return IsOpen() && ReadUpTo(buffer, size) == size;
}

int32_t EngineFile::ReadUpTo(void* buffer, int32_t size) {
    return IsOpen() ? gm->pFileSystem->Read(buffer, size, m_handle) : 0;
}

std::optional<std::string> ReadEngineFile(const char* path) {
    EngineFile file(path);
    const int32_t size = file.Size();
    // An unopened file has size 0 and passes this test; Read then refuses it, so it is not
    // mistaken for an empty file.
    if (size < 0) return std::nullopt;

    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.Read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<TaggedFileText> ReadEngineFile(const char* path, MemoryTag tag) {
    EngineFile file(path);
    if (!file.IsOpen()) return std::nullopt;

    const int32_t size = Max(file.Size(), 0);
    TaggedFileText text{MakeTaggedArray<char>(tag, static_cast<size_t>(size) + 1)};
    // The clamp keeps the size within the block, whatever count the read reports.
    text.size = static_cast<size_t>(Clamp(file.ReadUpTo(text.bytes.get(), size), 0, size));
    return text;
}

bool ForEachEngineFile(const char* pattern, const std::function<void(std::string_view name)>& visit) {
    FindRecord found;
    FindHandle search = gm->pFileSystem->FindFirst(pattern, found);
    if (search == kNoSearch) return false;

    // FindFirst has already filled in the first match, so it is visited before FindNext overwrites
    // the record.
    do {
        visit(found.name);
    } while (gm->pFileSystem->FindNext(search, found));
    gm->pFileSystem->FindClose(&search);
    return true;
}
