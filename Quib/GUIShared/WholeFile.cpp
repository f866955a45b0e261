#include "Quib/GUIShared/WholeFile.h"

#include <algorithm>
#include <vector>

#include "Quib/GUIShared/FileSystem.h"
#include "Quib/GUIShared/Toolkit.h"

namespace {

using Step = TReplaceFailure::Step;

/// What names a file's new content beside it, until it takes its place.
constexpr std::string_view kStagedSuffix = ".new";

Step WriteFile(IToolkitFileSystem& files, const char* name, std::string_view bytes) {
    const int file = files.Open(name, "wb");
    if (file == IToolkitFileSystem::kNoHandle) return Step::open;
    const bool whole = bytes.empty() || files.Write(file, bytes.data(), static_cast<int>(bytes.size()), nullptr);
    files.Close(file);
    return whole ? Step::none : Step::write;
}

}  // namespace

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
    const TFileText file{name, bytes};
    return ReplaceToolkitFiles({&file, 1}) ? -1 : 0;
}

std::string StagedFileName(std::string_view name) {
    return std::string(name) + std::string(kStagedSuffix);
}

TReplaceFailure ReplaceToolkitFiles(std::span<const TFileText> files) {
    IToolkitFileSystem* fileSystem = GetToolkitStartupInfo()->pFileSystem;
    if (!fileSystem) return {Step::open, 0};

    std::vector<std::string> staged;
    TReplaceFailure failure;
    for (const TFileText& file : files) {
        const std::string& beside = staged.emplace_back(StagedFileName(file.name));
        if (const Step step = WriteFile(*fileSystem, beside.c_str(), file.bytes); step != Step::none) {
            failure = {step, staged.size() - 1};
            break;
        }
    }
    size_t placed = 0;
    while (!failure && placed < files.size()) {
        if (fileSystem->Rename(staged[placed].c_str(), files[placed].name)) {
            ++placed;
        } else {
            failure = {Step::rename, placed};
        }
    }
    for (size_t left = placed; left < staged.size(); ++left) fileSystem->Delete(staged[left].c_str());
    return failure;
}
