#pragma once

#include <array>

#include "cl/ui/controls/CControlText.h"

/// Chooses the value of a variable of the engine or of the game's configuration: one of up to six options, or a number
/// in steps. A click steps forward and a right click back. It shows the choice as its text, or through a slider; the
/// variable changes only when the form applies its data.
class CControlSetting final : public CControlText {
public:
    using OptionTexts = std::array<CPropertyText*, 6>;

    CControlSetting(CForm* owner, std::string_view controlName)
        : CControlText(owner, controlName, ControlType::Setting) {}

    bool OnEvent(const ControlEvent& event) override;
    void Draw() override;

    CPropertyInt& num_options = properties.Add<CPropertyInt>("num_options", 1);
    CPropertyInt& cur_option = properties.Add<CPropertyInt>("cur_option");
    CPropertyText& cvar = properties.Add<CPropertyText>("cvar");
    CPropertyText& game_config_var = properties.Add<CPropertyText>("game_config_var");
    CPropertyText& associated_slider = properties.Add<CPropertyText>("associated_slider");
    CPropertyText& associated_text = properties.Add<CPropertyText>("associated_text");  ///< A field to type it into.
    CPropertyInt& enumeration = properties.Add<CPropertyInt>("enumeration", 1);         ///< 0 for a number.
    CPropertyInt& requires_restart = properties.Add<CPropertyInt>("requires_restart");
    CPropertyInt& alerted_about_restart = properties.Add<CPropertyInt>("alerted_about_restart");
    CPropertyInt& control_gamma = properties.Add<CPropertyInt>("control_gamma");  ///< The slider previews the gamma.
    const OptionTexts labels = AddOptionTexts("text%d");
    const OptionTexts values = AddOptionTexts("value%d");
    /// How an option's value is held against the variable: "int", "float" or "string".
    CPropertyText& valuetype = properties.Add<CPropertyText>("valuetype", u"string");
    CPropertyFloat& step = properties.Add<CPropertyFloat>("step", 0.1f);
    CPropertyFloat& cur_value = properties.Add<CPropertyFloat>("cur_value");
    CPropertyFloat& min_val = properties.Add<CPropertyFloat>("min_val");
    CPropertyFloat& max_val = properties.Add<CPropertyFloat>("max_val", 1.0f);
    CPropertyText& format = properties.Add<CPropertyText>("format", kDefaultFormat);

private:
    static constexpr const char16_t* kDefaultFormat = u"%1.2f";

    struct StoredValue;

    OptionTexts AddOptionTexts(const char* nameFormat);
    bool IsEnumeration() const { return enumeration.Get() != 0; }
    /// Empty when `cur_option` is no option.
    std::u16string_view OfCurrentOption(const OptionTexts& texts) const;
    CProperty* FindPartnerText() const;

    // From the variable and back.
    void UpdateData();
    void FindDefault();
    void ChooseOption(const StoredValue& stored, CProperty* partnerText);
    void ApplyData();
    void Reread();

    // The player's choice.
    void SetOption(int64_t index);
    void Step(int direction);
    /// A number between `min_val` and `max_val`: the value at a bound that it passes.
    double KeepInBounds(double value) const;
    void TrackSlider();
    void SlideOption(float position, bool isReleased);
    void SlideValue(float position, bool isReleased);
    void RaiseRestartAlert();
    void UpdateText();
    void UpdateSlider();

    float m_fSliderPos = 0.0f;
    bool m_bSliderHeld = false;
    // The choice when the slider was grabbed.
    int32_t m_nHoldOption = 0;
    float m_fHoldValue = 0.0f;
};
