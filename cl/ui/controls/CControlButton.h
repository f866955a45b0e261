#pragma once

#include "cl/ui/base/CControl.h"
#include "cl/ui/controls/Caption.h"

/// A picture with a caption over it. What a click does is up to the form's blocks.
class CControlButton : public CControl {
public:
    CControlButton(CForm* owner, std::string_view controlName) : CControl(owner, controlName, ControlType::Button) {}

    void Draw() override;

    CPropertyInt& group = properties.Add<CPropertyInt>("group");  ///< For scripts alone.
    CPropertyText& text = properties.Add<CPropertyText>("text", kUnsetCaption);
    CPropertyColor& color_text = properties.Add<CPropertyColor>("color_text");
    CPropertyFont& font = properties.Add<CPropertyFont>("font", u"default");
    CPropertyImage& image = properties.Add<CPropertyImage>("image", u"");
    CPropertyColor& color_image = properties.Add<CPropertyColor>("color_image");
};
