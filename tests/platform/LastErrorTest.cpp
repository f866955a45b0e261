/*
 * Checks that a KeepLastError on the stack restores errno when its scope ends, whatever changed
 * it.
 */
#include "platform/LastError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(LastError, SurvivesWhatFailsInBetween) {
    errno = EACCES;
    {
        const KeepLastError kept;
        errno = ENOENT;
    }
    EXPECT_EQ(errno, EACCES);
}

}  // namespace
}  // namespace platform
