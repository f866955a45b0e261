#pragma once

#include "base/FixedString.h"

/// A save that the game asks for. Saving stalls the picture, so the command waits until one frame has shown the notice.
class Autosave {
public:
    /// Puts the notice up. A name that would change the meaning of the command is refused with a warning.
    void Begin(const char* name);
    void End();

    /// While this holds, the screen draws the game's view even under a form, and then calls MarkScreenDrawn.
    bool IsSaveFramePending() const { return m_bSaveFramePending; }
    void MarkScreenDrawn();
    bool IsScreenDrawn() const { return m_bSaveFrameDrawn; }

    /// Sends the command in each frame from then until End.
    void Frame() const;

private:
    XString m_SaveName;
    bool m_bSaveFramePending = false;
    bool m_bSaveFrameDrawn = false;
};
