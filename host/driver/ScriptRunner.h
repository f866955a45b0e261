#pragma once

#include <string>
#include <vector>

#include "host/driver/Script.h"
#include "host/driver/ScriptedUser.h"
#include "host/services/Log.h"

namespace host {

class ScreenReader;

/// Runs a script against a session whose client has not been started. docs/HOST.md describes the commands.
class ScriptRunner {
public:
    /// The window is the session's.
    ScriptRunner(Session& session, ManualWindow& window);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Starts the client, runs the lines and stops the client. Throws HostError, with the line, at the first failure.
    void Run(const Script& script);

private:
    /// What a command needs of the client.
    enum class Needs {
        Nothing,  ///< At the top of a script it runs before the client starts.
        Started,  ///< It still works after "exit".
        Running,
    };

    struct Command {
        std::string_view name;
        void (ScriptRunner::*run)(Arguments&);
        Needs needs;
    };

    struct AnnouncedBox {
        std::string text;
        bool shown = false;
    };

    static const Command* FindCommand(std::string_view name);

    void RunLine(const std::string& line);
    void Require(Needs needs);
    void Finish();
    void Hear(const LogLine& line);
    void NoteBox(const std::string& text);
    /// Throws for what went wrong inside the frames, where nothing may be thrown.
    void CheckIncidents();
    bool LogHas(const std::string& text) const;
    ScreenReader ReadScreen() const;
    platform::Point FindText(const std::string& text) const;

    void Wait(Arguments& arguments);
    void Mouse(Arguments& arguments);
    void Click(Arguments& arguments);
    void ClickText(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Wheel(Arguments& arguments);
    void PressKey(Arguments& arguments);
    void PressKeys(Arguments& arguments);
    void Type(Arguments& arguments);
    void Shot(Arguments& arguments);
    void Calls(Arguments& arguments);
    void Write(Arguments& arguments);
    void Delete(Arguments& arguments);
    void Restart(Arguments& arguments);
    void ClearLog(Arguments& arguments);
    void ExpectLog(Arguments& arguments);
    void ExpectNoLog(Arguments& arguments);
    void ExpectCvar(Arguments& arguments);
    void ExpectFile(Arguments& arguments);
    void ExpectText(Arguments& arguments);
    void ExpectNoText(Arguments& arguments);
    void ExpectBox(Arguments& arguments);
    void RunMonkey(Arguments& arguments);

    Session& m_Session;
    ManualWindow& m_Window;
    ScriptedUser m_User;
    decltype(Log::listener) m_Echo;  ///< The listener that was there before.
    std::vector<std::string> m_Log;  ///< In UTF-8, like the script.
    std::vector<AnnouncedBox> m_Boxes;
    std::vector<std::string> m_Incidents;
    bool m_bStarted = false;
    /// While the monkey runs, error boxes and unknown commands are what its wild input should bring about.
    bool m_bWild = false;
    int m_nWildBoxes = 0;
};

}  // namespace host
