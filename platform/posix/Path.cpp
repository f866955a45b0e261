#include "platform/Path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <optional>

#include "platform/CodePage.h"
#include "platform/Encoding.h"
#include "platform/Utf8.h"
#include "platform/posix/NativeFolder.h"

namespace platform {

const char kPathSeparator = '/';

namespace {

/// File times are coarse, so a folder changed more recently than this may change again without its time moving.
constexpr time_t kSettlingSeconds = 2;

struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

struct FolderIndex {
    std::map<std::string, std::string, LessNoCase> nativeNames;
    /// The folder's time when it was read; none while that time proves nothing.
    std::optional<int64_t> validFor;
};

/// By device and inode, which stay right when the working folder changes.
using FolderCache = std::map<std::pair<dev_t, ino_t>, FolderIndex>;

constinit std::optional<FolderCache> g_folders;

/// Whether a name is well-formed UTF-8 with a character that the code page lacks.
bool IsForeignName(std::string_view name) {
    bool foreign = false;
    while (!name.empty()) {
        const char32_t character = TakeUtf8Character(name);
        if (character == kReplacementCharacter) return false;
        foreign |= ToWideChar(ToAnsiChar(character)) != character;
    }
    return foreign;
}

std::string ToNativeName(std::string_view name) {
    return IsForeignName(name) ? std::string(name) : AnsiToUtf8(name);
}

std::string FromNativeName(std::string_view native) {
    const std::string ansi = Utf8ToAnsi(native);
    return AnsiToUtf8(ansi) == native ? ansi : std::string(native);
}

/// Rebuilds a path with '/' and convert(path so far, name) for each of its names.
template <class Convert>
std::string ConvertNames(std::string_view path, std::string_view separators, Convert convert) {
    std::string result;
    while (true) {
        const size_t end = path.find_first_of(separators);
        result += convert(result, path.substr(0, end));
        if (end == std::string_view::npos) return result;
        result += '/';
        path.remove_prefix(end + 1);
    }
}

const FolderIndex* IndexOf(const std::string& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return nullptr;

    FolderCache& cache = g_folders ? *g_folders : g_folders.emplace();
    FolderIndex& index = cache[{status.st_dev, status.st_ino}];
    if (index.validFor == ModificationTime(status)) return &index;

    index = {};
    if (status.st_mtime < std::time(nullptr) - kSettlingSeconds) index.validFor = ModificationTime(status);
    for (const std::string& native : ReadNativeFolder(folder))
        index.nativeNames.emplace(FromNativeName(native), native);
    return &index;
}

bool IsPresent(const std::string& native) {
    return access(native.c_str(), F_OK) == 0;
}

/// `folder` is native, and empty or ending in '/'.
std::string ResolveName(const std::string& folder, std::string_view name) {
    std::string native = ToNativeName(name);
    if (name.empty() || IsPresent(folder + native)) return native;

    if (const FolderIndex* index = IndexOf(folder + '.')) {
        const auto match = index->nativeNames.find(name);
        if (match != index->nativeNames.end()) return match->second;
    }
    return native;
}

}  // namespace

std::string ResolvePath(std::string_view path) {
    constexpr std::string_view kSeparators = "/\\";
    std::string exact = ConvertNames(path, kSeparators, [](auto&, auto name) { return ToNativeName(name); });
    return IsPresent(exact) ? exact : ConvertNames(path, kSeparators, ResolveName);
}

std::string FromNativePath(std::string_view native) {
    return ConvertNames(native, "/", [](auto&, auto name) { return FromNativeName(name); });
}

void ReleasePathCache() {
    g_folders.reset();
}

}  // namespace platform
