#pragma once

#include "Quib/Dialogs/BaseDialog.h"

/// A modal box with a text and one button. It measures its text as it draws it, and takes its size at the next update.
class CMessageBox : public CBaseDialog {
    OBJ_WITH_PROPS_DECL(CMessageBox);

    /// Shows a box over `owner`, or else the desktop, and returns at once, always with -1.
    static int ShowMessage(CBaseControl* owner, const char* message, const char* title);

    CMessageBox();
    int InitInstance() override;

    int OnKeyPress(CKeyboardEvent* event) override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    void Update() override;

private:
    const CBaseControl* GetScreen() const;
    int GetHeaderHeight() const { return Draws(ControlDraw::header) ? header_height : 0; }
    bool IsAnswerButton(const CButton& button) const;
    void SizeToText();
    void PlaceButtons();

    bool sized = false;
    TPoint2D text_extent;  ///< the widest line, and from the first line's top to the last one's plus the header
};
