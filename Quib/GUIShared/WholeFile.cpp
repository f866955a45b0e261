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

std::optional<std::string> ReadFile(IToolkitFileSystem& files, const char* name) {
    const int file = files.Open(name, "rb");
    if (file == IToolkitFileSystem::kNoHandle) return std::nullopt;

    const int size = files.GetSize(file);
    std::string bytes(std::max(size, 0), '\0');
    const bool whole = size >= 0 && files.Read(file, bytes.data(), size, nullptr);
    files.Close(file);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

/// Writes each file beside its place, and then renames them in order.
TReplaceFailure ReplaceBeside(IToolkitFileSystem& fileSystem, std::span<const TFileText> files) {
    std::vector<std::string> staged;
    TReplaceFailure failure;
    for (const TFileText& file : files) {
        const std::string& beside = staged.emplace_back(StagedFileName(file.name));
        if (const Step step = WriteFile(fileSystem, beside.c_str(), file.bytes); step != Step::none) {
            failure = {step, staged.size() - 1};
            break;
        }
    }
    size_t placed = 0;
    while (!failure && placed < files.size()) {
        if (fileSystem.Rename(staged[placed].c_str(), files[placed].name)) {
            ++placed;
        } else {
            failure = {Step::rename, placed};
        }
    }
    for (size_t left = placed; left < staged.size(); ++left) fileSystem.Delete(staged[left].c_str());
    return failure;
}

/// Writes each file in its place, in order. After a failure each file written so far, the failed one too, is written
/// again with what it held before, or left empty if it did not exist: a file system that cannot rename cannot delete
/// either. A file that cannot be read is not written.
TReplaceFailure ReplaceInPlace(IToolkitFileSystem& fileSystem, std::span<const TFileText> files) {
    std::vector<std::string> before;
    for (size_t index = 0; index < files.size(); ++index) {
        const char* name = files[index].name;
        std::optional<std::string> bytes = ReadFile(fileSystem, name);
        if (!bytes && fileSystem.Exists(name)) return {Step::open, index};
        before.push_back(std::move(bytes).value_or(std::string()));
    }
    for (size_t index = 0; index < files.size(); ++index) {
        if (const Step step = WriteFile(fileSystem, files[index].name, files[index].bytes); step != Step::none) {
            for (size_t written = 0; written <= index; ++written)
                WriteFile(fileSystem, files[written].name, before[written]);
            return {step, index};
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> ReadToolkitFile(const char* name) {
    IToolkitFileSystem* files = GetToolkitStartupInfo()->pFileSystem;
    return files ? ReadFile(*files, name) : std::nullopt;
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
    return fileSystem->CanRename() ? ReplaceBeside(*fileSystem, files) : ReplaceInPlace(*fileSystem, files);
}
