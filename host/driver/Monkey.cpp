/*
 * Plays the game at random: pointer, keys, text, console lines, engine events, tools, level
 * changes and saves. Run alternates between Act, which draws one action by weight, and Recover,
 * which collects the questions of boxes and starts the session again when it has stopped. The
 * length of a run is measured on the manual window's clock, in frames and not in actions. An
 * action is noted in the log before it is carried out. The draws share one generator, so adding or
 * removing a draw changes what follows for a given seed.
 */
#include "host/driver/Monkey.h"

#include <utility>
#include <vector>

#include "base/Format.h"
#include "host/driver/HostError.h"
#include "host/driver/ScreenReader.h"
#include "host/driver/Session.h"
#include "host/services/KeyNames.h"
#include "host/services/ManualWindow.h"
#include "platform/Encoding.h"

namespace host {
namespace {

/// The keys that matter most often; any other key is drawn too.
constexpr std::string_view kFavouriteKeys[] = {
    "Escape",   "Enter", "Tab", "Backspace", "Space",  "Grave",  "Up",      "Down",     "Left", "Right", "PageUp",
    "PageDown", "Home",  "End", "Delete",    "Insert", "F1",     "F5",      "F9",       "F10",  "W",     "A",
    "S",        "D",     "E",   "R",         "F",      "Q",      "1",       "2",        "3",    "4",     "5",
    "Shift",    "Ctrl",  "Alt", "Mouse1",    "Mouse2", "Mouse3", "WheelUp", "WheelDown"};
constexpr std::string_view kHeldKeys[] = {"W", "A", "S", "D", "Shift", "Ctrl", "Mouse1", "Mouse2", "Space", "E"};

constexpr std::string_view kForms[] = {
    "mainmenu", "ingamemenu", "loadgame", "savegame", "options_audio", "options_video", "options_controls",
    "skills",   "mp_create",  "mp_main",  "briefing", "tutorial",      "editor_sample", "nosuchform"};

/// Console lines without arguments, and those whose argument is drawn.
constexpr std::string_view kPlainCommands[] = {
    "togglemenu",       "console_showhide",   "objectives",       "toggle_mapview", "selectnextweapon",
    "selectprevweapon", "flashwhite",         "startcredits",     "stopcredits",    "propent",
    "fltent",           "lua_debugger",       "reload_obstacles", "show_tutorial",  "toggle_run",
    "compasscale_on",   "compasscale_off",    "playerstate",      "actionmenu",     "menu",
    "change_grenade",   "showconsolehistory", "host_reset_hud",   "stop_connect",   "ui_checkdevicesettings",
    "apply_volume",     "host_report"};
constexpr std::string_view kNumberCommands[] = {"cl_show_ui_editor",
                                                "selwpn",
                                                "weapon",
                                                "change_wpn_type",
                                                "fx_snow",
                                                "fx_rain",
                                                "fx_dust",
                                                "cl_drawfps",
                                                "cl_showinfo",
                                                "selectweapon",
                                                "host_progress",
                                                "cl_use_hwd_cursor",
                                                "menu",
                                                "togglemenu"};
constexpr std::string_view kTextCommands[] = {"name", "model", "activate", "changemode", "connect", "propent"};

/// The development tools, by the menu that holds them: the desktop's and the game editor's.
struct ToolEntry {
    std::string_view menu;
    std::string_view entry;
};
// OpenTool looks for these texts on the screen, so they must read as the menus show them.
constexpr ToolEntry kTools[] = {
    {"Edit", "Design Mode"},   {"Edit", "Reduce Gamma"}, {"Edit", "GUI Editor"},    {"Edit", "Game Editor"},
    {"Edit", "VKR UI Editor"}, {"Debug", "GUI"},         {"Debug", "Sys Obj Insp"}, {"File", "Maps"},
    {"File", "New"},           {"File", "Open"},         {"File", "Save"},          {"File", "Save As"},
    {"File", "Save All"},      {"View", "Entity"},       {"View", "Debug Ent"},     {"View", "Player Info"},
    {"View", "Rooms Inps"},    {"View", "Draw Sounds"},  {"View", "Door sounds"},   {"Edit", "Pause"},
};

constexpr std::string_view kMaps[] = {"sample", "range", "sample", "nosuchmap"};
// Save, Load and the autosave draw from the same few names, so that a load can meet an earlier
// save and a save can replace one. A load may also come before its name was ever saved.
constexpr std::string_view kSaves[] = {"monkey0", "monkey1", "monkey2"};

}  // namespace

Monkey::Monkey(Session& session, ManualWindow& window, uint32_t seed)
    : m_Session(session), m_Window(window), m_User(session, window), m_Random(seed) {}

void Monkey::Run(int frames) {
    // FramesRun counts from here, so the clock need not start at zero, but this must be set before
    // the first note or test.
    m_nStartClock = m_Window.ReadClock();
    while (FramesRun() < frames) {
        Act();
        Recover();
        ++m_Tally.actions;
    }
    // Read again, because the last action may have run past the requested number.
    m_Tally.frames = FramesRun();
}

int Monkey::Below(int bound) {
    // Gives 0 to bound - 1. The bound must be above zero, since it is the divisor.
    return static_cast<int>(m_Random() % static_cast<uint32_t>(bound));
}

int Monkey::FramesRun() const {
    // Integer division drops a frame that has not fully passed.
    return static_cast<int>((m_Window.ReadClock() - m_nStartClock) / ManualWindow::CountsOf(ScriptedUser::kFrameMs));
}

platform::Point Monkey::AnyPoint() {
    const ScreenSize size = m_Session.screen.GetFrame().size;
    // Now and then just off the screen, where a drag may end.
    return {Between(-8, static_cast<int>(size.width) + 8), Between(-8, static_cast<int>(size.height) + 8)};
}

std::string Monkey::AnyVector(int spread) {
    // The middle number gets a quarter of the spread: 12000 allows 3000 either way, while 2 / 4 is
    // 0 and so leaves it at 0, as in the normals of SendEvent.
    return Format("%d,%d,%d", Between(-spread, spread), Between(-spread / 4, spread / 4), Between(-spread, spread));
}

/// Printable ANSI mostly, with Cyrillic letters, quotes, semicolons and the odd control character.
std::string Monkey::AnyText(int longest) {
    static constexpr std::string_view kSpecial = "\"';%$\\/.\t\b\r \xC0\xE0\xFF\xA8";
    std::string text(Between(1, longest), ' ');
    for (char& character : text) {
        character = Chance(80) ? static_cast<char>(Between(' ', '~')) : kSpecial[Below(kSpecial.size())];
    }
    return text;
}

void Monkey::Note(const std::string& action) {
    // The frame number places the action in time; when a run breaks off, the last notes tell what
    // was under way.
    m_Session.services.log.Write(LogChannel::File, Format("monkey %d: %s", FramesRun(), action));
}

void Monkey::RunLine(const std::string& line) {
    Note(line);
    m_Session.services.commands.Run(line);
    m_User.Settle();
}

void Monkey::Act() {
    using Action = void (Monkey::*)();
    struct Weighted {
        Action action;
        int weight;
    };
    // Weights are relative and need not add up to a round number; they now make 103, so ClickText
    // is drawn 18 times in 103.
    static constexpr Weighted kActions[] = {
        {&Monkey::MovePointer, 10}, {&Monkey::Click, 14},    {&Monkey::ClickText, 18},  {&Monkey::Drag, 4},
        {&Monkey::TurnWheel, 3},    {&Monkey::TapKey, 12},   {&Monkey::HoldKey, 5},     {&Monkey::Type, 6},
        {&Monkey::RunCommand, 8},   {&Monkey::SendEvent, 8}, {&Monkey::ChangeWorld, 5}, {&Monkey::OpenTool, 6},
        {&Monkey::ChangeLevel, 2},  {&Monkey::Save, 1},      {&Monkey::Load, 1},
    };
    // Summed from the table at compile time, so a new entry or a changed weight needs no other
    // edit.
    static constexpr int kTotal = [] {
        int total = 0;
        for (const Weighted& entry : kActions) total += entry.weight;
        return total;
    }();

    // A fault box is answered at random, like everything else: Yes goes on, No ends the process. Cancel is left out,
    // because it waits for a debugger, which is not here.
    m_Window.answer = Below(2) == 0 ? platform::BoxAnswer::Yes : platform::BoxAnswer::No;
    // About once in 400 actions the session is stopped instead; Recover then finds it stopped and
    // starts it.
    if (Below(400) == 0) return Restart();
    int draw = Below(kTotal);
    for (const Weighted& entry : kActions) {
        // Takes weights off the draw until it falls below zero. A draw of 30 becomes 20, then 6,
        // then -12, which picks the third entry. As the draw is below the total, some entry is
        // reached.
        if ((draw -= entry.weight) < 0) return (this->*entry.action)();
    }
}

void Monkey::MovePointer() {
    const platform::Point to = AnyPoint();
    Note(Format("move %d %d", to.x, to.y));
    m_User.MovePointer(to);
    if (Chance(30)) m_User.Wait(Between(1, 10) * ScriptedUser::kFrameMs);
}

void Monkey::Click() {
    // Repeated entries shift the odds: the left button has three places of five.
    static constexpr Key kButtons[] = {Key::MouseLeft, Key::MouseLeft, Key::MouseLeft, Key::MouseRight,
                                       Key::MouseMiddle};
    const platform::Point at = AnyPoint();
    const Key button = Pick(kButtons);
    const bool twice = Chance(15);
    Note(Format("click %d %d %s%s", at.x, at.y, NameOfKey(button), twice ? " twice" : ""));
    m_User.MovePointer(at);
    // Both clicks are sent before the session may settle, so that they can count as a double
    // click.
    if (twice) {
        for (int i = 0; i < 2; ++i) {
            m_User.SetKey(button, true);
            m_User.SetKey(button, false);
        }
        return m_User.Settle();
    }
    m_User.Tap(button);
}

/// Most of what can be clicked has a text: buttons, menu entries, list rows and captions.
void Monkey::ClickText() {
    const Frame& frame = m_Session.screen.GetFrame();
    const ScreenReader reader(frame.quads, frame.size);
    const std::vector<std::u16string> lines = reader.Lines();
    // A screen without text still gets an action, a move of the pointer.
    if (lines.empty()) return MovePointer();

    const std::u16string& line = lines[Below(static_cast<int>(lines.size()))];
    // Find is given the text and not the place in the list, so where two lines read the same, it
    // decides which one is clicked.
    const auto middle = reader.Find(line);
    if (!middle) return MovePointer();
    const platform::Point at{static_cast<int>(middle->x), static_cast<int>(middle->y)};
    Note(Format("click %d %d on \"%s\"", at.x, at.y, platform::Utf8ToAnsi(platform::Utf16ToUtf8(line))));
    m_User.MovePointer(at);
    m_User.Tap(Chance(85) ? Key::MouseLeft : Key::MouseRight);
}

void Monkey::Drag() {
    const platform::Point from = AnyPoint();
    const platform::Point to = AnyPoint();
    Note(Format("drag %d %d %d %d", from.x, from.y, to.x, to.y));
    m_User.Drag(from, to);
}

void Monkey::TurnWheel() {
    const int notches = Chance(50) ? Between(-3, -1) : Between(1, 3);
    Note(Format("wheel %d", notches));
    m_User.TurnWheel(notches);
}

void Monkey::TapKey() {
    Key key = Key::Unknown;
    if (Chance(60)) {
        key = KeyOfName(Pick(kFavouriteKeys));
    } else {
        while (NameOfKey(key).empty()) key = static_cast<Key>(Below(kKeyCount));
    }
    Note(Format("key %s", NameOfKey(key)));
    m_User.Tap(key);
}

void Monkey::HoldKey() {
    const Key key = KeyOfName(Pick(kHeldKeys));
    const int frames = Between(1, 60);
    Note(Format("hold %s for %d frames", NameOfKey(key), frames));
    m_User.SetKey(key, true);
    if (Chance(50)) {
        const platform::Point to = AnyPoint();
        m_User.MovePointer(to);
    }
    m_User.Wait(frames * ScriptedUser::kFrameMs);
    // Released within the same action, so that this key does not stay down during the next one.
    m_User.SetKey(key, false);
}

void Monkey::Type() {
    const std::string text = AnyText(24);
    Note("type " + text);
    m_User.Type(text);
    if (Chance(30)) m_User.Tap(Key::Enter);
}

void Monkey::RunCommand() {
    switch (Below(4)) {
        case 0:
            return RunLine(std::string(Pick(kPlainCommands)));
        case 1: {
            // Mostly small numbers, which can pick something that exists; three times in ten the
            // whole range of int, negative values included.
            const int number = Chance(70) ? Between(-1, 5) : static_cast<int>(m_Random());
            return RunLine(Format("%s %d", Pick(kNumberCommands), number));
        }
        case 2:
            return RunLine(Format("activate %s", Pick(kForms)));
        default:
            // Half of the arguments are form names and the rest free text, which may hold quotes,
            // semicolons and blanks and goes into the line unquoted.
            return RunLine(Format("%s %s", Pick(kTextCommands), Chance(50) ? std::string(Pick(kForms)) : AnyText(12)));
    }
}

void Monkey::SendEvent() {
    const int code = Chance(90) ? Between(0, 220) : static_cast<int>(m_Random());
    // The fields after the entity are added by chance, so the command also runs with some of them
    // left out.
    std::string line = Format("host_event %d entity=%d", code, Between(-1, 12));
    if (Chance(70)) line += Format(" param=%d", Chance(70) ? Between(-1, 40) : static_cast<int>(m_Random()));
    // The shift varies how many bits are left: 24 leaves eight, at most 0xff, where unshifted
    // values would nearly always be huge. It stays below 32, the width of the type.
    if (Chance(40)) line += Format(" flags=0x%x", static_cast<unsigned>(m_Random()) >> Below(32));
    if (Chance(80)) line += " origin=" + AnyVector(12000);
    if (Chance(50)) line += " start=" + AnyVector(12000);
    if (Chance(30)) line += " normal=" + AnyVector(2);
    if (Chance(30)) line += Format(" other=%d", Between(-1, 12));
    if (Chance(20)) line += Format(" text=\"%s\"", Chance(50) ? std::string("Objective") : std::string("monkey"));
    RunLine(line);
    // Some events get up to 50 frames to play out; after the others the next action follows sooner
    // and may overlap them.
    if (Chance(40)) m_User.Wait(Between(1, 50) * ScriptedUser::kFrameMs);
}

void Monkey::ChangeWorld() {
    // Spawning draws its own number from 9 to 14, so the ranges share 9 to 12. An entity can thus
    // be spawned twice, or be named after it was removed.
    const int entity = Between(1, 12);
    switch (Below(8)) {
        case 0:
            return RunLine(Format("host_effect %d %d %d", entity, Between(0, 220), Between(-1, 10)));
        case 1:
            return RunLine(Format("host_spawn %d origin=%s angles=0,%d,0 weapon=%d", Between(9, 14), AnyVector(8000),
                                  Between(0, 359), Between(-1, 20)));
        case 2:
            return RunLine(Format("host_remove %d", entity));
        case 3:
            // The range goes below zero and well above 100, so that the display meets dead and
            // overfilled values too.
            return RunLine(Format("host_player health=%d armor=%d ammoInWeapon=%d", Between(-10, 200), Between(0, 100),
                                  Between(0, 50)));
        case 4:
            // The second angle stops one degree short of straight up and down.
            return RunLine(Format("host_look %d %d", Between(0, 359), Between(-89, 89)));
        case 5:
            return RunLine(Format("host_entity %d origin=%s", entity, AnyVector(8000)));
        case 6:
            return RunLine(Format("host_select %d", entity));
        default:
            return RunLine(Format("host_autosave %s", Pick(kSaves)));
    }
}

void Monkey::OpenTool() {
    const ToolEntry& tool = Pick(kTools);
    Note(Format("tool %s > %s", tool.menu, tool.entry));
    // Counts attempts, including those that find no menu.
    ++m_Tally.tools;
    // RunCommand may have set this to 0, so it is switched on again before the menus are looked
    // for.
    if (m_Session.services.cvars.GetInt("cl_show_ui_editor") == 0) RunLine("cl_show_ui_editor 1");
    for (const std::string_view text : {tool.menu, tool.entry}) {
        // Fetched anew for each text, because the entry can be found only after the click on its
        // menu has changed the picture.
        const Frame& frame = m_Session.screen.GetFrame();
        const auto middle = ScreenReader(frame.quads, frame.size).Find(platform::Utf8ToUtf16(std::string(text)));
        // If the entry is what is missing, its menu has already been clicked and is left for later
        // actions to deal with.
        if (!middle) return;
        m_User.MovePointer({static_cast<int>(middle->x), static_cast<int>(middle->y)});
        m_User.Tap(Key::MouseLeft);
    }
}

void Monkey::ChangeLevel() {
    ++m_Tally.levels;
    switch (Below(6)) {
        case 0:
            RunLine(Format("map %s", Pick(kMaps)));
            break;
        case 1:
            RunLine("shutdown");
            break;
        case 2:
            RunLine(Format("changemode %s", Chance(50) ? "single" : "deathmatch"));
            break;
        case 3:
            RunLine(Chance(50) ? "connect 192.0.2.12" : "connect 192.0.2.10");
            break;
        // Takes two draws of six, so this is the most frequent change of level.
        default:
            RunLine(Format("host_map %s", Pick(kMaps)));
            break;
    }
    // The wait has a random length, so the actions that follow can also fall into the middle of
    // the change.
    m_User.Wait(Between(5, 100) * ScriptedUser::kFrameMs);
}

void Monkey::Save() {
    ++m_Tally.saves;
    RunLine(Format("save %s", Pick(kSaves)));
    m_User.Wait(Between(2, 20) * ScriptedUser::kFrameMs);
}

void Monkey::Load() {
    ++m_Tally.loads;
    RunLine(Format("load %s", Pick(kSaves)));
    m_User.Wait(Between(2, 40) * ScriptedUser::kFrameMs);
}

void Monkey::Restart() {
    Note("restart");
    // Starting again is left to Recover, which Run calls after each action.
    m_Session.Stop();
}

void Monkey::Recover() {
    // Empties the window's list, so a question is counted once. The copy is still needed below,
    // where it decides what an exit code means.
    const std::vector<std::string> questions = std::exchange(m_Window.questions, {});
    for (const std::string& question : questions) {
        Note("asked \"" + platform::Utf8ToAnsi(question) + "\"");
        ++m_Tally.questions;
    }
    if (m_Window.exitCode) {
        // A box may say that the process ends, or be answered so; the user then starts the game again. Without one,
        // the client has ended the process on its own.
        if (questions.empty()) throw HostError(Format("the client ended the process with %d", *m_Window.exitCode));
        Note(Format("the process ends with %d", *m_Window.exitCode));
        ++m_Tally.ends;
        // Cleared, or the next round would take the same exit for a new one.
        m_Window.exitCode.reset();
        // The client has asked for the end of its process, but the host's goes on; stopping the
        // session here leads into the start below.
        m_Session.Stop();
    }
    // Past this point the session was stopped by the lines above, by Restart or during the action
    // itself, and is started in the same way for each.
    if (m_Session.IsRunning()) return;
    Note("start");
    ++m_Tally.restarts;
    m_Session.Start();
    m_User.Settle();
}

}  // namespace host
