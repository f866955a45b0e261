#pragma once

#include "base/FixedString.h"
#include "base/XVec3.h"
#include "engine/Texture.h"
#include "engine/XMapInfo.h"

/// Which level is loaded, and what its description says.
class LevelInfo {
public:
    /// Takes the picture's path from the description. The picture itself is loaded when it is first shown.
    void LoadScreenshot();
    void LoadMapFlags();
    /// The level's messages and, in a network game, those of its rules.
    void LoadBooks() const;

    XPathString m_LevelFolder;  ///< Ends with a separator.
    XPathString m_LevelPath;
    MapFlags m_nMapFlags;
    XVec3 m_vStartOrigin{};  ///< Where the player stood at the briefing.

    // The death camera puts its own capture in the place of the level's picture.
    XPathString m_ScreenshotPath;
    Texture m_hScreenshot;

private:
    XMapInfo ReadMapInfo() const;
};
