#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/FixedString.h"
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

/// Calls `visit` with the name, without its folder, of each file and folder that matches a pattern such as "areas/*",
/// while the search is open. False when nothing matches.
bool ForEachEngineFile(const char* pattern, const std::function<void(std::string_view name)>& visit);
