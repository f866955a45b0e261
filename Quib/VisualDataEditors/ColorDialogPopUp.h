#pragma once

#include "Quib/Controls/PopUpWindow.h"
#include "Quib/VisualDataEditors/ColorPalette.h"

class CButton;
class CSpinEdit;

/// The palette, in which the left button picks a colour, above a panel that shows that colour. Its owner listens to
/// the two buttons.
class CColorDialogPopUp : public CPopUpWindow {
    OBJ_WITH_PROPS_DECL(CColorDialogPopUp);

    static constexpr TPoint2D kNoMarker{-10, -10};

    CColorDialogPopUp();
    int InitInstance() override;

    /// Shows the numbers of `color`, and marks `wanted` if the palette has it.
    virtual void ShowColor(TColor32 wanted);

    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    TColor32 color = 0;
    TPoint2D marker;               ///< in the palette
    WeakRef<CSpinEdit> fields[4];  ///< red, green, blue and alpha; they only show numbers
    WeakRef<CButton> bt_ok;
    WeakRef<CButton> bt_cancel;
    ColorSwatches swatches;

private:
    bool CreateFields(CBaseControl& panel);
    void Pick(const CMouseEvent& event);
    void DrawMarker(CRendererWrapper& renderer) const;

    ColorPalette m_palette;
};
