/*
 * Orders listings, splits paths and reads whole files on top of File and CreateFolders.
 */
#include "platform/FileSystem.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Listing.h"

namespace platform {
namespace {

bool IsListedBefore(const FolderEntry& a, const FolderEntry& b) {
    if (IsDotName(a.name) != IsDotName(b.name)) return IsDotName(a.name);
    return CompareNoCase(a.name, b.name) < 0;
}

}  // namespace

std::string_view FolderPart(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the result is empty; "a/b.txt" gives "a/".
    return path.substr(0, path.find_last_of("/\\") + 1);
}

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

void SortListing(std::vector<FolderEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), IsListedBefore);
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    File file = File::Open(path);
    const std::optional<int64_t> size = file.Size();
    std::string bytes;
    // A file that did not open has no size, so this covers that failure too.
    if (!size || static_cast<uint64_t>(*size) > bytes.max_size()) return std::nullopt;

    bytes.resize(static_cast<size_t>(*size));
    // A file that shrank after Size gives none, not a part; an empty one gives an empty text.
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool CreateParentFolders(std::string_view file) {
    const std::string_view folder = FolderPart(file);
    // A bare name needs no folder created.
    return folder.empty() || CreateFolders(folder);
}

}  // namespace platform
