#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/LuaBreakPointTable.h"

namespace host {

/// The world's scripts as the debugger sees them. A script runs line by line, and a line `name = value` gives the
/// variable that value. It stops before a line with a breakpoint, before the line that it was started to stop at, and
/// after each step; while it stands, the client's frames go on and the world's do not.
class ScriptDebugger {
public:
    /// `script` is a path in the working folder. False when there is no such file.
    bool Start(const std::string& script, int32_t stopAt);
    /// Runs a script that is not stopped until it stops or ends: the line that it stopped before, from 1.
    std::optional<int32_t> Run();

    bool IsRunning() const { return m_Line != 0; }
    bool IsInBreak() const { return m_bStopped; }
    const std::string& GetScript() const { return m_Script; }

    void AddBreakPoint(int32_t line, const char* script);
    void StepOver();
    void Continue();
    /// Null when the variable has no value.
    const char* GetVariable(const char* name) const;
    const LuaBreakPointTable* GetBreakPoints() const { return &m_Table; }

    std::map<std::string, std::string> variables;

private:
    bool HasBreakPoint(int32_t line) const;
    void RunLine(const std::string& line);

    std::string m_Script;
    std::vector<std::string> m_Lines;
    int32_t m_Line = 0;  ///< the next to run, from 1; 0 when no script runs
    int32_t m_nStopAt = 0;
    bool m_bStopped = false;
    bool m_bResuming = false;  ///< after a stop
    std::vector<LuaBreakPointRecord> m_BreakPoints;
    LuaBreakPointTable m_Table;
};

}  // namespace host
