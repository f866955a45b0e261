#pragma once

#include <optional>

#include "cl/effects/screen/VisionMode.h"

/// The grain of film over the picture: light in play, when the player wants it, and heavier in a cut-scene.
class FilmLook {
public:
    /// Once a frame.
    void Update(bool inCutScene);

private:
    void EnterCutScene();
    void LeaveCutScene();
    void FollowSetting();

    std::optional<PostEffect> m_BeforeCutScene;  ///< Set from the first frame on.
    bool m_bInCutScene = false;
    bool m_bFilmApplied = false;
};
