#pragma once

#include "Quib/Forms/BaseForm.h"
#include "Quib/VisualDataEditors/ColorPalette.h"

class CLabel;
class CScrollBar;
class CSpinEdit64;

/// One channel of a colour: a name, and a number from 0 to 255 in both a scroll bar and a spin edit. The user's
/// changes raise `EV_VALUE_CHANGED`.
class CColorValueSetup : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CColorValueSetup);

    int InitInstance() override;
    int GetValue() const;
    void SetValue(int value);
    void OnValueChanged(CBaseControl* sender);

    WeakRef<CLabel> label;
    WeakRef<CScrollBar> scroll_bar;
    WeakRef<CSpinEdit64> spin;

private:
    bool m_isChanging = false;
};

/// Mixes a colour channel by channel and shows its number. The rows for hue, saturation and value and the three
/// buttons are linked to nothing.
class CColorSelectDialog : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CColorSelectDialog);

    enum Row { kRed, kGreen, kBlue, kAlpha, kHue, kSaturation, kValue, kRowCount };

    int InitInstance() override;
    /// Raises no event.
    void SetColor(TColor32 color);
    void OnValueChanged(CBaseControl* sender);

    WeakRef<CColorValueSetup> rows[kRowCount];
    WeakRef<CSpinEdit64> color_field;
    ColorSwatches swatches;

private:
    bool CreateRows();
    bool CreateButtons();
    bool CreatePaletteButton();
    bool CreateColorField();
    int GetChannel(Row row) const { return rows[row] ? rows[row]->GetValue() : 0; }

    ColorPalette m_palette;
    bool m_isChanging = false;
};
