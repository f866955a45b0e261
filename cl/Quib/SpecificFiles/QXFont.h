#pragma once

#include "Quib/RendererWrapper/BaseFont.h"
#include "cl/core/FontFile.h"

/// A toolkit face from one of the game's 8-bit font files. Its atlas lies beside the file, and gives the face its name.
/// A file that is missing, damaged or of the wide kind fails to load without a message; one whose atlas lies outside
/// its folder, or outside the game's, fails with one.
class CQXFont : public CBaseFont {
protected:
    int Load() override;

private:
    /// The file's header as it was last read; a face that never read one holds the 8-bit kind's magic.
    FontHeader m_header;
};
