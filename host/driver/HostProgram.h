#pragma once

#include <memory>

#include "host/driver/IFrontEnd.h"
#include "host/driver/PaintQuality.h"

namespace host {

/// The front ends that a build of the host has: a window takes SDL and OpenGL, and a picture of a headless run OpenGL.
class IFrontEnds {
public:
    /// Throws HostError when there is no display, or the build has no window.
    virtual std::unique_ptr<IFrontEnd> MakeWindow(ScreenSize size, bool forScript, PaintQuality quality) = 0;
    virtual std::unique_ptr<IFrontEnd> MakeHeadless(PaintQuality quality) = 0;

protected:
    ~IFrontEnds() = default;
};

/// kavlo-host's main: reads the command line, fills the working folder and goes into it, then plays or runs the script.
/// Returns the process's status, and says on stderr what ended it with a failure.
int RunHost(int argc, char** argv, IFrontEnds& frontEnds);

}  // namespace host
