#pragma once

#include "base/FixedString.h"

/// A save that the game asks for. Saving stalls the picture, so the command waits until one frame has shown the notice.
class Autosave {
public:
    /// Puts the notice up. A name that would change the meaning of the command is refused with a warning.
    void Begin(const char* name);
    void End();

    bool IsSaving() const { return m_bSaving; }

    /// The screen calls this when it has drawn the frame with the notice.
    void MarkScreenDrawn() { m_bScreenDrawn = true; }
    bool IsScreenDrawn() const { return m_bScreenDrawn; }

    /// Sends the command in each frame from then until End.
    void Frame() const;

private:
    XString m_SaveName;
    bool m_bSaving = false;
    bool m_bScreenDrawn = false;
};
