#pragma once

#include "Quib/Controls/BaseControl.h"

class CImageButton;

enum class RollFlag : uint32_t {
    expanded = 0x1,  ///< rolled down
};
KAVLO_FLAGS(RollFlag);
using TRollFlags = Flags<RollFlag>;

/// A container that a click on its header rolls up to that header, and down again. Rolled up, it keeps its size and
/// alignment whatever it is told.
class CRollUpControl : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CRollUpControl);

    int InitInstance() override;

    bool IsExpanded() const { return roll_flags.Has(RollFlag::expanded); }
    virtual int Toggle();
    virtual void Collapse();
    /// To its former size, or with `auto_size` to the height that its children need.
    virtual void Expand();

    TRect2D GetClientRect(ClientRectFlags flags) const override;
    void SetSize(int width, int height) override;
    void SetAlignValue(TAlign side) override;
    void Update() override;
    int OnMouseClick(CMouseEvent* event) override;

    WeakRef<CImageButton> roll_button;

private:
    int GetFrameHeight() const;
    void SetButtonPicture(const char* path);

    static constexpr TPoint2D kUnknownSize{-1, -1};

    TRollFlags roll_flags{RollFlag::expanded};
    TPoint2D expanded_size = kUnknownSize;  ///< to return to when rolled down
    TAlign expanded_align = align;
};
