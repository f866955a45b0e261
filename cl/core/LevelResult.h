#pragma once

#include <cstdint>

// Values of "sv_levelresult".
inline constexpr int32_t kLevelRunning = 0;
inline constexpr int32_t kLevelLeftForNext = 2;  ///< The server goes on to "g_loadmap".
inline constexpr int32_t kLevelFinished = 3;
inline constexpr int32_t kLevelCompleted = 4;
inline constexpr int32_t kLevelLost = 5;  ///< The view stands still behind the level's picture.
