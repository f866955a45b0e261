// Values typed into the designer's object inspector: any text for any property of a control of any class that the
// palette offers, set as the inspector sets it and read back as it shows it, with the control drawn in between.

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "Quib/Controls/BaseControl.h"
#include "Quib/GUIManager.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/PropSystem/VariableType.h"
#include "tests/fuzz/FuzzDesk.h"

namespace {

struct InspectorDesk final : FuzzDesk {
    InspectorDesk() {
        for (int index = 0; index < g_toolkit.pTypesList->GetCount(); ++index) {
            const CClassInfo* info = g_toolkit.pTypesList->GetType(index)->GetClassInfo();
            if (info && info->IsDerivedFrom(CBaseControl::kClassName) && info != desktop->GetClassInfo()) {
                classes.push_back(info);
            }
        }
    }

    /// Its own properties and those of its ancestors.
    static std::vector<const char*> PropertiesOf(const CClassInfo& info) {
        std::vector<const char*> names;
        for (const CClassInfo* level = &info; level; level = level->GetParent()) {
            for (const CPropInfo& property : level->GetProperties()) names.push_back(property.name);
        }
        return names;
    }

    void Edit(FuzzedDataProvider& input) {
        const CClassInfo& info = *classes[input.ConsumeIntegralInRange<size_t>(0, classes.size() - 1)];
        CBaseControl* control = CreateControl(info.GetName(), desktop);
        const WeakRef<CBaseControl> alive(control);
        if (alive) control->SetPos(100, 100);
        const std::vector<const char*> properties = PropertiesOf(info);
        while (alive && !properties.empty() && input.remaining_bytes() > 0) {
            const char* name = properties[input.ConsumeIntegralInRange<size_t>(0, properties.size() - 1)];
            info.SetPropertyText(control, name, TSmartStr(input.ConsumeRandomLengthString(80).c_str()));
            TSmartStr shown;
            if (alive) info.GetPropertyText(control, name, shown);
            Wait(10);
        }
        ForgetInput();
    }

    std::vector<const CClassInfo*> classes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InspectorDesk& desk = FuzzRig<InspectorDesk>();
    FuzzedDataProvider input(data, size);
    desk.Edit(input);
    return 0;
}
