// The DLL's header names the lowest Windows that has every function it imports.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cl/win32/LoadedModule.h"

namespace {

struct WindowsVersion {
    auto operator<=>(const WindowsVersion&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const WindowsVersion& version) {
        return out << version.major << "." << version.minor;
    }

    int major = 0;
    int minor = 0;
};

constexpr WindowsVersion kXp{5, 1};

/// The imports that came after Windows XP, with the version that brought them. Every other function that the DLL
/// imports is in XP.
const struct {
    const char* name;
    WindowsVersion since;
} kLaterImports[] = {
    {"GetTickCount64", {6, 0}},
    {"InitializeConditionVariable", {6, 0}},
    {"InitializeSRWLock", {6, 0}},
    {"K32GetProcessMemoryInfo", {6, 1}},
};

/// The names of all the functions that a loaded module imports by name.
std::vector<std::string> ImportedNames(HMODULE module) {
    const IMAGE_DATA_DIRECTORY& table = HeadersOf(module).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    for (auto* dll = At<const IMAGE_IMPORT_DESCRIPTOR*>(module, table.VirtualAddress); dll->Name != 0; ++dll) {
        for (auto* thunk = At<const IMAGE_THUNK_DATA*>(module, dll->OriginalFirstThunk); thunk->u1.AddressOfData != 0;
             ++thunk) {
            if (IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal)) continue;
            const auto address = static_cast<uint32_t>(thunk->u1.AddressOfData);
            names.emplace_back(At<const IMAGE_IMPORT_BY_NAME*>(module, address)->Name);
        }
    }
    return names;
}

using ImageHeader = LoadedModule;

TEST_F(ImageHeader, AsksForTheLowestWindowsThatHasEveryImport) {
    const std::vector<std::string> imports = ImportedNames(module);
    ASSERT_THAT(imports, testing::Contains("CreateFileA"));
    WindowsVersion needed = kXp;
    for (const auto& [name, since] : kLaterImports) {
        if (std::ranges::count(imports, name) != 0) needed = std::max(needed, since);
    }

    const IMAGE_OPTIONAL_HEADER& header = HeadersOf(module).OptionalHeader;
    EXPECT_EQ(WindowsVersion(header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion), needed);
    EXPECT_EQ(WindowsVersion(header.MajorSubsystemVersion, header.MinorSubsystemVersion), needed);
}

}  // namespace
