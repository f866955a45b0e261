#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/CheckState.h"
#include "Quib/Controls/ControlImage.h"

enum class CheckBoxFlag : uint32_t {
    allow_grayed = 0x1,  ///< clicks pass through the third state too
};
KAVLO_FLAGS(CheckBoxFlag);
using TCheckBoxFlags = Flags<CheckBoxFlag>;

/// A picture of its state, followed by the caption. A left click moves on to the next state.
class CCheckBox : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CCheckBox);

    CCheckBox();
    int InitInstance() override;

    TCheckBoxState GetCheckState() const { return SignificantPart(check_box_state); }
    bool IsChecked() const { return GetCheckState() == TCheckBoxState::checked; }
    /// Runs `OnCheckChanged` if that is a change.
    void SetCheckState(TCheckBoxState state);
    /// Raises `EV_THIS_CONTROL_CHECK_STATE_CHANGED`, except while any check box's handler for it is running.
    virtual void OnCheckChanged();

    int OnMouseClick(CMouseEvent* event) override;
    int OnRecreateImages(CBaseEvent* event) override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    ImageSlot im_checked;
    ImageSlot im_unchecked;
    ImageSlot im_grayed;  ///< without a picture, `im_checked` stands in
    TCheckBoxFlags check_box_flags;
    TCheckBoxState check_box_state = TCheckBoxState::unchecked;

private:
    const CImage* GetStateImage() const;
};

/// A check box that, once checked, unchecks its siblings of the same group. It raises no event for its state.
class CRadioButton : public CCheckBox {
    OBJ_WITH_PROPS_DECL(CRadioButton);

    static constexpr int32_t kNoGroup = -1;

    void SetChecked(bool checked);

    void OnCheckChanged() override;
    int OnMouseClick(CMouseEvent* event) override;

    int32_t group_index = kNoGroup;

private:
    void UncheckGroup();
};
