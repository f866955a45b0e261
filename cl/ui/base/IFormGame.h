#pragma once

#include <cstdint>
#include <optional>

class CVarsContainer;
struct ServerEventRecord;
enum class BookScope : int32_t;
enum class ConfigSection : int32_t;

/// All that the forms see of the game object.
class IFormGame {
public:
    virtual bool IsMainMenuRequested() = 0;
    virtual bool IsMapLoading() const = 0;
    /// From the player's death until the next game begins.
    virtual bool IsDeathCameraRunning() const = 0;
    virtual void PauseSounds(bool pause) = 0;
    virtual void NextTutorial() = 0;
    virtual void PrevTutorial() = 0;

    /// The picture of the level that is being loaded.
    virtual const char* GetLevelScreenshotPath() const = 0;
    /// The engine's book's text of a key, as the game object asks for it.
    virtual const char16_t* GetLocText(const char* key, const BookScope& flags) const = 0;
    virtual const char16_t* PickLoadingHint(const char* prefix, const CVarsContainer& arguments, BookScope scope) = 0;
    virtual void HandleServerEvent(const ServerEventRecord* record) = 0;
    /// -1 for none.
    virtual int32_t GetLatestDiaryEntry() const = 0;
    virtual int32_t GetPlayerEntityNumber() const = 0;
    /// It advances with each update of the player's entity. None while there is no such entity.
    virtual std::optional<int32_t> GetPlayerStateStamp() const = 0;

    /// The variable's value, or null.
    virtual const char* FindGameConfigVar(const ConfigSection& section, const char* name) = 0;
    virtual void UpdateGameConfigVar(const char* name, const char* value) = 0;
    virtual void WriteGameConfig(const char* path) = 0;

    /// The value in the client's section, or else in the server's; null when neither has the variable.
    const char* FindConfigValue(const char* name);

protected:
    ~IFormGame() = default;
};

/// Set by the game object. The forms are read before it exists, but none is shown without it.
inline IFormGame* g_pFormGame = nullptr;
