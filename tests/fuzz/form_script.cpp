// A menu's form script through both of its readers: the game's, which then shows the form and runs its frames, and the
// editor's stricter one.

#include "cl/ui/base/CForm.h"
#include "tests/fuzz/FuzzForms.h"

namespace {

struct ReadForms final : FuzzForms {
    void ReadAsTheGame(std::string_view text) {
        WriteInput("ui/fuzz.form", text);
        form = &manager->AddForm(std::make_unique<CForm>("fuzz"));
        form->ReadOwnScript();
        manager->ActivateForm("fuzz");
        Frame();
        Click(320, 240);
        Frame();
    }

    void ReadAsTheEditor(std::string_view text) {
        CForm form("edited");
        form.ReadFromText(std::string(text).c_str());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadForms& forms = FuzzRig<ReadForms>();
    forms.BeginInput();
    forms.ReadAsTheGame(AsText(data, size));
    forms.ReadAsTheEditor(AsText(data, size));
    forms.ForgetInput();
    return 0;
}
