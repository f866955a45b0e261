#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "engine/CVar.h"

class CVarsContainer;

/// When a command line runs.
enum class ExecMode : int32_t {
    Now = 0,     ///< Before the call returns.
    Append = 2,  ///< After the lines that are already queued.
    Script = 3,  ///< Queued likewise; the line comes from a form's script.
};

/// Argument 0 is the command's own name.
using CommandHandler = void (*)(CVarsContainer* arguments);

/// The engine's console commands. In a command line, parentheses quote an argument.
class IEngineCommands {
public:
    /// The engine keeps the handler until the module is unloaded.
    virtual void AddCommand(const char* name, CommandHandler handler, CVarFlags flags = {},
                            const char* help = nullptr) = 0;
    virtual void ExecuteText(const char* line, ExecMode mode = ExecMode::Append) = 0;
    /// Queues a line.
    virtual void ExecuteXString(const XString& line) = 0;
    /// The next command or variable name that starts with `partial` (the first, with `restart`); null after the last.
    virtual const char* CompleteCommand(const char* partial, bool restart) = 0;

protected:
    ~IEngineCommands() = default;
};
