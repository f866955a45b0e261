#include "Quib/GUIShared/WholeFile.h"

#include <algorithm>

#include "Quib/GUIShared/FileSystem.h"
#include "Quib/GUIShared/Toolkit.h"

std::optional<std::string> ReadToolkitFile(const char* name) {
    IToolkitFileSystem* files = GetToolkitStartupInfo()->pFileSystem;
    const int file = files ? files->Open(name, "rb") : IToolkitFileSystem::kNoHandle;
    if (file == IToolkitFileSystem::kNoHandle) return std::nullopt;

    const int size = files->GetSize(file);
    std::string bytes(std::max(size, 0), '\0');
    const bool whole = size >= 0 && files->Read(file, bytes.data(), size, nullptr);
    files->Close(file);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

int WriteToolkitFile(const char* name, std::string_view bytes) {
    IToolkitFileSystem* files = GetToolkitStartupInfo()->pFileSystem;
    const int file = files ? files->Open(name, "wb") : IToolkitFileSystem::kNoHandle;
    if (file == IToolkitFileSystem::kNoHandle) return -1;

    const bool whole = files->Write(file, bytes.data(), static_cast<int>(bytes.size()), nullptr);
    files->Close(file);
    return whole ? 0 : -1;
}
