#pragma once

#include <memory>

#include "base/Flags.h"
#include "cl/ui/base/CPropertyGroup.h"
#include "cl/ui/base/ControlEvent.h"
#include "cl/ui/base/FormSpace.h"

class CForm;

enum class ControlType : int32_t {
    Sprite = 0,
    Text = 1,
    Button = 2,
    Line = 3,
    List = 4,
    ScrollBox = 5,
    Slider = 6,
    Box = 7,
    Setting = 8,
    KeySlot = 9,
    FxLogo = 10,
    VMSetting = 11,
    ProgressBar = 12,
    KeyPair = 13,
    None = 14,
};

/// Kept by the form's handling of the mouse.
enum class FormControlState : uint32_t {
    Hovered = 0x01,
    LeftHeld = 0x02,  ///< The control holds the pointer until the button comes up, wherever it moves.
    RightHeld = 0x04,
    Focused = 0x08,
    ClickMissed = 0x10,  ///< A click on a list missed its rows; lasts until the next mouse pass.
};
KAVLO_FLAGS(FormControlState);

/// One element of a form: a named set of properties that reacts to control events. Beside the live values it keeps
/// those that its script gave, and returns to them whenever the form updates its data.
///
/// A kind declares its properties as this class does. Their order is that of a written script.
class CControl {
public:
    CControl(CForm* owner, std::string_view controlName, ControlType kind = ControlType::None)
        : type(kind), name(controlName), form(owner) {}
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;
    virtual ~CControl() = default;

    /// A plain control with this one's type, state and values, but without the behaviour of its kind.
    std::unique_ptr<CControl> Clone() const;

    /// Whoever removes the control from its form calls this first.
    virtual void OnRemove() {}
    /// Reads the body of a control section, and keeps the result as the script values.
    virtual void ReadScript(CScript& script);
    virtual void Draw() {}
    /// Whether a point in UI units lies on the rectangle, be the control shown or not.
    virtual bool HitTest(XVec2 point) const;
    /// In form units.
    virtual XVec2 GetSize() const { return GetRect().Size(); }

    /// True when handled. What a kind does not handle it hands on to here: the `Draw` event draws, and every other
    /// goes to the listener and to the control named by `redirect_mouse`.
    virtual bool OnEvent(const ControlEvent& event);
    /// An event of a control that has this one as its listener or as the target of `redirect_mouse`.
    virtual bool Notify(CControl& /*sender*/, const ControlEvent&) { return false; }
    bool SendEvent(ControlEventId id) { return OnEvent({.id = id}); }

    /// A control of the same form, which forgets the link when that control leaves.
    void SetListener(CControl* listener) { m_pListener = listener; }
    CControl* GetListener() const { return m_pListener; }

    void StoreScriptProperties() { scriptValues.Mirror(properties); }
    void RestoreScriptProperties();
    bool PropertyTextEquals(const char* propertyName, std::string_view text) const;

    /// Replaces the name's trailing number by the lowest that no control of the form has with it.
    void MakeNameUnique();

    FormRect GetRect() const { return {x.Get(), y.Get(), width.Get(), height.Get()}; }
    /// Where a caption stands: the middle of the rectangle when `centered`, otherwise its corner.
    platform::Point GetTextAnchor() const;
    bool TakesInput() const { return active.Get() && visible.Get(); }

    ControlType type;
    XString name;
    CPropertyGroup properties;
    CPropertyGroup scriptValues;
    CForm* form;  ///< May be null.
    Flags<FormControlState> state;
    bool dependent = false;  ///< Made by another control; neither written nor designed.

    CPropertyInt& x = properties.Add<CPropertyInt>("x", 100);
    CPropertyInt& y = properties.Add<CPropertyInt>("y", 200);
    CPropertyInt& width = properties.Add<CPropertyInt>("width", 1);
    CPropertyInt& height = properties.Add<CPropertyInt>("height", 1);
    CPropertyBool& active = properties.Add<CPropertyBool>("active", true);
    CPropertyBool& checked = properties.Add<CPropertyBool>("checked");  ///< For scripts alone, like `int0`.
    CPropertyBool& visible = properties.Add<CPropertyBool>("visible", true);
    CPropertyText& hotkey = properties.Add<CPropertyText>("hotkey");  ///< One character, in lower case.
    CPropertyBool& focusable = properties.Add<CPropertyBool>("focusable");
    CPropertyBool& centered = properties.Add<CPropertyBool>("centered", true);
    CPropertyBool& sound_enable = properties.Add<CPropertyBool>("sound_enable");
    CPropertyInt& int0 = properties.Add<CPropertyInt>("int0");
    CPropertyFileName& over_sound = properties.Add<CPropertyFileName>("over_sound");
    CPropertyFileName& click_sound = properties.Add<CPropertyFileName>("click_sound");
    // Each of these three names the element whose block runs when the control has none of its own.
    CPropertyText& default_on_leftclick = properties.Add<CPropertyText>("default_on_leftclick");
    CPropertyText& default_on_mouseover = properties.Add<CPropertyText>("default_on_mouseover");
    CPropertyText& default_on_mouseout = properties.Add<CPropertyText>("default_on_mouseout");
    CPropertyText& redirect_mouse = properties.Add<CPropertyText>("redirect_mouse");

private:
    void PassOn(const ControlEvent& event);

    CControl* m_pListener = nullptr;
};
