/*
 * Ties the keywords of form scripts to the kinds of control through one constant table, which is
 * searched by position, by kind or by keyword. The creator behind a keyword returns a NewControl,
 * which shows whether the control still needs an owner. The caller then hands that to AddToForm,
 * which moves an unowned control into the form and passes a listed one through.
 */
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

// The braces fill `unlisted` alone, so `listed` stays null and AddToForm can tell that the control
// must still be added.
template <class Kind>
NewControl Create(CForm& form, std::string_view name) {
    return {std::make_unique<Kind>(&form, name)};
}

// The creators of the kinds that are one control each.
constexpr auto CreateTextControl = Create<CControlText>;
constexpr auto CreateSpriteControl = Create<CControlSprite>;
constexpr auto CreateButtonControl = Create<CControlButton>;
constexpr auto CreateListControl = Create<CControlList>;
constexpr auto CreateBoxControl = Create<CControlBox>;
constexpr auto CreateSliderControl = Create<CControlSlider>;
constexpr auto CreateScrollBoxControl = Create<CControlScrollBox>;
constexpr auto CreateKeySlotControl = Create<CControlKeySlot>;
constexpr auto CreateSettingControl = Create<CControlSetting>;
constexpr auto CreateFxLogoControl = Create<CControlFxLogo>;
constexpr auto CreateVMSettingControl = Create<CControlVMSetting>;
constexpr auto CreateProgressBarControl = Create<CControlProgressBar>;

// The row number is the index that GetControlType takes, not the value of ControlType: "text" is
// at 0, while ControlType::Text is 1. Line and None have no row, so ControlTypeKeyword gives an
// empty text for them.
constexpr ControlTypeEntry kControlTypes[] = {
    {"text", ControlType::Text, CreateTextControl},
    {"sprite", ControlType::Sprite, CreateSpriteControl},
    {"button", ControlType::Button, CreateButtonControl},
    {"list", ControlType::List, CreateListControl},
    {"box", ControlType::Box, CreateBoxControl},
    {"slider", ControlType::Slider, CreateSliderControl},
    {"scrollbox", ControlType::ScrollBox, CreateScrollBoxControl},
    {"keyslot", ControlType::KeySlot, CreateKeySlotControl},
    {"setting", ControlType::Setting, CreateSettingControl},
    {"fx_logo", ControlType::FxLogo, CreateFxLogoControl},
    {"vmsetting", ControlType::VMSetting, CreateVMSettingControl},
    {"progress_bar", ControlType::ProgressBar, CreateProgressBarControl},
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
        // The match is exact, so "Text" does not find "text".
        if (keyword == entry.keyword) return entry.create(form, name);
    }
    return {};
}

CControl* AddToForm(CForm& form, NewControl made) {
    // The form takes ownership here, and the result points to the control that it now holds. An
    // empty NewControl falls through to the null in `listed`.
    if (made.unlisted) return &form.AddControl(std::move(made.unlisted));
    return made.listed;
}
