// The console's line editing and the splitting of the lines that it runs: keys and characters with Shift and Ctrl,
// history, completion, the clipboard and the scrolling of the output, drawn after each step. The lines run as the
// host's commands, and one command reads back every argument that it was given.

#include "cl/core/console/Console.h"

#include <fuzzer/FuzzedDataProvider.h>

#include "base/UserPath.h"
#include "engine/CVarsContainer.h"
#include "engine/IEngineInput.h"
#include "engine/Keys.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"

namespace {

constexpr uint8_t kShift = 1;
constexpr uint8_t kCtrl = 2;

struct ConsoleRig : CoreRig {
    ConsoleRig() {
        engine.trace.listener = nullptr;
        engine.commands.Add("fuzz_args", [](CVarsContainer& arguments) {
            for (const CEventVar& argument : arguments) argument.GetString();
        });
    }
};

void Hold(Key key, bool down) {
    if (down) {
        FuzzRig<ConsoleRig>().PressKey(key);
    } else {
        FuzzRig<ConsoleRig>().ReleaseKey(key);
    }
}

/// Inputs are keys one after the other, each a byte of modifiers and a 16-bit code.
std::string Keys(std::u16string_view codes, uint8_t modifiers = 0) {
    std::string keys;
    for (const char16_t code : codes) {
        keys += static_cast<char>(modifiers);
        keys.append(reinterpret_cast<const char*>(&code), sizeof(code));
    }
    return keys;
}

/// Lines with quotes and brackets, edited, recalled, completed, cut and pasted.
std::string SampleTyping() {
    const std::u16string enter(1, CharCode::Enter);
    return Keys(u"fuzz_args one \"two three\" (four five) 6.5 -7" + enter) + Keys(u"echo \"%s %n\"" + enter) +
           Keys(std::u16string(1, CharCode::Up)) + Keys(std::u16string(3, CharCode::Left), kShift) +
           Keys(std::u16string(1, CharCode::Cut), kCtrl) + Keys(std::u16string(1, CharCode::Paste)) +
           Keys(u"fuzz" + std::u16string(2, CharCode::Tab) + enter) +
           Keys(std::u16string(1, CharCode::Home) + u"set cl_fov 70" + std::u16string(1, CharCode::Delete) + enter) +
           Keys(std::u16string(3, CharCode::PageUp) + std::u16string(1, CharCode::PageDown));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"typing.bin", SampleTyping}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ConsoleRig& rig = FuzzRig<ConsoleRig>();
    // A new log for each console, since emptying the old one would have it written out to the disk.
    platform::DeleteFile(MakeUserPath("kavlo.log"));
    Console console;
    console.Create(0, nullptr);
    console.SetActive(true);

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const auto modifiers = input.ConsumeIntegral<uint8_t>();
        const auto code = input.ConsumeIntegral<char16_t>();
        Hold(Key::LeftShift, modifiers & kShift);
        Hold(Key::LeftCtrl, modifiers & kCtrl);
        rig.RunFrame(20);
        gm->pInput->Update();
        console.KeyEvent(&code);
        console.Frame();
        console.Draw(false);
    }
    Hold(Key::LeftShift, false);
    Hold(Key::LeftCtrl, false);
    rig.engine.commands.RunQueued();
    Forget(rig);
    return 0;
}
