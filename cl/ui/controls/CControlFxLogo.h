#pragma once

#include "cl/ui/base/CControl.h"
#include "cl/ui/controls/Caption.h"

/// The animated logo: a bobbing picture under wandering slices and pulsing echoes of a second one, and dark stripes
/// that sweep the whole screen. All its motion is a function of the time.
class CControlFxLogo : public CControl {
public:
    CControlFxLogo(CForm* owner, std::string_view controlName) : CControl(owner, controlName, ControlType::FxLogo) {}

    void Draw() override;

    // The logo reads only its three images. Scripts may give it all that they give a button.
    CPropertyInt& group = properties.Add<CPropertyInt>("group");
    CPropertyText& text = properties.Add<CPropertyText>("text", kUnsetCaption);
    CPropertyColor& color_text = properties.Add<CPropertyColor>("color_text");
    CPropertyFont& font = properties.Add<CPropertyFont>("font", u"default");
    CPropertyImage& image = properties.Add<CPropertyImage>("image", u"");
    CPropertyImage& image2 = properties.Add<CPropertyImage>("image2", u"textures/ui/logo2");
    CPropertyImage& stripe_image = properties.Add<CPropertyImage>("stripe_image", u"textures/system/sblack");
    CPropertyColor& color_image = properties.Add<CPropertyColor>("color_image");
};
