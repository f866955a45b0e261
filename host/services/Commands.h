#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/IEngineCommands.h"
#include "host/services/Names.h"

namespace host {

class CallTrace;
class Cvars;
class Log;

/// The console's commands and the queue of lines that wait to run.
///
/// A line is one command. A variable's name alone prints its value, and with arguments sets it.
class Commands final : public IEngineCommands {
public:
    using Handler = std::function<void(CVarsContainer& arguments)>;

    Commands(Cvars& cvars, Log& log, CallTrace& trace) : m_Cvars(cvars), m_Log(log), m_Trace(trace) {}

    void AddCommand(const char* name, CommandHandler handler, CVarFlags flags = {},
                    const char* help = nullptr) override;
    void ExecuteText(const char* line, ExecMode mode = ExecMode::Append) override;
    void ExecuteXString(const XString& line) override;
    const char* CompleteCommand(const char* partial, bool restart) override;

    /// Adds or replaces a command of the host.
    void Add(std::string_view name, Handler handler);
    /// Forgets what AddCommand was given, before the module is unloaded.
    void RemoveModuleCommands();
    bool Has(std::string_view name) const { return m_Commands.contains(name); }
    /// In alphabetical order: the module's commands and the host's.
    std::vector<std::string_view> GetNames() const;

    /// Runs a line at once. False when it names neither a command nor a variable.
    bool Run(const std::string& line);
    /// Runs the waiting lines and those that they queue. The host calls it once a frame.
    void RunQueued();
    const std::deque<std::string>& GetQueued() const { return m_Queue; }

    /// For a handler: its line as it was written, from the argument with this index on.
    std::string_view GetRawArguments(int first = 1) const;

    /// Hears every line that the module hands in.
    std::function<void(const std::string& line, ExecMode mode)> listener;
    /// Hears the name of each unknown command, after it was reported in the log.
    std::function<void(const std::string& name)> onUnknown;

private:
    struct Command {
        Handler handler;
        bool ofModule = false;
    };

    bool RunVariable(const CVarsContainer& arguments);

    Cvars& m_Cvars;
    Log& m_Log;
    CallTrace& m_Trace;
    NameMap<Command> m_Commands;
    std::deque<std::string> m_Queue;
    std::string_view m_RunningLine;
    std::string m_LastCompletion;
};

}  // namespace host
