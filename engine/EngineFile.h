#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/FixedString.h"
#include "base/Memory.h"
#include "engine/IEngineFileSystem.h"

/// A file of the engine's file system, open for reading until this object goes.
class EngineFile {
public:
    explicit EngineFile(const char* path);
    ~EngineFile();

    EngineFile(const EngineFile&) = delete;
    EngineFile& operator=(const EngineFile&) = delete;

    bool IsOpen() const { return m_handle != kNoFile; }
    /// In bytes; 0 when the file is not open.
    int32_t Size() const;
    /// True when all `size` bytes were read.
    [[nodiscard]] bool Read(void* buffer, int32_t size);
    /// Returns the number of bytes that arrived.
    int32_t ReadUpTo(void* buffer, int32_t size);

private:
    FileHandle m_handle;
};

/// All the bytes of a file; nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadEngineFile(const char* path);

/// A file's bytes in a block of the engine's allocator under one tag, with a zero after them.
struct TaggedFileText {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;  ///< Without the zero.

    std::string_view View() const { return {bytes.get(), size}; }
};

/// Nothing when the file cannot be opened. A read that ends early keeps what arrived.
std::optional<TaggedFileText> ReadEngineFile(const char* path, MemoryTag tag);

/// Calls `visit` with the name, without its folder, of each file and folder that matches a pattern such as "areas/*",
/// while the search is open. False when nothing matches.
bool ForEachEngineFile(const char* pattern, const std::function<void(std::string_view name)>& visit);
