// Values typed into the form editor: any text for any property of any control of a shipped menu, stored as the editor's
// property editors store it, with the form shown in between. Each input begins with the form as its script has it.

#include <fuzzer/FuzzedDataProvider.h>

#include "base/Text.h"
#include "cl/ui/base/CControl.h"
#include "cl/ui/base/CForm.h"
#include "tests/cl/ui/FormRig.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/GameData.h"

namespace {

constexpr char kForm[] = "options_video";

struct EditedForms final : FormTest {
    EditedForms() {
        CopyGameData("ui/options_video.form");
        edited.ReadOwnScript();
        manager->ActivateForm(kForm);
    }

    void TestBody() override {}

    void Edit(FuzzedDataProvider& input) {
        for (CControl* control : edited.GetControls()) control->RestoreScriptProperties();
        Frame();
        while (edited.GetControls().Count() > 0 && input.remaining_bytes() > 0) {
            const int controls = edited.GetControls().Count();
            CControl& control = *edited.GetControls().GetAt(input.ConsumeIntegralInRange(0, controls - 1));
            const int properties = control.properties.Count();
            CProperty* property = control.properties.GetAt(input.ConsumeIntegralInRange(0, properties - 1));
            const std::string text = input.ConsumeRandomLengthString(80);
            if (property) property->SetText(AnsiToWide(text));
            Frame();
        }
        errors.Take();
        Forget(*this);
    }

    CForm& edited = manager->AddForm(std::make_unique<CForm>(kForm));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzRig<EditedForms>().Edit(input);
    return 0;
}
