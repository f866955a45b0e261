#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Format.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"
#include "engine/ServerEventRecord.h"
#include "engine/XGameRules.h"
#include "engine/XMapInfo.h"
#include "tests/support/CoreRig.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/NoLevel.h"

/// The game object as the forms see it, with its answers in fields.
struct FakeFormGame final : IFormGame {
    bool IsMainMenuRequested() override { return mainMenuRequested; }
    bool IsMapLoading() const override { return mapLoading; }
    bool IsDeathCameraRunning() const override { return dying; }
    void PauseSounds(bool pause) override { soundsPaused = pause; }
    void NextTutorial() override { ++tutorialPage; }
    void PrevTutorial() override { --tutorialPage; }
    const char* GetLevelScreenshotPath() const override { return "areas/test/picture"; }
    const char16_t* GetLocText(const char* key, const BookScope& flags) const override {
        return gm->LOC_GetBook()->GetText(key, flags);
    }
    const char16_t* PickLoadingHint(const char*, const CVarsContainer&, BookScope) override {
        return vaW(u"hint %d", ++hints);
    }
    void HandleServerEvent(const ServerEventRecord* record) override { events.push_back(*record); }
    int32_t GetLatestDiaryEntry() const override { return diaryEntry; }
    int32_t GetPlayerEntityNumber() const override { return 1; }
    std::optional<int32_t> GetPlayerStateStamp() const override { return playerStamp; }
    const char* FindGameConfigVar(const ConfigSection& section, const char* name) override;
    void UpdateGameConfigVar(const char* name, const char* value) override { clientConfig[name] = value; }
    void WriteGameConfig(const char* path) override { writtenConfig = path; }

    bool mainMenuRequested = false;
    bool mapLoading = false;
    bool dying = false;
    bool soundsPaused = false;
    int tutorialPage = 0;
    int hints = 0;
    std::vector<ServerEventRecord> events;
    int32_t diaryEntry = -1;
    std::optional<int32_t> playerStamp;
    std::map<std::string, std::string> clientConfig;
    std::map<std::string, std::string> serverConfig;
    std::string writtenConfig;
};

/// The engine's side of a game, likewise.
struct FormGameSide : host::NoLevel {
    ConnectionState GetConnectionState() override { return state; }
    bool IsBriefingSuppressed() override { return briefingSuppressed; }
    const XGameRules* GetGameRules() override { return rules ? &*rules : nullptr; }
    bool ReadSaveInfo(const char*, XString& mapName) override {
        mapName = saveMap;
        return readsSaves;
    }
    bool GetMapInfo(const char* path, XMapInfo& info) override;
    bool LoadGameRules(XGameRules& loaded, const char* name) override;

    ConnectionState state = ConnectionState::InGame;
    bool readsSaves = false;  ///< Every save file counts as a save of `saveMap`.
    XString saveMap;
    bool briefingSuppressed = false;
    std::optional<XGameRules> rules;
    /// By their paths; a field that is empty here is left as the caller set it.
    std::map<std::string, XMapInfo> maps;
    std::vector<std::string> mapsAsked;
    /// The rules' names and titles by the names of their files.
    std::map<std::string, std::pair<std::string, std::string>> rulesFiles;
};

/// A form manager on a screen of 640 by 480, whose fixed forms have no scripts, and a user at the mouse.
class FormTest : public CoreTest {
protected:
    FormTest();
    ~FormTest() override;

    /// Adds a form with a test font and these sections.
    CForm& Load(std::string_view sections, const char* name = "test");
    /// The same, and then makes it current and runs its first frame.
    CForm& Show(std::string_view sections, const char* name = "test");
    /// Empty when there is no current form.
    std::string CurrentName() const;

    /// Both are of the form that was loaded last.
    CControl& Control(const char* name);
    std::string Value(const char* element, const char* property);

    /// One frame of the manager. What earlier frames drew is dropped.
    void Frame(uint32_t milliseconds = 20);
    // Each of these runs a frame for every step. Positions are in pixels.
    void MoveTo(int x, int y);
    void Press(Key key);
    void Release(Key key);
    void Click(int x, int y, Key button = Key::MouseLeft);
    void Type(std::u16string_view characters);

    ErrorRecorder errors;
    FakeFormGame game;
    FormGameSide gameSide;
    std::unique_ptr<CFormManager> manager;
    CForm* form = nullptr;
};
