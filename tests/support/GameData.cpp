/*
 * Reads a file below KAVLO_SOURCE_DATA and writes its bytes under the same relative path, failing
 * the test when it cannot be read.
 */
#include "tests/support/GameData.h"

#include <gtest/gtest.h>

#include "tests/support/EngineRig.h"

void CopyGameData(std::string_view path) {
    const std::optional<std::string> bytes =
        EngineRig::ReadFile(std::string(KAVLO_SOURCE_DATA "/") + std::string(path));
    ASSERT_TRUE(bytes) << path;
    EngineRig::WriteFile(path, *bytes);
}
