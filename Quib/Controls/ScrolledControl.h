#pragma once

#include "Quib/Controls/BaseControl.h"

class CImageButton;
class CScrollBar;
enum class TScrollBarKind : uint8_t;

// The two abilities are tied to the bars crosswise to their names, and form files rely on that.
inline constexpr Ability kAllowsVertBar = Ability::horz_scroll_bar;
inline constexpr Ability kAllowsHorzBar = Ability::vert_scroll_bar;
inline constexpr TControlAbilities kAllowsBothBars = kAllowsVertBar | kAllowsHorzBar;

/// For a child that stays where it is while its parent scrolls.
inline constexpr TControlAbilities kUnscrolled = Ability::static_top | Ability::static_left;

/// 0x41000020: all that there is to scroll through, from which a bar takes its range.
inline constexpr ClientRectFlags kScrollRange =
    ClientRect::FromInsideBorder | ClientRect::IgnoreClientChild | ClientRect::IncludeHeader;
/// 0x6000040: the client area together with the place of the bars.
inline constexpr ClientRectFlags kScrollView = kClientArea | ClientRect::IncludeScrollBars;

/// A control whose content can be larger than its client area. It shows a scroll bar for each direction in which its
/// children do not fit, and the bars move `top_left`.
class CScrolledControl : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CScrolledControl);

    CScrolledControl();
    int InitInstance() override;

    /// Shows the bars that the content needs, and scrolls back where it fits.
    virtual void UpdateScrollBars();
    virtual int OnTopLeftChanged();
    virtual int ScrollByWheel(CMouseEvent* event);
    virtual TPoint2D GetScrollStep() const { return scroll_step; }
    /// For after `top_left` has been written: copies it into the bars, unclamped and without an event.
    void SyncScrollBars();

    TRect2D GetClientRect(ClientRectFlags flags) const override;
    void Update() override;
    /// Unlike a plain control, it answers with itself where none of its children lies.
    CBaseControl* FindControlAt(TPoint2D point, FindFlags flags) override;
    bool IsInternalChild(const CBaseControl* child) const override;

    WeakRef<CScrollBar> vert_sb;
    WeakRef<CScrollBar> horz_sb;
    WeakRef<CImageButton> auto_bt;  ///< fills the corner between the bars
    TPoint2D scroll_step{1, 1};     ///< of a bar's arrow, in pixels

private:
    struct ShownBars {
        bool operator==(const ShownBars&) const = default;
        bool Any() const { return horz || vert; }

        bool horz = false;
        bool vert = false;
    };

    void AdoptPart(CBaseControl& part) const;
    CScrollBar* CreateBar(TScrollBarKind kind);
    /// The bar, if the control may have it and it is not hidden.
    CScrollBar* GetBarInUse(const WeakRef<CScrollBar>& bar, Ability ability) const;
    void PlaceBars();
    CBaseControl* FindScrollPartAt(TPoint2D point, FindFlags flags) const;

    ShownBars m_shownBars;
};
