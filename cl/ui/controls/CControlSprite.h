/*
 * Reads its properties afresh on each draw and hands them to a single textured quad, so a changed
 * picture, colour or corner shows at the next draw.
 */
#pragma once

#include "cl/ui/base/CControl.h"

/// A picture, or a part of one, stretched over the control's rectangle.
class CControlSprite : public CControl {
public:
    CControlSprite(CForm* owner, std::string_view controlName) : CControl(owner, controlName, ControlType::Sprite) {}

    void Draw() override {
        DrawFormQuad(image.Get(), GetRect(), color_image.Get(), {u0.Get(), v0.Get(), u1.Get(), v1.Get()});
    }

    CPropertyImage& image = properties.Add<CPropertyImage>("image", u"");
    CPropertyColor& color_image = properties.Add<CPropertyColor>("color_image");
    CPropertyFloat& u0 = properties.Add<CPropertyFloat>("u0");
    CPropertyFloat& v0 = properties.Add<CPropertyFloat>("v0");
    // With u0 at 0, a value of 0.5 stretches the picture's left half over the rectangle.
    CPropertyFloat& u1 = properties.Add<CPropertyFloat>("u1", 1.0f);
    CPropertyFloat& v1 = properties.Add<CPropertyFloat>("v1", 1.0f);
};
