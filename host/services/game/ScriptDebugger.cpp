/*
 * Steps through a script's lines and stops before chosen ones. Start loads the lines, and Run
 * executes them until a stop or the end. After a stop Run does nothing until StepOver or Continue
 * has cleared it. Breakpoints and variables outlast a script, since Start resets neither.
 */
#include "host/services/game/ScriptDebugger.h"

#include <utility>

#include "base/Text.h"
#include "host/services/Lines.h"
#include "platform/FileSystem.h"

namespace host {

bool ScriptDebugger::Start(const std::string& script, int32_t stopAt) {
    const std::optional<std::string> text = platform::ReadWholeFile(script);
    // A failed read leaves the script that was loaded before as it stood.
    if (!text) return false;
    m_Script = script;
    m_Lines.clear();
    for (std::string_view rest = *text; !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        m_Lines.emplace_back(line);
        // A newline at the very end adds no empty line: "a\nb\n" gives two lines.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    m_Line = 1;
    m_nStopAt = stopAt;
    m_bStopped = m_bResuming = false;
    return true;
}

std::optional<int32_t> ScriptDebugger::Run() {
    if (!IsRunning() || m_bStopped) return std::nullopt;
    // The line at which the script stood runs first, whatever would stop it.
    bool resuming = std::exchange(m_bResuming, false);
    for (; m_Line <= std::ssize(m_Lines); ++m_Line) {
        if (!resuming && (m_Line == m_nStopAt || HasBreakPoint(m_Line))) {
            m_bStopped = true;
            return m_Line;
        }
        RunLine(m_Lines[m_Line - 1]);
        resuming = false;
    }
    m_Line = 0;
    return std::nullopt;
}

void ScriptDebugger::RunLine(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || line.starts_with("--")) return;
    const std::string_view name = Trimmed(std::string_view(line).substr(0, equals));
    const std::string_view value = Trimmed(std::string_view(line).substr(equals + 1));
    // "x = 1" sets x, while "local x = 1" is passed over, as its name would hold a space.
    if (!name.empty() && name.find_first_of(" \t(") == std::string_view::npos) variables[std::string(name)] = value;
}

bool ScriptDebugger::HasBreakPoint(int32_t line) const {
    for (int32_t index = m_Table.first; index != kNoBreakPoint; index = m_BreakPoints[index].next) {
        const LuaBreakPointRecord& record = m_BreakPoints[index];
        if (record.line == line && EqualsNoCase(ViewOf(record.script), m_Script)) return true;
    }
    return false;
}

void ScriptDebugger::AddBreakPoint(int32_t line, const char* script) {
    LuaBreakPointRecord record{.line = line, .next = m_Table.first};
    CopyText(record.script, ViewOf(script));
    m_BreakPoints.push_back(record);
    // The new record is the head of a list linked by index. The table is rebuilt each time because
    // push_back may move the records.
    m_Table = {.first = static_cast<int32_t>(m_BreakPoints.size()) - 1, .records = m_BreakPoints.data()};
}

void ScriptDebugger::StepOver() {
    if (!m_bStopped) return;
    m_bStopped = false;
    m_bResuming = true;
    m_nStopAt = m_Line + 1;
}

void ScriptDebugger::Continue() {
    if (!m_bStopped) return;
    m_bStopped = false;
    m_bResuming = true;
    // Lines count from 1, so 0 matches none and only breakpoints can stop the script.
    m_nStopAt = 0;
}

const char* ScriptDebugger::GetVariable(const char* name) const {
    const auto found = variables.find(std::string(ViewOf(name)));
    return found == variables.end() ? nullptr : found->second.c_str();
}

}  // namespace host
