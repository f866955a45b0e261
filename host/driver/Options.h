#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/driver/PaintQuality.h"
#include "host/driver/ScreenQuad.h"

namespace host {

/// The command line.
struct Options {
    bool help = false;
    bool headless = false;
    bool memory = false;  ///< Prints the allocator's checkpoints.
    PaintQuality quality = PaintQuality::Automatic;
    std::optional<ScreenSize> size;
    std::string folder;
    std::string script;
    std::vector<std::string> commands;  ///< Console lines, in UTF-8.
};

extern const char* const kUsage;

/// Reads the arguments after the program's name. Throws HostError for one that it does not understand.
Options ParseOptions(std::span<const std::string> arguments);

}  // namespace host
