/*
 * Runs console lines, whether they come from the module, from the queue or from another command.
 * Every path ends in Run, which splits the line into arguments and tries the commands before the
 * variables. While a handler runs, m_RunningLine views the line as written, so that
 * GetRawArguments can return text whose quotes the splitting may have lost. Commands of the module
 * and the host share one map, told apart by a flag.
 */
#include "host/services/Commands.h"

#include <optional>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/CVarsContainer.h"
#include "host/services/CallTrace.h"
#include "host/services/Cvars.h"
#include "host/services/Lines.h"
#include "host/services/Log.h"

namespace host {
namespace {

/// Keeps commands that queue each other from holding up the frame for good.
constexpr int kMaxLinesPerFrame = 1024;

/// The length of the word that the text begins with. Quotes and parentheses hold blanks within a word.
size_t WordLength(std::string_view text) {
    bool quoted = false;
    int depth = 0;
    size_t length = 0;
    for (; length < text.size(); ++length) {
        const char character = text[length];
        // Quotes count only outside parentheses, and parentheses only outside quotes. `"a b" c`
        // gives 5 and `f(a b) c` gives 6; an unclosed quote or parenthesis takes the rest of the
        // text.
        if (character == '"' && depth == 0) quoted = !quoted;
        if (quoted) continue;
        if (character == '(') ++depth;
        if (character == ')' && depth > 0) --depth;
        if (depth == 0 && (character == ' ' || character == '\t')) break;
    }
    return length;
}

}  // namespace

void Commands::AddCommand(const char* name, CommandHandler handler, CVarFlags flags, const char* /*help*/) {
    m_Trace.Note("AddCommand", name, flags.Bits());
    // Replaces a host command of the same name. The flag lets RemoveModuleCommands erase the entry
    // later, which doesn't bring the host's command back.
    m_Commands[name] = {.handler = [handler](CVarsContainer& arguments) { handler(&arguments); }, .ofModule = true};
}

void Commands::Add(std::string_view name, Handler handler) {
    m_Commands[std::string(name)] = {.handler = std::move(handler)};
}

void Commands::RemoveModuleCommands() {
    std::erase_if(m_Commands, [](const auto& entry) { return entry.second.ofModule; });
}

void Commands::ExecuteText(const char* line, ExecMode mode) {
    m_Trace.Note("ExecuteText", line, mode);
    std::string text(ViewOf(line));
    if (listener) listener(text, mode);
    if (mode == ExecMode::Now) {
        Run(text);
    } else {
        // Modes other than Now wait for RunQueued, behind the lines already queued.
        m_Queue.push_back(std::move(text));
    }
}

void Commands::ExecuteXString(const XString& line) {
    ExecuteText(line.c_str());
}

std::vector<std::string_view> Commands::GetNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, command] : m_Commands) names.push_back(name);
    return names;
}

bool Commands::Run(const std::string& line) {
    CVarsContainer arguments(line.c_str());
    // A line without words counts as done, so it isn't reported as unknown.
    if (arguments.GetCount() == 0) return true;

    const std::string name = arguments[0].GetString();
    if (const auto found = m_Commands.find(name); found != m_Commands.end()) {
        // A copy, since a command may replace or remove itself.
        const Handler handler = found->second.handler;
        // A handler may call Run again, as exec does for the lines of its file, so the outer line
        // is put back afterwards. The view doesn't own its text: `line` must stay alive and
        // unchanged until the handler returns.
        const std::string_view outerLine = std::exchange(m_RunningLine, line);
        handler(arguments);
        m_RunningLine = outerLine;
        return true;
    }
    // Reached only when no command has the name, so a command hides a variable that is called the
    // same.
    if (RunVariable(arguments)) return true;

    m_Log.Write(LogChannel::Print, Format("Unknown command '%s'", name));
    if (onUnknown) onUnknown(name);
    return false;
}

bool Commands::RunVariable(const CVarsContainer& arguments) {
    const CVar* variable = m_Cvars.Find(arguments[0].GetString());
    if (!variable) return false;
    if (arguments.GetCount() > 1) {
        m_Cvars.SetString(variable->name, arguments.ToText(1), SetBy::User);
    } else {
        m_Log.Write(LogChannel::Print, Format("%s = \"%s\"", variable->name, variable->text));
    }
    return true;
}

void Commands::RunQueued() {
    for (int count = 0; count < kMaxLinesPerFrame && !m_Queue.empty(); ++count) {
        // Moved out before the pop, because Run needs a string that outlives its queue slot. Lines
        // queued meanwhile go to the back and still run in this call until the limit is reached;
        // the rest wait for the next call.
        const std::string line = std::move(m_Queue.front());
        m_Queue.pop_front();
        Run(line);
    }
}

// Skips whole words from the left: for `bind x say "hi"`, a `first` of 2 leaves `say "hi"`. With
// too few words, or when no handler is running, the result is empty.
std::string_view Commands::GetRawArguments(int first) const {
    std::string_view rest = Trimmed(m_RunningLine);
    for (int i = 0; i < first; ++i) rest = Trimmed(rest.substr(WordLength(rest)));
    return rest;
}

// Finds the smallest matching name that sorts after the previous answer, so no position in a list
// is kept and names may come or go between calls. With `sbind` and `set`, the partial `s` gives
// `sbind`, then `set`, then null. Names equal but for case are offered once. The returned pointer
// holds until m_LastCompletion next changes.
const char* Commands::CompleteCommand(const char* partial, bool restart) {
    if (restart) m_LastCompletion.clear();

    std::optional<std::string_view> next;
    const auto consider = [&](std::string_view name) {
        if (!StartsWithNoCase(name, ViewOf(partial)) || CompareNoCase(name, m_LastCompletion) <= 0) return;
        if (!next || CompareNoCase(name, *next) < 0) next = name;
    };
    for (const auto& [name, command] : m_Commands) consider(name);
    for (const std::string_view name : m_Cvars.GetNames()) consider(name);

    if (!next) return nullptr;
    m_LastCompletion = *next;
    return m_LastCompletion.c_str();
}

}  // namespace host
