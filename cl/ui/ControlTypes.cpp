#include "cl/ui/ControlTypes.h"

#include <iterator>

#include "cl/ui/base/CForm.h"
#include "cl/ui/controls/CControlBox.h"
#include "cl/ui/controls/CControlButton.h"
#include "cl/ui/controls/CControlFxLogo.h"
#include "cl/ui/controls/CControlKeySlot.h"
#include "cl/ui/controls/CControlProgressBar.h"
#include "cl/ui/controls/CControlScrollBox.h"
#include "cl/ui/controls/CControlSetting.h"
#include "cl/ui/controls/CControlSlider.h"
#include "cl/ui/controls/CControlSprite.h"
#include "cl/ui/controls/CControlText.h"
#include "cl/ui/controls/CControlVMSetting.h"

namespace {

template <class Kind>
NewControl Create(CForm& form, std::string_view name) {
    return {std::make_unique<Kind>(&form, name)};
}

constexpr ControlTypeEntry kControlTypes[] = {
    {"text", ControlType::Text, Create<CControlText>},
    {"sprite", ControlType::Sprite, Create<CControlSprite>},
    {"button", ControlType::Button, Create<CControlButton>},
    {"list", ControlType::List, Create<CControlList>},
    {"box", ControlType::Box, Create<CControlBox>},
    {"slider", ControlType::Slider, Create<CControlSlider>},
    {"scrollbox", ControlType::ScrollBox, Create<CControlScrollBox>},
    {"keyslot", ControlType::KeySlot, Create<CControlKeySlot>},
    {"setting", ControlType::Setting, Create<CControlSetting>},
    {"fx_logo", ControlType::FxLogo, Create<CControlFxLogo>},
    {"vmsetting", ControlType::VMSetting, Create<CControlVMSetting>},
    {"progress_bar", ControlType::ProgressBar, Create<CControlProgressBar>},
    {"key_pair", ControlType::KeyPair, CreateKeyPairControl},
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

NewControl CreateControlByKeyword(CForm& form, std::string_view keyword, std::string_view name) {
    for (const ControlTypeEntry& entry : kControlTypes) {
        if (keyword == entry.keyword) return entry.create(form, name);
    }
    return {};
}

CControl* AddToForm(CForm& form, NewControl made) {
    if (made.unlisted) return &form.AddControl(std::move(made.unlisted));
    return made.listed;
}
