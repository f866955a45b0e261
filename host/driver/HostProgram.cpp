// kavlo-host: the stand-in engine that loads the client module and shows it. See docs/HOST.md.

#include "host/driver/HostProgram.h"

#include <cstdio>
#include <filesystem>

#include "host/driver/HostError.h"
#include "host/driver/Options.h"
#include "host/driver/ScriptRunner.h"
#include "host/driver/Session.h"
#include "host/driver/WorkingFolder.h"
#include "host/services/ManualWindow.h"
#include "platform/Encoding.h"
#include "platform/SharedLibrary.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// In a script, pixels and virtual units are the same unless it asks otherwise.
constexpr ScreenSize kScriptSize = {640, 480};
constexpr ScreenSize kWindowSize = {1024, 768};

/// The host lies in the build's bin/ folder, beside the module.
std::string BuildPath(const char* name) {
    // Two steps up from the program's path lead to the build folder: with /build/bin/kavlo-host,
    // "data" gives /build/data.
    return (fs::path(platform::ProgramPath()).parent_path().parent_path() / name).string();
}

// A size given as an option wins; without one, it depends on whether there is a script.
Session::Settings SettingsOf(const Options& options) {
    Session::Settings settings = {.library = BuildPath("bin/" KAVLO_MODULE_FILE),
                                  .size = options.size.value_or(options.script.empty() ? kWindowSize : kScriptSize),
                                  .printsMemory = options.memory};
    for (const std::string& command : options.commands) settings.commands.push_back(platform::Utf8ToAnsi(command));
    return settings;
}

void Play(IFrontEnd& frontEnd, const Session::Settings& settings) {
    // Declared before the session, so that it is destroyed after the session that was given it.
    platform::HeadlessWindow noWindow;
    Session session(frontEnd.UserWindow() ? *frontEnd.UserWindow() : noWindow, frontEnd, settings);
    session.Start();
    session.Run();
}

void RunScript(IFrontEnd& frontEnd, const Session::Settings& settings, const Script& script) {
    ManualWindow window;
    Session session(window, frontEnd, settings);
    ScriptRunner(session, window).Run(script);
}

void Run(std::vector<std::string> arguments, IFrontEnds& frontEnds) {
    Options options = ParseOptions(arguments);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return;
    }

    std::optional<Script> script;
    if (!options.script.empty()) {
        script = Script::Read(options.script);
        // The script's own options go first, so that the command line overrides them.
        arguments.insert(arguments.begin(), script->options.begin(), script->options.end());
        // Parses the joined list from scratch, so nothing of the first result is carried over. The
        // first pass was needed to learn which script to read.
        options = ParseOptions(arguments);
    }

    const Session::Settings settings = SettingsOf(options);
    const std::unique_ptr<IFrontEnd> frontEnd =
        options.headless ? frontEnds.MakeHeadless(options.quality)
                         : frontEnds.MakeWindow(settings.size, script.has_value(), options.quality);
    const std::string folder = options.folder.empty() ? BuildPath("game") : options.folder;
    // A relative folder is still meant from the starting directory here, so it is filled before it
    // is entered. Afterwards the same path would point to a folder inside itself.
    FillWorkingFolder(folder, BuildPath("data"));
    EnterWorkingFolder(folder);
    script ? RunScript(*frontEnd, settings, *script) : Play(*frontEnd, settings);
}

}  // namespace

int RunHost(int argc, char** argv, IFrontEnds& frontEnds) {
    // HostError alone becomes a message and status 1; other exceptions pass through. When the
    // message is printed, unwinding has already destroyed the session and the front end that Run
    // made.
    try {
        Run({argv + 1, argv + argc}, frontEnds);
        return 0;
    } catch (const HostError& error) {
        std::fprintf(stderr, "kavlo-host: %s\n", error.what());
        return 1;
    }
}

}  // namespace host
