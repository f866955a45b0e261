// The tool forms' own files, which each form reads its children from as it opens: any text becomes the file of the
// entity properties, the script debugger and the door sounds in turn, in a running client whose desktop then draws
// the form and disposes of it.

#include "Quib/Controls/BaseControl.h"
#include "cl/Quib/GameEditor/EntityPropertysForm.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/GameEditor/OpenDoorsForm.h"
#include "tests/cl/Quib/GameEditor/EditorFixture.h"
#include "tests/fuzz/FuzzRig.h"

namespace {

struct ToolStage final : EditorTest {
    ToolStage() {
        world.mapFolder = "areas/one";
        // No input is judged by the calls that it causes, and describing each costs more than a form's frame.
        engine.trace.listener = nullptr;
    }

    void TestBody() override {}

    /// Opens the form over the text as its file, lets the desktop draw it, and closes it.
    void Open(const char* className, const char* file, std::string_view text) {
        WriteInput(file, text);
        const WeakRef<CBaseControl> made = CreateControl(className, desktop);
        RunFrame();
        if (made) DestroyControl(made.Get());
        RunFrame();
    }
};

struct ToolForm {
    const char* className;
    const char* file;
};

constexpr ToolForm kForms[] = {
    {CEntityPropertysForm::kClassName, CEntityPropertysForm::kFormFile},
    {CLuaDebuggerForm::kClassName, CLuaDebuggerForm::kFormFile},
    {COpenDoorsForm::kClassName, COpenDoorsForm::kFormFile},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ToolStage& stage = FuzzRig<ToolStage>();
    for (const auto& [className, file] : kForms) stage.Open(className, file, AsText(data, size));
    Forget(stage);
    return 0;
}
