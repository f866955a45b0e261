#pragma once

#include <optional>

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/KeptEditText.h"
#include "Quib/Controls/TextEditModel.h"

/// The box for a line of text. It edits its `text` in place and scrolls so that the caret stays in view. Whoever wants
/// the result listens for `EV_VDE_EDITOR_TO_VALUE` (Enter) and `EV_VDE_VALUE_TO_EDITOR` (Escape, or the focus leaves).
class CEdit : public CBaseControl, public TextEditModel {
    OBJ_WITH_PROPS_DECL(CEdit);

    CEdit();

    /// 0 when the key is used up, `kNotHandled` when the parents should get it too.
    int ProcessKey(uint32_t key, TButtonMask modifiers);
    virtual void OnEnterKey();
    virtual void OnEscapeKey();
    /// In pixels from the start of its line.
    int GetCaretOffset() const;

    int OnKeyPress(CKeyboardEvent* event) override;
    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseDblClick(CMouseEvent* event) override;
    int OnLostFocus() override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

protected:
    void OnDestroy() override;

private:
    void MoveCaretToPoint(TPoint2D point);
    /// Scrolls to it first.
    void DrawCaret(TPoint2D viewSize, CRendererWrapper& renderer);

    std::optional<TPoint2D> m_pickPoint;  ///< a click in the laid-out text, which the next drawing resolves
    KeptEditText m_keptText;
};
