#pragma once

#include <optional>

#include "Quib/Controls/KeptEditText.h"
#include "Quib/Controls/ScrolledControl.h"
#include "Quib/Controls/TextEditModel.h"

/// The editor for a `text` of many lines, which are never wrapped. The view follows the caret until the user scrolls.
class CAdvEdit : public CScrolledControl, public TextEditModel {
    OBJ_WITH_PROPS_DECL(CAdvEdit);

    CAdvEdit();
    int InitInstance() override;

    /// 0 when the key is used up, `kNotHandled` when the parents should get it too.
    int ProcessKey(uint32_t key, TButtonMask modifiers);
    /// With a selection, it only deletes that.
    void InsertLineBreak();
    /// Moves the caret as near as it can to (column, line) + `delta`, but only in the direction of `delta`. During a
    /// run of vertical moves, the column in which they began counts in place of `column`.
    void MoveCaret(int column, int line, TButtonMask modifiers, TPoint2D delta);
    int GetLastCharIndex() const { return text.text.Length() - 1; }
    /// In pixels from the start of its line.
    int GetCaretOffset() const;

    void Update() override;
    int OnKeyPress(CKeyboardEvent* event) override;
    /// Keeps the view where it is until the click places the caret.
    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseClick(CMouseEvent* event) override;
    int OnTopLeftChanged() override;
    int OnSetFocus() override;
    int OnLostFocus() override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

protected:
    void OnDestroy() override;

private:
    CBaseControl* CreateMarker();
    int MoveCaretByLines(int lines, TButtonMask modifiers);
    int FindForward(TPoint2D target) const;
    int FindBackward(TPoint2D target) const;
    void MoveCaretToPoint(TPoint2D point);
    /// Scrolls to it first.
    void DrawCaret(TPoint2D viewSize, CRendererWrapper& renderer);
    TRect2D WithoutScrollBars(TRect2D clip) const;

    /// An invisible child at the far corner of the text, which gives the scroll bars their range.
    WeakRef<CBaseControl> m_endMarker;
    std::optional<TPoint2D> m_pickPoint;  ///< a click in the laid-out text, which the next drawing resolves
    std::optional<int> m_rememberedColumn;
    bool m_followsCaret = true;  ///< the caret is drawn only then
    // As the last drawing found them.
    TPoint2D m_textExtent;
    int m_pageLines = 0;
    KeptEditText m_keptText;
};
