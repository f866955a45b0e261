/*
 * Carries a setting from its stored value to a choice that the player can change, and back when
 * the form applies its data. UpdateData reads the engine's variable or the configuration entry
 * into cur_option or cur_value, then refreshes the text and the partner slider. Clicks go through
 * Step, while each draw polls the slider in TrackSlider; both paths refresh the text, and neither
 * leaves a new stored value behind. IsEnumeration decides on all these paths whether the choice is
 * an option or a number.
 */
#include "cl/ui/controls/CControlSetting.h"

#include <cmath>

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormGame.h"
#include "cl/ui/controls/CControlSlider.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineRenderer.h"
#include "engine/Print.h"

namespace {

/// Whether a format, which may come from a server, is plain text with at most one floating conversion.
bool IsNumberFormat(std::u16string_view format) {
    constexpr std::u16string_view kDigits = u"0123456789";

    int conversions = 0;
    for (size_t at = format.find(u'%'); at != std::u16string_view::npos; at = format.find(u'%', at + 1)) {
        if (format.substr(at).starts_with(u"%%")) {
            // Steps onto the second percent sign, so that the search resumes after the pair and
            // does not take it for a conversion.
            ++at;
            continue;
        }
        // Flags, width and precision are skipped in that order, and what follows must be the
        // conversion letter. So "%5.1f" passes, while "%s", "%*f" and a lone "%" at the end are
        // refused.
        at = format.find_first_not_of(u"-+ #0", at + 1);
        at = format.find_first_not_of(kDigits, at);
        if (at != std::u16string_view::npos && format[at] == u'.') at = format.find_first_not_of(kDigits, at + 1);
        if (at == std::u16string_view::npos ||
            std::u16string_view(u"feEgG").find(format[at]) == std::u16string_view::npos)
            return false;
        ++conversions;
    }
    // UpdateText passes a single number, so a second conversion would read an argument that is not
    // there.
    return conversions <= 1;
}

/// Shows a gamma without keeping it in the variable.
void PreviewGamma(float gamma) {
    const float kept = gm->pCvars->GetFloat("r_gamma");
    for (const float shown : {1.0f + 2.0f * gamma, gamma}) {
        // The last pass leaves the renderer at the gamma asked for. The variable then gets its old
        // value back without another ApplyGamma, which would end the preview.
        gm->pCvars->SetFloat("r_gamma", shown);
        gm->pRenderer->ApplyGamma();
    }
    gm->pCvars->SetFloat("r_gamma", kept);
}

}  // namespace

/// The setting as it is stored. The engine's variable, where there is one, wins over the game's configuration.
struct CControlSetting::StoredValue {
    int32_t AsInt() const { return hasCvar ? gm->pCvars->GetInt(cvar.c_str()) : ParseInt(config); }
    double AsNumber() const { return hasCvar ? gm->pCvars->GetFloat(cvar.c_str()) : ParseDouble(config); }
    std::string_view AsText() const { return hasCvar ? gm->pCvars->GetString(cvar.c_str()) : config.View(); }

    XString cvar;
    bool hasCvar = false;
    XString config;
};

CControlSetting::OptionTexts CControlSetting::AddOptionTexts(const char* nameFormat) {
    OptionTexts texts;
    int option = 0;
    // The format is filled with 0 to 5, so "text%d" adds text0 to text5. The array keeps the
    // addresses, and its order is the option number.
    for (CPropertyText*& added : texts) added = &properties.Add<CPropertyText>(va(nameFormat, option++));
    return texts;
}

std::u16string_view CControlSetting::OfCurrentOption(const OptionTexts& texts) const {
    // A negative option turns into a huge unsigned number, so the one comparison below refuses
    // both ends.
    const auto option = static_cast<size_t>(cur_option.Get());
    return option < texts.size() ? texts[option]->Get() : u"";
}

CProperty* CControlSetting::FindPartnerText() const {
    CControl* partner = FindPartner(*this, associated_text);
    return partner ? partner->properties.FindProperty("text") : nullptr;
}

bool CControlSetting::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::Click:
            Step(+1);
            return true;
        case ControlEventId::RightClick:
            Step(-1);
            return true;
        case ControlEventId::UpdateData:
            UpdateData();
            return true;
        case ControlEventId::ApplyData:
            ApplyData();
            return true;
        case ControlEventId::FormDeactivated:
            gm->pRenderer->ApplyGamma();  // drops a preview that was not applied
            return true;
        case ControlEventId::ResetToDefaults:
            gm->pCvars->Reset(cvar.GetAnsi());
            UpdateData();
            return true;
        case ControlEventId::RereadSettings:
            Reread();
            return true;
        default:
            return CControlText::OnEvent(event);
    }
}

void CControlSetting::Draw() {
    // Comes before the text is drawn, so that the caption already has the slider's new value. It
    // must run even when a slider is named and no text is drawn here, since nothing else polls the
    // slider.
    TrackSlider();
    if (associated_slider.Get().empty()) CControlText::Draw();
}

void CControlSetting::UpdateData() {
    // Lets the restart alert be raised again for changes made after this reading.
    alerted_about_restart.Set(0);
    FindDefault();
}

void CControlSetting::Reread() {
    const int32_t before = cur_option.Get();
    UpdateData();
    // UpdateData has just cleared the alert flag, so a changed option raises the alert even if it
    // was raised before. A changed number is not compared here.
    if (cur_option.Get() != before) RaiseRestartAlert();
}

void CControlSetting::FindDefault() {
    const XString cvarName = cvar.GetAnsi();
    const char* config = g_pFormGame->FindConfigValue(game_config_var.GetAnsi());
    const StoredValue stored{cvarName, !cvarName.IsEmpty() && gm->pCvars->Find(cvarName.c_str()), config};
    if (!stored.hasCvar && !config) return PrintWarning("CControlSetting::FindDefault : no CVar '%s' exists", cvarName);

    CProperty* partnerText = FindPartnerText();
    if (IsEnumeration()) {
        ChooseOption(stored, partnerText);
    } else if (partnerText) {
        cur_value.SetAnsi(stored.config);
        partnerText->SetAnsi(stored.config);
    } else {
        cur_value.Set(static_cast<float>(stored.AsNumber()));
    }
    UpdateText();
    UpdateSlider();
}

/// Takes the first option that has the stored value, and keeps the present one when none has.
void CControlSetting::ChooseOption(const StoredValue& stored, CProperty* partnerText) {
    constexpr double kTolerance = 0.000001;

    const bool isInt = valuetype.Get() == u"int";
    const bool isFloat = valuetype.Get() == u"float";
    const auto matches = [&](const CPropertyText& value) {
        if (isInt) return value.GetInt() == stored.AsInt();
        // A float and a double parsed from the same text can differ in their last digits: 0.1 is
        // off by about 0.0000000015, which an exact comparison would call a mismatch.
        if (isFloat) return std::abs(value.GetFloat() - stored.AsNumber()) < kTolerance;
        return value.GetAnsi() == stored.AsText();
    };
    if (!isInt && !isFloat && valuetype.Get() != u"string") {
        PrintWarning("CControlSetting::FindDefault : bad valuetype (%s)", valuetype.GetAnsi());
        return SetOption(cur_option.Get());
    }

    // Bounded by the array as well as by num_options, which is a property and may be larger than
    // the six texts there are.
    for (int32_t option = 0; option < num_options.Get() && option < std::ssize(values); ++option) {
        const CPropertyText& value = *values[static_cast<size_t>(option)];
        if (!matches(value)) continue;

        if (partnerText && isInt) partnerText->SetInt(value.GetInt());
        if (partnerText && isFloat) partnerText->SetFloat(value.GetFloat());
        if (partnerText && !isInt && !isFloat) partnerText->SetText(value.Get());
        return SetOption(option);
    }
    // Passing the present option through SetOption also brings it into range: option 7 of four
    // becomes 0.
    SetOption(cur_option.Get());
}

void CControlSetting::ApplyData() {
    const CProperty* partnerText = FindPartnerText();
    XString value;
    if (IsEnumeration()) {
        // The partner field wins over the option's own value, so text that the player typed there
        // is applied even if it matches no option.
        value = partnerText ? partnerText->GetAnsi() : WideToAnsi(OfCurrentOption(values));
        gm->pCvars->SetString(cvar.GetAnsi(), value.c_str(), SetBy::User);
    } else if (partnerText) {
        value = partnerText->GetAnsi();
    } else {
        value = va("%f", cur_value.Get());
        gm->pCvars->SetFloat(cvar.GetAnsi(), cur_value.Get(), SetBy::User);
    }
    // The configuration entry gets the same text that was chosen above, whichever branch chose it.
    if (!game_config_var.Get().empty()) g_pFormGame->UpdateGameConfigVar(game_config_var.GetAnsi(), value.c_str());
}

/// The upper bound is checked first, so of crossed bounds the upper one holds where the value passes it.
double CControlSetting::KeepInBounds(double value) const {
    if (value > max_val.Get()) return max_val.Get();
    if (value < min_val.Get()) return min_val.Get();
    return value;
}

/// Options wrap around at both ends.
void CControlSetting::SetOption(int64_t index) {
    const int64_t count = num_options.Get();
    cur_option.Set(static_cast<int32_t>(index >= count ? 0 : index < 0 ? count - 1 : index));
}

void CControlSetting::Step(int direction) {
    if (IsEnumeration()) {
        // Added in 64 bits, so that a step from the largest int counts as past the end instead of
        // overflowing. With four options, 4 becomes 0 and -1 becomes 3.
        SetOption(int64_t{cur_option.Get()} + direction);
    } else {
        cur_value.Set(static_cast<float>(KeepInBounds(double{cur_value.Get()} + double{step.Get()} * direction)));
    }
    RaiseRestartAlert();
    UpdateText();
    UpdateSlider();
}

void CControlSetting::TrackSlider() {
    const CControl* slider = FindPartner(*this, associated_slider);
    const CProperty* position = slider ? slider->properties.FindProperty("position") : nullptr;
    if (!position) return;

    const bool isHeld = slider->state.Has(FormControlState::LeftHeld);
    const bool isReleased = m_bSliderHeld && !isHeld;
    // The moment of the grab: the choice is remembered so that the release can tell whether the
    // drag as a whole changed anything.
    if (isHeld && !m_bSliderHeld) {
        m_nHoldOption = cur_option.Get();
        m_fHoldValue = cur_value.Get();
    }
    m_bSliderHeld = isHeld;
    // A release goes on even if the slider has not moved since the last draw, because the restart
    // alert is decided at that point.
    if (!isReleased && position->GetFloat() == m_fSliderPos) return;

    // UpdateSlider moves the slider without touching m_fSliderPos, so the draw after a click also
    // comes through here. The conversion from position to choice must therefore lead back to the
    // choice that set the position.
    m_fSliderPos = position->GetFloat();
    if (IsEnumeration()) {
        SlideOption(m_fSliderPos, isReleased);
    } else {
        SlideValue(m_fSliderPos, isReleased);
    }
    UpdateText();
}

void CControlSetting::SlideOption(float position, bool isReleased) {
    // With four options, UpdateSlider puts option 1 at 1/3, and 4 * 1/3 truncates back to 1.
    // Option 3 sits at 1.0, which gives 4, and the minimum brings that back to 3 before SetOption
    // could wrap it to 0.
    const int64_t option = Min<int64_t>(Truncate(num_options.GetFloat() * position), num_options.Get() - int64_t{1});
    SetOption(option);
    if (isReleased && option != m_nHoldOption) RaiseRestartAlert();
}

void CControlSetting::SlideValue(float position, bool isReleased) {
    float offset = (max_val.Get() - min_val.Get()) * position;
    // Adding a half before truncating picks the nearest step: a range of 1, a step of 0.25 and
    // position 0.4 give 1.6, then 2.1, then 2 steps, or 0.5. A step of zero would divide by zero,
    // so it leaves the slider continuous.
    if (step.Get() != 0.0f) offset = std::trunc(offset / step.Get() + 0.5f) * step.Get();
    // A step that does not divide the range puts the last point of the grid past the upper bound, where the variable
    // would take a value out of its bounds: the slider's end keeps to them, as a click does.
    const auto value = static_cast<float>(KeepInBounds(min_val.Get() + offset));

    if (value != cur_value.Get()) {
        cur_value.Set(value);
        if (control_gamma.Get()) PreviewGamma(value);
    }
    // Compared with the value at the grab, so a drag that ends where it began raises no alert.
    if (isReleased && value != m_fHoldValue) RaiseRestartAlert();
}

/// For a setting that asks for it, and only once until the setting is read again.
void CControlSetting::RaiseRestartAlert() {
    if (!requires_restart.Get() || alerted_about_restart.Get()) return;
    form->restart_alert.Set(1);
    alerted_about_restart.Set(1);
}

void CControlSetting::UpdateText() {
    if (IsEnumeration()) return text.Set(OfCurrentOption(labels));
    text.Set(vaW(IsNumberFormat(format.Get()) ? format.GetText() : kDefaultFormat, cur_value.Get()));
}

void CControlSetting::UpdateSlider() {
    CProperty* position = FindPartnerPosition(*this, associated_slider);
    if (!position) return;

    if (!IsEnumeration()) {
        const float range = max_val.Get() - min_val.Get();
        // From 1 to 3, a value of 1.5 lands at 0.25. Equal bounds would divide by zero and put the
        // slider at its start instead.
        position->SetFloat(range != 0.0f ? (cur_value.Get() - min_val.Get()) / range : 0.0f);
        // A single option has no distance to spread over the track and would divide by zero below,
        // so the slider then stays where it is.
        m_fHoldValue = cur_value.Get();
    } else if (num_options.Get() > 1) {
        position->SetFloat(cur_option.GetFloat() / (num_options.GetFloat() - 1.0f));
    }
}
