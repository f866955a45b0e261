#include "host/services/BuiltinCommands.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/CVarsContainer.h"
#include "host/services/KeyNames.h"
#include "host/services/Lines.h"
#include "host/services/Services.h"

namespace host {
namespace {

/// Stops a file that runs itself.
constexpr int kMaxExecDepth = 16;
/// How many files one exec at the console may run in all, its own included: a file that runs itself on several lines
/// would otherwise run as often as their number to the power of the depth.
constexpr int kMaxExecRuns = 256;

Key FindKey(Services& services, std::string_view name) {
    const Key key = KeyOfName(name);
    if (key == Key::Unknown) services.log.Write(LogChannel::Warning, Format("Unknown key '%s'", name));
    return key;
}

void BindKey(Services& services, const CVarsContainer& arguments, bool temporary) {
    std::string_view name = arguments[1].GetString();
    const KeyEdge edge = name.starts_with('-') ? KeyEdge::Up : KeyEdge::Down;
    if (name.starts_with('+') || name.starts_with('-')) name.remove_prefix(1);

    const Key key = FindKey(services, name);
    // A command of several words is taken as it was written, so that it keeps its own quotes.
    const std::string_view command =
        arguments.GetCount() > 3 ? services.commands.GetRawArguments(2) : arguments[2].GetString();
    if (key != Key::Unknown) services.input.bindings.Bind(key, edge, {std::string(command)}, temporary);
}

void Bind(Services& services, const CVarsContainer& arguments) {
    BindKey(services, arguments, false);
}

void BindTemporarily(Services& services, const CVarsContainer& arguments) {
    BindKey(services, arguments, true);
}

void Unbind(Services& services, const CVarsContainer& arguments) {
    const Key key = FindKey(services, arguments[1].GetString());
    for (const KeyEdge edge : {KeyEdge::Down, KeyEdge::Up}) services.input.bindings.Bind(key, edge, {});
}

void Set(Services& services, const CVarsContainer& arguments) {
    services.cvars.SetString(arguments[1].GetString(), arguments.ToText(2), SetBy::User);
}

void Reset(Services& services, const CVarsContainer& arguments) {
    services.cvars.Reset(arguments[1].GetString());
}

void Echo(Services& services, const CVarsContainer& /*arguments*/) {
    services.log.Write(LogChannel::Print, std::string(services.commands.GetRawArguments()));
}

void Exec(Services& services, const CVarsContainer& arguments) {
    static int depth = 0;
    // Of the outermost exec that is running.
    static int runs = 0;
    if (depth == 0) runs = 0;
    const char* path = arguments[1].GetString();
    const auto refuse = [&](std::string_view why) {
        services.log.Write(LogChannel::Warning, Format("Can't run '%s'%s", path, why));
    };
    if (depth >= kMaxExecDepth) return refuse(Format(": files run by exec go %d deep at most", kMaxExecDepth));
    if (runs >= kMaxExecRuns) return refuse(Format(": one exec runs %d files at most", kMaxExecRuns));
    const auto text = platform::ReadWholeFile(path);
    if (!text) return refuse("");

    ++depth;
    ++runs;
    for (const std::string_view line : ContentLines(*text)) services.commands.Run(std::string(line));
    --depth;
}

void Pause(Services& services, const CVarsContainer& /*arguments*/) {
    const EngineInterface& engine = services.table;
    engine.IsPaused() ? engine.ResumeGame() : engine.PauseGame();
}

/// Prints a line for each name that begins with the first argument, or for all, and then how many there were.
template <class LineOf>
void PrintList(Services& services, const CVarsContainer& arguments, const std::vector<std::string_view>& names,
               std::string_view counted, LineOf lineOf) {
    const std::string_view prefix = arguments.GetCount() > 1 ? arguments[1].GetString() : "";
    int count = 0;
    for (const std::string_view name : names) {
        if (!StartsWithNoCase(name, prefix)) continue;
        services.log.Write(LogChannel::Print, lineOf(std::string(name)));
        ++count;
    }
    services.log.Write(LogChannel::Print, Format("%d %s%s", count, counted, count == 1 ? "" : "s"));
}

void ListCommands(Services& services, const CVarsContainer& arguments) {
    PrintList(services, arguments, services.commands.GetNames(), "command", [](std::string name) { return name; });
}

void ListVariables(Services& services, const CVarsContainer& arguments) {
    PrintList(services, arguments, services.cvars.GetNames(), "variable", [&](const std::string& name) {
        return Format("%s \"%s\"", name, services.cvars.GetString(name.c_str()));
    });
}

struct Builtin {
    const char* name;
    void (*run)(Services& services, const CVarsContainer& arguments);
    /// Null for a command that needs no argument.
    const char* usage = nullptr;
};

constexpr Builtin kBuiltins[] = {
    {"set", Set, "NAME VALUE"},
    {"reset", Reset, "NAME"},
    {"echo", Echo},
    {"exec", Exec, "FILE"},
    {"pause", Pause},
    {"bind", Bind, "[+|-]KEY COMMAND"},
    {"sbind", BindTemporarily, "[+|-]KEY [COMMAND]"},
    {"unbind", Unbind, "KEY"},
    {"cmdlist", ListCommands},
    {"cvarlist", ListVariables},
};

}  // namespace

void AddBuiltinCommands(Services& services) {
    for (const Builtin& builtin : kBuiltins) {
        services.commands.Add(builtin.name, [&services, &builtin](CVarsContainer& arguments) {
            if (!builtin.usage || arguments.GetCount() > 1) return builtin.run(services, arguments);
            services.log.Write(LogChannel::Print, Format("Usage: %s %s", builtin.name, builtin.usage));
        });
    }
}

}  // namespace host
