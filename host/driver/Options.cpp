/*
 * Turns the words of the command line into an Options, and holds the help text. ParseOptions walks
 * the words once, taking the value of an option from the word after it and gathering the words
 * behind a '+' into one console line. Helpers check sizes and picture qualities, and a word that
 * cannot be understood ends the parse with a HostError.
 */
#include "host/driver/Options.h"

#include "base/ParseNumber.h"
#include "host/driver/HostError.h"

namespace host {
namespace {

ScreenSize ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    const ScreenSize size = {ParseInt(text), ParseInt(text.substr(cross + 1))};
    // Rebuilding the text from the two numbers catches what the parse alone lets through. In "640"
    // there is no 'x', so cross + 1 wraps to 0, both numbers are read from the same text, and
    // "640x640" differs from "640".
    if (!size.IsUsable() || text != std::to_string(size.width) + "x" + std::to_string(size.height)) {
        throw HostError("'" + text + "' is not a size such as 1280x720");
    }
    return size;
}

/// An argument that the shell kept in one piece stays one argument of the console line.
std::string Quoted(const std::string& word) {
    // An empty word becomes "()", which keeps its place in the line, and "a b" becomes "(a b)".
    return word.empty() || word.find_first_of(" \t,;") != std::string::npos ? "(" + word + ")" : word;
}

PaintQuality ParseQuality(const std::string& word) {
    if (word == "auto") return PaintQuality::Automatic;
    if (word == "full") return PaintQuality::Full;
    if (word == "fast") return PaintQuality::Fast;
    throw HostError("--quality is auto, full or fast, not '" + word + "'");
}

}  // namespace

const char* const kUsage =
    R"(usage: kavlo-host [--headless] [--size WxH] [--quality Q] [--dir DIR] [--script FILE] [--memory] [--help]
                  [+command ...]

Loads the Kavlo client module and runs it with the sample game.

  --headless     open no window; screenshots still show the same picture
  --size WxH     the size of the screen in pixels
  --dir DIR      the working folder, which is filled with whatever game data it lacks
  --script FILE  run the console commands in FILE on a fixed time step, then end
  --memory       print how many bytes are in use at each of the module's checkpoints
  --quality Q    how the level is drawn: full (smoothed edges, soft shadows), fast (neither: what OpenGL in
                 software needs for speed) or auto, the default, which is fast where OpenGL runs in software
  +command ...   a console command with its arguments, such as +cl_drawfps 1
  --help         show this text

docs/HOST.md describes the script commands.
)";

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    bool inCommand = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& word = *argument;
        // Moves the loop's own iterator, so the value is not read again as an option. The
        // reference word still names the option itself, which the error message relies on.
        const auto takeValue = [&]() -> const std::string& {
            if (++argument == arguments.end()) throw HostError("the option " + word + " needs a value");
            return *argument;
        };

        if (word.starts_with('+')) {
            options.commands.push_back(word.substr(1));
            inCommand = true;
            continue;
        }
        // Only "--" or a new '+' ends a command, so a negative number stays an argument: "+cmd"
        // and "-5" become "cmd -5".
        if (inCommand && !word.starts_with("--")) {
            options.commands.back() += " " + Quoted(word);
            continue;
        }

        inCommand = false;
        if (word == "--help") {
            options.help = true;
        } else if (word == "--headless") {
            options.headless = true;
        } else if (word == "--memory") {
            options.memory = true;
        } else if (word == "--quality") {
            options.quality = ParseQuality(takeValue());
        } else if (word == "--size") {
            options.size = ParseSize(takeValue());
        } else if (word == "--dir") {
            options.folder = takeValue();
        } else if (word == "--script") {
            options.script = takeValue();
        } else {
            throw HostError("unknown option '" + word + "'; --help lists the options");
        }
    }
    return options;
}

}  // namespace host
