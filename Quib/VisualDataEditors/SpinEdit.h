#pragma once

#include <optional>

#include "Quib/Controls/Edit.h"
#include "Quib/Controls/PopUpWindow.h"

class CImageButton;
class CScrollBar;

enum class SpinFlag : uint32_t {
    min_limit = 0x1,         ///< steps stop at the minimum
    max_limit = 0x2,         ///< and at the maximum
    is_signed = 0x4,         ///< "signed"; only stored
    allow_non_digits = 0x8,  ///< every character can be typed
};
KAVLO_FLAGS(SpinFlag);
using TSpinDataFlags = Flags<SpinFlag>;

/// The thin scroll bar with which a spin edit is set coarsely.
class CSpinPopUpWindow : public CPopUpWindow {
    OBJ_WITH_PROPS_DECL(CSpinPopUpWindow);

    CSpinPopUpWindow();
    int InitInstance() override;

    WeakRef<CScrollBar> scroll_bar;
};

/// An edit for numbers, with an up and a down button. Its text is all the value it has: stepping and the pop-up are
/// left to `NumericSpin`. A committed value raises `EV_VALUE_CHANGED`.
class CSpinEdit : public CEdit {
    OBJ_WITH_PROPS_DECL(CSpinEdit);

    int InitInstance() override;

    virtual void OpenPopUp(CMouseEvent* event);
    virtual bool CanPopUp() const { return false; }
    virtual void StepUp(float /*factor*/) {}
    virtual void StepDown(float /*factor*/) {}
    virtual int OnWheelStep(CMouseEvent* event);
    virtual TSpinDataFlags GetSpinFlags() const { return {}; }
    virtual int OnButtonDown(CMouseEvent* event);
    virtual int OnButtonUp(CMouseEvent* event);
    /// Commits a text that is a number; also when the focus leaves.
    virtual void OnEnter();
    virtual void OnEscape() {}
    virtual void OnValueChanged() { CallExternalHandler(EV_VALUE_CHANGED, this); }
    virtual void OnPopUpValueChanged(CBaseControl* /*bar*/) { OnValueChanged(); }

    /// The setters raise no event, and a text that is no number reads as 0.
    virtual void SetText(const TSmartStr& newText) { text.text = newText; }
    virtual int64_t GetTextAsInt64() const;
    virtual double GetTextAsDouble() const;
    virtual void SetValueDouble(double value);
    virtual void SetValueInt64(int64_t value);

    int OnKeyPress(CKeyboardEvent* event) override;
    int OnMouseWheel(CMouseEvent* event) override;
    int OnLostFocus() override;
    void Update() override;

    WeakRef<CBaseControl> ctrl_right;  ///< holds the buttons
    WeakRef<CImageButton> ib_up;
    WeakRef<CImageButton> ib_down;
    WeakRef<CSpinPopUpWindow> popup;

protected:
    /// For how many milliseconds a button has been held; 0 when none is.
    uint32_t GetHeldTime() const;
    CScrollBar* GetPopUpBar() const { return popup ? popup->scroll_bar.Get() : nullptr; }

private:
    CImageButton* CreateButton(const char* picture);
    void PlaceButtons();
    void StepByPressedButton();
    void RepeatHeldButton();

    WeakRef<CImageButton> pressed_button;
    std::optional<uint32_t> press_time;
    uint32_t last_repeat_time = 0;
};
