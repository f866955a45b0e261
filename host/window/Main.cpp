// kavlo-host: the stand-in engine that loads the client module and shows it. See docs/HOST.md.

#include <cstdio>
#include <filesystem>

#include "host/driver/HostError.h"
#include "host/driver/Options.h"
#include "host/driver/ScriptRunner.h"
#include "host/driver/Session.h"
#include "host/driver/WorkingFolder.h"
#include "host/services/ManualWindow.h"
#include "host/window/OffscreenFrontEnd.h"
#include "host/window/WindowFrontEnd.h"
#include "platform/Encoding.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// In a script, pixels and virtual units are the same unless it asks otherwise.
constexpr ScreenSize kScriptSize = {640, 480};
constexpr ScreenSize kWindowSize = {1024, 768};

/// The host lies in the build's bin/ folder, beside the module.
fs::path BuildPath(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

Session::Settings SettingsOf(const Options& options) {
    Session::Settings settings = {.library = BuildPath("bin/libkavlo_client.so"),
                                  .size = options.size.value_or(options.script.empty() ? kWindowSize : kScriptSize),
                                  .printsMemory = options.memory};
    for (const std::string& command : options.commands) settings.commands.push_back(platform::Utf8ToAnsi(command));
    return settings;
}

void Play(IFrontEnd& frontEnd, const Session::Settings& settings) {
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

void Run(std::vector<std::string> arguments) {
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
        options = ParseOptions(arguments);
    }

    const Session::Settings settings = SettingsOf(options);
    const auto runOn = [&](IFrontEnd&& frontEnd) {
        const std::string folder = options.folder.empty() ? BuildPath("game").string() : options.folder;
        FillWorkingFolder(folder, BuildPath("data"));
        EnterWorkingFolder(folder);
        script ? RunScript(frontEnd, settings, *script) : Play(frontEnd, settings);
    };
    if (options.headless) {
        runOn(OffscreenFrontEnd(options.quality));
    } else {
        const auto driver = script ? WindowFrontEnd::Driver::Script : WindowFrontEnd::Driver::User;
        runOn(WindowFrontEnd(settings.size, driver, options.quality));
    }
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    try {
        host::Run({argv + 1, argv + argc});
        return 0;
    } catch (const host::HostError& error) {
        std::fprintf(stderr, "kavlo-host: %s\n", error.what());
        return 1;
    }
}
