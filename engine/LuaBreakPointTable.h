#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kNoBreakPoint = -1;

struct LuaBreakPointRecord {
    int32_t line = 0;  ///< From 1.
    int32_t hostWord0 = 0;
    char script[132] = {};
    int32_t next = kNoBreakPoint;
    int32_t hostWord1 = 0;
};

/// The script debugger's breakpoints: a list threaded by index through an array. The engine owns both.
struct LuaBreakPointTable {
    int32_t first = kNoBreakPoint;
    int32_t hostWords[4] = {};
    const LuaBreakPointRecord* records = nullptr;
};

static_assert(sizeof(LuaBreakPointRecord) == 148 && offsetof(LuaBreakPointRecord, next) == 140);
static_assert(sizeof(void*) != 4 || offsetof(LuaBreakPointTable, records) == 20);
