/*
 * Picks the path for a user file by a choice made once per process, and falls back to the relative
 * path when no Documents folder is found.
 */
#include "base/UserPath.h"

#include "base/ParseNumber.h"
#include "base/Text.h"
#include "platform/Environment.h"

namespace {

bool IsDeveloperVersion() {
    const auto value = platform::ReadEnvironment("tovanquelis2_dev_vers");
    // A value of "10" fails the length test, so it leaves the user folder on just as an unset
    // variable does.
    return value && value->size() == 1 && ParseInt(*value) != 0;
}

}  // namespace

bool UseUserFolder() {
    static const bool useUserFolder = !IsDeveloperVersion();
    return useUserFolder;
}

const char* MakeUserPath(const char* relative) {
    if (!UseUserFolder()) return relative;
    const auto documents = platform::DocumentsFolder();
    return documents ? ToForwardSlashes(*documents + "/TQ2/" + relative) : relative;
}
