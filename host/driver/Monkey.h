#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "host/driver/ScriptedUser.h"

namespace host {

class ManualWindow;
class Session;

/// A user who does anything at all: moves, clicks, drags and turns the wheel anywhere, presses keys and types, runs
/// console lines and sends server events, opens the menus and the development tools, changes levels, saves and loads.
/// Every choice comes from one generator, so a seed gives the same run again. When the client ends, as its "Exit" asks,
/// or the process ends at a fault box, the monkey starts it anew.
class Monkey {
public:
    /// What a run came to.
    struct Tally {
        int frames = 0;
        int actions = 0;
        int levels = 0;
        int saves = 0;
        int loads = 0;
        int tools = 0;
        int restarts = 0;
        int questions = 0;
        int ends = 0;  ///< Of the process, as a box said or was answered.
    };

    Monkey(Session& session, ManualWindow& window, uint32_t seed);

    /// Acts until at least this many frames have run. Each action goes to the log, so a finding can be traced back.
    void Run(int frames);
    const Tally& GetTally() const { return m_Tally; }

private:
    int Below(int bound);
    bool Chance(int percent) { return Below(100) < percent; }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    template <typename T, size_t N>
    const T& Pick(const T (&choices)[N]) {
        return choices[Below(static_cast<int>(N))];
    }

    int FramesRun() const;
    platform::Point AnyPoint();
    std::string AnyVector(int spread);
    std::string AnyText(int longest);
    void Note(const std::string& action);
    void RunLine(const std::string& line);

    void Act();
    void MovePointer();
    void Click();
    void ClickText();
    void Drag();
    void TurnWheel();
    void TapKey();
    void HoldKey();
    void Type();
    void RunCommand();
    void SendEvent();
    void ChangeWorld();
    void OpenTool();
    void ChangeLevel();
    void Save();
    void Load();
    void Restart();
    /// After each action: the questions are answered, and a client that has ended is started again.
    void Recover();

    Session& m_Session;
    ManualWindow& m_Window;
    ScriptedUser m_User;
    std::mt19937 m_Random;
    int64_t m_nStartClock = 0;
    Tally m_Tally;
};

}  // namespace host
