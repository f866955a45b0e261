#pragma once

#include "cl/ui/base/CControl.h"

/// A bar from (x, y) to (x2, y2). `width` and `height` are the thickness of a vertical and a horizontal one, in pixels.
/// Scripts know it only as the box.
class CControlLine : public CControl {
public:
    CControlLine(CForm* owner, std::string_view controlName, ControlType kind = ControlType::Line)
        : CControl(owner, controlName, kind) {}

    void Draw() override { DrawSegment(GetStart(), GetEnd()); }

    CPropertyInt& x2 = properties.Add<CPropertyInt>("x2", 200);
    CPropertyInt& y2 = properties.Add<CPropertyInt>("y2", 100);
    CPropertyImage& image = properties.Add<CPropertyImage>("image", u"");
    CPropertyColor& color_image = properties.Add<CPropertyColor>("color_image");

protected:
    XVec2 GetStart() const { return GetRect().Corner(); }
    XVec2 GetEnd() const { return ToVector({x2.Get(), y2.Get()}); }

    /// Any segment that is not horizontal is drawn as vertical. Its thickness lies to the right of it, or below.
    void DrawSegment(XVec2 from, XVec2 to) const;
};

/// The outline of the rectangle between the two ends.
class CControlBox : public CControlLine {
public:
    CControlBox(CForm* owner, std::string_view controlName) : CControlLine(owner, controlName, ControlType::Box) {}

    void Draw() override;
};
