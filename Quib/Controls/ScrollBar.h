#pragma once

#include <cstdint>
#include <optional>

#include "Quib/Controls/Button.h"
#include "Quib/GUIShared/Axis.h"

class CScrolledControl;

/// A bar is `other` only until its `InitInstance`.
enum class TScrollBarKind : uint8_t { horz = 0, vert = 1, other = 255 };

/// The thumb of a scroll bar.
class CScrollButton : public CImageButton {
    OBJ_WITH_PROPS_DECL(CScrollButton);

    virtual int SetScrollSize(int length) { return scroll_size = length; }

    int32_t scroll_size = 0;  ///< its length along the bar; 0 leaves that to the bar
};

/// A value between `min` and `max`, shown as a thumb on a track between two arrow buttons. A bar that serves a scrolled
/// control takes its range from that control's content and writes its value into that control's `top_left`.
class CScrollBar : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CScrollBar);

    static constexpr int kThickness = 16;

    CScrollBar();
    int InitInstance() override;

    /// A new kind also resets the size and the pictures.
    virtual void SetKind(TScrollBarKind newKind);
    /// Leaves a bare track with a plain thumb.
    void RemoveArrowsAndPicture();
    Axis GetAxis() const { return kind == TScrollBarKind::vert ? Axis::Y : Axis::X; }
    virtual int GetMinScrollerLength() const;
    /// Sizes and places the thumb, after taking range and value from the scrolled control if there is one.
    virtual void UpdateScroller();
    /// Scrolls the scrolled control to `value` and raises `EV_VALUE_CHANGED`.
    virtual void OnValueChanged();

    /// A positive turn moves towards `min`.
    int ScrollByWheel(CMouseEvent* event);
    void StepLess();
    void StepMore();

    void Update() override;
    bool IsInternalChild(const CBaseControl* child) const override { return child && child == scroller; }
    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseUp(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;

    WeakRef<CScrolledControl> scrolled_ctrl;  ///< null for a free bar
    WeakRef<CImageButton> less;
    WeakRef<CScrollButton> scroller;
    WeakRef<CImageButton> more;
    int32_t min = 0;
    int32_t max = 255;
    int32_t value = 0;
    TScrollBarKind kind = TScrollBarKind::other;

protected:
    virtual int OnButtonDown(CMouseEvent* event);
    virtual int OnButtonUp(CMouseEvent* event);
    virtual int OnScrollerMove(CMouseEvent* event);
    virtual int OnWheel(CMouseEvent* event);

    /// What the arrow buttons leave of the bar.
    TRect2D GetTrack() const { return GetClientRect({}); }
    int64_t GetRange() const { return int64_t{max} - min; }
    /// When `min` is above `max`, `max` wins.
    int32_t ClampValue(int64_t wanted) const;
    /// `OnValueChanged`, after which the scrolled control has moved even if a derived class has replaced that.
    void ApplyValue();
    int DragScroller(CMouseEvent* event);

private:
    int SetKindText(const char* name);
    CImageButton* CreateArrow(const char* picture);
    int TakeRangeFrom(const CScrolledControl& owner);
    void ScrollOwner();
    void JumpTo(TPoint2D point);
    int GetClickStep() const;
    int64_t GetRepeatStep() const;
    void HoldArrow(const CObjWithProps* sender);
    void ReleaseArrow();
    void RepeatHeldArrow();

    std::optional<uint32_t> last_step_time;
    std::optional<uint32_t> press_time;  ///< set while an arrow is held
    bool repeating = false;              ///< outlasts the press: only a press on the track brings the first delay back
    WeakRef<CImageButton> pressed_button;
};
