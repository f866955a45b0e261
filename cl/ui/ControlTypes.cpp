#include "cl/ui/ControlTypes.h"

#include <iterator>

#include "cl/ui/base/CForm.h"
#include "cl/ui/controls/CControlBox.h"
#include "cl/ui/controls/CControlButton.h"
#include "cl/ui/controls/CControlFxLogo.h"
#include "cl/ui/controls/CControlProgressBar.h"
#include "cl/ui/controls/CControlSprite.h"
#include "cl/ui/controls/CControlText.h"

namespace {

template <class Kind>
CControl& Create(CForm& form, std::string_view name) {
    return form.AddControl(std::make_unique<Kind>(&form, name));
}

constexpr ControlTypeEntry kControlTypes[] = {
    {"text", ControlType::Text, Create<CControlText>},
    {"sprite", ControlType::Sprite, Create<CControlSprite>},
    {"button", ControlType::Button, Create<CControlButton>},
    {"box", ControlType::Box, Create<CControlBox>},
    {"fx_logo", ControlType::FxLogo, Create<CControlFxLogo>},
    {"progress_bar", ControlType::ProgressBar, Create<CControlProgressBar>},
};

}  // namespace

int GetControlTypeCount() {
    return static_cast<int>(std::size(kControlTypes));
}

const ControlTypeEntry* GetControlType(int index) {
    return index >= 0 && index < GetControlTypeCount() ? &kControlTypes[index] : nullptr;
}

const char* ControlTypeKeyword(ControlType type) {
    for (const ControlTypeEntry& entry : kControlTypes) {
        if (entry.type == type) return entry.keyword;
    }
    return "";
}

CControl* CreateControlByKeyword(CForm& form, std::string_view keyword, std::string_view name) {
    for (const ControlTypeEntry& entry : kControlTypes) {
        if (keyword == entry.keyword) return &entry.create(form, name);
    }
    return nullptr;
}
