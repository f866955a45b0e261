/*
 * Carries out a script line by line, either as a host command from a table or as a command for the
 * client. The client starts at the first line that needs it, or at the end if none did. Log lines,
 * error boxes and unknown commands arrive through listeners while frames run; they are only noted
 * there. After each line the notes are checked, and the first bad one is thrown as an error that
 * names the line.
 */
#include "host/driver/ScriptRunner.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Math.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "host/driver/HostError.h"
#include "host/driver/Monkey.h"
#include "host/driver/ScreenReader.h"
#include "host/driver/Session.h"
#include "host/services/KeyNames.h"
#include "host/services/ManualWindow.h"
#include "platform/Encoding.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace host {
namespace {

using platform::AnsiToUtf8;
using platform::Utf8ToAnsi;

// The message is built before the check, even when the check holds, so whatever it reads must be
// valid by then.
void Expect(bool holds, const std::string& failure) {
    if (!holds) throw HostError(failure);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Far beyond any screen, and near enough that the way from one point to another fits in an int.
constexpr int kFarthestPixel = 1 << 20;
/// As many notches as a wheel's motion of a frame can count.
constexpr int kMostNotches = 10000;

platform::Point TakePoint(Arguments& arguments) {
    const int x = arguments.Number(-kFarthestPixel, kFarthestPixel);
    return {x, arguments.Number(-kFarthestPixel, kFarthestPixel)};
}

std::string TakePath(Arguments& arguments) {
    return platform::FromNativePath(arguments.Word());
}

Key TakeButton(Arguments& arguments) {
    // The button may be left out, which means the left one.
    const std::string name = arguments.IsEmpty() ? "left" : arguments.Word();
    if (name == "left" || name == "1") return Key::MouseLeft;
    if (name == "right" || name == "2") return Key::MouseRight;
    if (name == "middle" || name == "3") return Key::MouseMiddle;
    throw HostError("the buttons are left, right and middle");
}

/// The contents of a file on one line: "\n" is a line feed, "\t" a tab and "\\" a backslash.
std::string TakeFileText(Arguments& arguments) {
    constexpr std::string_view kLetters = "nt\\";
    constexpr std::string_view kMeanings = "\n\t\\";
    std::string text = arguments.Text();
    // Each replacement shrinks two characters to one and the loop moves past it, so a result is
    // not read again: an escaped backslash followed by "n" stays a backslash and an "n". Unknown
    // escapes and a backslash at the very end are left alone.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const size_t escape = kLetters.find(text[i + 1]);
        if (text[i] == '\\' && escape != std::string_view::npos) text.replace(i, 2, 1, kMeanings[escape]);
    }
    return text;
}

/// A number is compared as one, since the client may have written the integer or the float alone.
bool HasValue(const CVar& variable, const std::string& value) {
    size_t used = 0;
    const double number = ParseDouble(value, &used);
    // What is not a number in full is compared as text, in UTF-8 like the script.
    if (used == 0 || used != value.size()) return AnsiToUtf8(variable.text) == value;

    constexpr double kTolerance = 1e-4;
    // The spelling picks the field: "1" is compared with the integer, "1.0" with the float. For
    // "0.5" a float of 0.50005 still passes.
    const bool isInteger = !Contains(value, ".");
    return isInteger ? variable.intValue == number : std::abs(variable.floatValue - number) <= kTolerance;
}

}  // namespace

ScriptRunner::ScriptRunner(Session& session, ManualWindow& window)
    : m_Session(session), m_Window(window), m_User(session, window) {
    // Both callbacks hold a pointer to this runner, so the destructor has to take them off again.
    // The earlier listener is kept, since each line is passed on to it.
    m_Echo = std::exchange(session.services.log.listener, [this](const LogLine& line) { Hear(line); });
    session.services.commands.onUnknown = [this](const std::string& name) {
        if (!m_bWild) m_Incidents.push_back("unknown command '" + AnsiToUtf8(name) + "'");
    };
}

ScriptRunner::~ScriptRunner() {
    m_Session.services.log.listener = m_Echo;
    m_Session.services.commands.onUnknown = nullptr;
}

void ScriptRunner::Run(const Script& script) {
    std::string place;
    try {
        for (const Script::Line& line : script.lines) {
            // Set before the line runs, so that an error can name it, as in "name:3: host_wait x:
            // 'x' is not a whole number".
            place = std::to_string(line.number) + ": " + line.text;
            RunLine(line.text);
        }
        place = " at the end";
        Finish();
    } catch (const HostError& error) {
        throw HostError(script.name + ":" + place + ": " + error.what());
    }
}

const ScriptRunner::Command* ScriptRunner::FindCommand(std::string_view name) {
    static constexpr Command kCommands[] = {
        {"host_wait", &ScriptRunner::Wait, Needs::Started},
        {"host_mouse", &ScriptRunner::Mouse, Needs::Running},
        {"host_click", &ScriptRunner::Click, Needs::Running},
        {"host_click_text", &ScriptRunner::ClickText, Needs::Running},
        {"host_drag", &ScriptRunner::Drag, Needs::Running},
        {"host_wheel", &ScriptRunner::Wheel, Needs::Running},
        {"host_key", &ScriptRunner::PressKey, Needs::Running},
        {"host_keys", &ScriptRunner::PressKeys, Needs::Running},
        {"host_type", &ScriptRunner::Type, Needs::Running},
        {"host_shot", &ScriptRunner::Shot, Needs::Running},
        {"host_calls", &ScriptRunner::Calls, Needs::Nothing},
        {"host_write", &ScriptRunner::Write, Needs::Nothing},
        {"host_delete", &ScriptRunner::Delete, Needs::Nothing},
        {"host_restart", &ScriptRunner::Restart, Needs::Started},
        {"host_clear_log", &ScriptRunner::ClearLog, Needs::Started},
        {"host_expect_log", &ScriptRunner::ExpectLog, Needs::Started},
        {"host_expect_no_log", &ScriptRunner::ExpectNoLog, Needs::Started},
        {"host_expect_cvar", &ScriptRunner::ExpectCvar, Needs::Started},
        {"host_expect_file", &ScriptRunner::ExpectFile, Needs::Started},
        {"host_expect_text", &ScriptRunner::ExpectText, Needs::Running},
        {"host_expect_no_text", &ScriptRunner::ExpectNoText, Needs::Running},
        {"host_expect_box", &ScriptRunner::ExpectBox, Needs::Nothing},
        {"host_monkey", &ScriptRunner::RunMonkey, Needs::Running},
    };
    // Names must match exactly. Any other first word yields null, and its line then goes to the
    // client.
    const Command* const found = std::ranges::find(kCommands, name, &Command::name);
    return found != std::end(kCommands) ? found : nullptr;
}

void ScriptRunner::RunLine(const std::string& line) {
    Arguments arguments(line);
    if (const Command* command = FindCommand(arguments.Word())) {
        Require(command->needs);
        (this->*command->run)(arguments);
        // A command takes just the arguments it knows; whatever it left over is an error here,
        // after it has already acted.
        arguments.End();
    } else {
        Require(Needs::Running);
        // The client gets the line as it was written, including its first word and quotes, in the
        // ANSI encoding.
        m_Session.services.commands.Run(Utf8ToAnsi(line));
        m_User.Settle();
    }
    // Checking after each line ties a failure to the line that brought it about.
    CheckIncidents();
}

void ScriptRunner::Require(Needs needs) {
    // The flag is tested only when the client is needed, so commands that need nothing leave it
    // unstarted. It stays set after the client ends, and a later line does not start it again by
    // itself.
    if (needs != Needs::Nothing && !std::exchange(m_bStarted, true)) {
        m_Session.Start();
        m_User.Settle();
        CheckIncidents();
    }
    // Checked after the start, because the client may have ended during it or through an earlier
    // line.
    Expect(needs != Needs::Running || m_Session.IsRunning(), "the client has ended");
}

void ScriptRunner::Finish() {
    // A script made only of commands that need no client still starts it here, so its announced
    // boxes get their chance to show.
    Require(Needs::Started);
    m_Session.Stop();
    CheckIncidents();
    // Comes after the stop, since a box may still appear while the client shuts down.
    for (const AnnouncedBox& box : m_Boxes) Expect(box.shown, "no box has shown \"" + box.text + "\"");
}

void ScriptRunner::Hear(const LogLine& line) {
    m_Echo(line);
    // The log keeps its own UTF-8 copy of each line, which is what the log expectations search.
    m_Log.push_back(AnsiToUtf8(line.text));
    if (line.channel == LogChannel::Box) NoteBox(m_Log.back());
}

void ScriptRunner::NoteBox(const std::string& text) {
    if (m_bWild) {
        ++m_nWildBoxes;
        return;
    }
    bool isAnnounced = false;
    // All announcements are tried without stopping at the first, so one box can fulfil several. A
    // fulfilled one stays in the list and also covers later boxes with its text.
    for (AnnouncedBox& box : m_Boxes) {
        if (Contains(text, box.text)) isAnnounced = box.shown = true;
    }
    if (!isAnnounced) m_Incidents.push_back("an error box says \"" + text + "\"");
}

void ScriptRunner::CheckIncidents() {
    // Questions are taken out of the window so that none is handled twice. Passing them on as box
    // lines puts them in the log and lets an announced box cover them. This must precede the test
    // below, because an unannounced one adds an incident.
    for (const std::string& question : std::exchange(m_Window.questions, {})) {
        Hear({LogChannel::Box, Utf8ToAnsi(question)});
    }
    // Only the first incident is reported; later ones are often its consequences.
    if (!m_Incidents.empty()) throw HostError(m_Incidents.front());
    if (m_Window.exitCode) throw HostError("the client ended the process with " + std::to_string(*m_Window.exitCode));
}

bool ScriptRunner::LogHas(const std::string& text) const {
    // The text must lie within a single entry of the log.
    return std::ranges::any_of(m_Log, [&](const std::string& line) { return Contains(line, text); });
}

ScreenReader ScriptRunner::ReadScreen() const {
    const Frame& frame = m_Session.screen.GetFrame();
    return {frame.quads, frame.size};
}

// Gives whole pixels for the pointer. On failure the message lists every line that was read, which
// shows what the screen held instead.
platform::Point ScriptRunner::FindText(const std::string& text) const {
    const ScreenReader reader = ReadScreen();
    if (const auto middle = reader.Find(platform::Utf8ToUtf16(text))) return {Truncate(middle->x), Truncate(middle->y)};

    std::string failure = "not on the screen, which reads:";
    for (const std::u16string& line : reader.Lines()) failure += " [" + platform::Utf16ToUtf8(line) + "]";
    throw HostError(failure);
}

void ScriptRunner::Wait(Arguments& arguments) {
    m_User.Wait(arguments.Number());
}

void ScriptRunner::Mouse(Arguments& arguments) {
    m_User.MovePointer(TakePoint(arguments));
    m_User.Settle();
}

void ScriptRunner::Click(Arguments& arguments) {
    m_User.MovePointer(TakePoint(arguments));
    m_User.Tap(TakeButton(arguments));
}

void ScriptRunner::ClickText(Arguments& arguments) {
    m_User.MovePointer(FindText(arguments.Text()));
    m_User.Tap(Key::MouseLeft);
}

void ScriptRunner::Drag(Arguments& arguments) {
    // The start is read in a statement of its own, because the order in which C++ evaluates the
    // arguments of a call is not fixed.
    const platform::Point from = TakePoint(arguments);
    m_User.Drag(from, TakePoint(arguments));
}

void ScriptRunner::Wheel(Arguments& arguments) {
    m_User.TurnWheel(arguments.Number(-kMostNotches, kMostNotches));
}

void ScriptRunner::PressKey(Arguments& arguments) {
    const Key key = KeyOfName(arguments.Word());
    Expect(key != Key::Unknown, "no key has this name");
    // Without a second word the key is pressed and released. With "down" it stays held until a
    // later line sends it "up".
    if (arguments.IsEmpty()) return m_User.Tap(key);

    const std::string edge = arguments.Word();
    Expect(edge == "down" || edge == "up", "a key goes down or up");
    m_User.SetKey(key, edge == "down");
    // Gives the client the time of a frame with the new state before the next line changes it
    // again.
    m_User.Wait(ScriptedUser::kFrameMs);
}

void ScriptRunner::PressKeys(Arguments& arguments) {
    std::vector<Key> keys;
    // All names are checked before any key is touched, so a wrong one leaves none held down.
    while (!arguments.IsEmpty()) {
        keys.push_back(KeyOfName(arguments.Word()));
        Expect(keys.back() != Key::Unknown, "no key has this name");
    }
    m_User.TapAtOnce(keys);
}

void ScriptRunner::Type(Arguments& arguments) {
    m_User.Type(Utf8ToAnsi(arguments.Text()));
}

void ScriptRunner::Shot(Arguments& arguments) {
    Expect(m_Session.screen.Save(TakePath(arguments)), "the picture was not saved");
}

void ScriptRunner::Calls(Arguments& arguments) {
    Services& services = m_Session.services;
    // Taken off first, so that zero only switches the trace off and any other number sets it anew.
    services.trace.listener = nullptr;
    if (arguments.Number() == 0) return;
    // The callback refers to the log and not to this runner. Its lines pass through the log's
    // listener, so log expectations can find traced calls.
    services.trace.listener = [&log = services.log](const std::string& call) { log.Write(LogChannel::Trace, call); };
}

void ScriptRunner::Write(Arguments& arguments) {
    // The path must be read first, because the text takes all that remains of the line.
    const std::string path = TakePath(arguments);
    const std::string text = TakeFileText(arguments);
    Expect(platform::CreateParentFolders(path) && platform::ReplaceFile(path, text), "the file cannot be written");
}

void ScriptRunner::Delete(Arguments& arguments) {
    const std::string path = TakePath(arguments);
    // The path is tried as a file and then as a folder, which has to be empty.
    Expect(platform::DeleteFile(path) || platform::DeleteEmptyFolder(path), "the file cannot be deleted");
}

void ScriptRunner::Restart(Arguments&) {
    // The log, the announced boxes and the started flag survive a restart. As the first line of a
    // script this starts the client, stops it and starts it again.
    m_Session.Stop();
    m_Session.Start();
    m_User.Settle();
}

void ScriptRunner::ClearLog(Arguments&) {
    // Clears only the runner's copy, so later log expectations see just what came after. Incidents
    // and boxes are kept.
    m_Log.clear();
}

void ScriptRunner::ExpectLog(Arguments& arguments) {
    Expect(LogHas(arguments.Text()), "no line of the log has it");
}

void ScriptRunner::ExpectNoLog(Arguments& arguments) {
    Expect(!LogHas(arguments.Text()), "a line of the log has it");
}

void ScriptRunner::ExpectCvar(Arguments& arguments) {
    const CVar* const variable = m_Session.services.cvars.Find(arguments.Word().c_str());
    // Checked apart from the comparison, because the failure message below reads the variable's
    // fields.
    if (!variable) throw HostError("there is no such variable");
    Expect(HasValue(*variable, arguments.Text()), "it is \"" + AnsiToUtf8(variable->text) + "\", integer " +
                                                      std::to_string(variable->intValue) + ", float " +
                                                      std::to_string(variable->floatValue));
}

void ScriptRunner::ExpectFile(Arguments& arguments) {
    const auto contents = platform::ReadWholeFile(TakePath(arguments));
    if (!contents) throw HostError("there is no such file");
    const std::string text = TakeFileText(arguments);
    // The file may be in UTF-8 or in the ANSI encoding, so its bytes are searched both as they are
    // and converted. The text may contain escapes, which lets it span line ends.
    Expect(Contains(*contents, text) || Contains(AnsiToUtf8(*contents), text), "the file does not have it");
}

void ScriptRunner::ExpectText(Arguments& arguments) {
    // The place is not used; a missing text throws inside.
    FindText(arguments.Text());
}

void ScriptRunner::ExpectNoText(Arguments& arguments) {
    Expect(!ReadScreen().Find(platform::Utf8ToUtf16(arguments.Text())), "it is on the screen");
}

void ScriptRunner::ExpectBox(Arguments& arguments) {
    // This only announces the box. It must stand before the line that brings the box up, since
    // boxes already noted are not looked at again.
    m_Boxes.push_back({arguments.Text()});
}

void ScriptRunner::RunMonkey(Arguments& arguments) {
    // A negative seed wraps around, so -1 becomes 4294967295, which is also how the summary prints
    // it.
    const auto seed = static_cast<uint32_t>(arguments.Number());
    const int frames = arguments.Number();
    Monkey monkey(m_Session, m_Window, seed);
    // A failure ends the script, so nothing needs to be tolerated after it.
    m_bWild = true;
    // Counted anew for each run, so a second monkey does not report the boxes of the first.
    m_nWildBoxes = 0;
    monkey.Run(frames);
    m_bWild = false;

    const Monkey::Tally& tally = monkey.GetTally();
    // The summary goes through the log, where a following log expectation can check it.
    m_Session.services.log.Write(
        LogChannel::Print,
        Format("The monkey of seed %u ran %d frames: %d actions, %d level changes, %d saves, %d loads, %d tools, "
               "%d starts, %d questions, %d ends at a question, %d error boxes.",
               seed, tally.frames, tally.actions, tally.levels, tally.saves, tally.loads, tally.tools, tally.restarts,
               tally.questions, tally.ends, m_nWildBoxes));
}

}  // namespace host
