#include "host/driver/WorkingFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "host/driver/HostError.h"
#include "platform/Environment.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// The date that marks a copy as untouched: whoever writes to the file changes it.
fs::file_time_type UntouchedDate() {
    using namespace std::chrono;
    return file_clock::from_sys(sys_seconds(sys_days(2000y / January / 1)));
}

}  // namespace

void FillWorkingFolder(const std::string& folder, const std::string& gameData) try {
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gameData)) {
        const fs::path copy = folder / entry.path().lexically_relative(gameData);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else if (!fs::exists(copy) || fs::last_write_time(copy) == UntouchedDate()) {
            // Removed first, since MinGW's copy fails on a file that is there, whatever the options say.
            fs::remove(copy);
            fs::copy_file(entry, copy);
            fs::last_write_time(copy, UntouchedDate());
        }
    }
} catch (const fs::filesystem_error& error) {
    throw HostError("cannot fill '" + folder + "' from '" + gameData + "': " + error.code().message());
}

void EnterWorkingFolder(const std::string& folder) {
    std::error_code error;
    fs::current_path(folder, error);
    if (error) throw HostError("cannot enter '" + folder + "': " + error.message());
    platform::WriteEnvironment("tovanquelis2_dev_vers", "1");
}

}  // namespace host
