/*
 * Reads the level's description and loads its message books. Each reader asks the engine anew
 * through ReadMapInfo, so m_LevelFolder must be set before any of them is called.
 */
#include "cl/game/LevelInfo.h"

#include "base/Text.h"
#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"
#include "engine/XGameRules.h"

namespace {

constexpr std::string_view kBookFile = "messages.book";

}  // namespace

void LevelInfo::LoadScreenshot() {
    m_ScreenshotPath = ReadMapInfo().picture;
    // Without this the picture already loaded would stay in the handle although the path has
    // changed.
    m_hScreenshot.Release();
}

void LevelInfo::LoadMapFlags() {
    m_nMapFlags = ReadMapInfo().flags;
}

void LevelInfo::LoadBooks() const {
    XPathString path = m_LevelFolder;
    if (path.View().size() + kBookFile.size() < XPathString::kMaxLength) path.Append(kBookFile);
    gm->LOC_GetBook()->LoadBook(path.c_str(), BookScope::Level);

    // Rules stay null when "g_gamemode" is 0, and only the level's own book is loaded.
    const XGameRules* rules = g_gamemode->intValue != 0 ? gm->GetGameRules() : nullptr;
    if (rules) gm->LOC_GetBook()->LoadBook(rules->messageBook.c_str(), BookScope::GameRules);
}

XMapInfo LevelInfo::ReadMapInfo() const {
    XMapInfo info;
    gm->GetMapInfo(m_LevelFolder.c_str(), info);
    return info;
}
