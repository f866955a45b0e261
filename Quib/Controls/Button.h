#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/ControlImage.h"

/// A push button: raised, sunken while it is held, with its caption in the middle.
class CButton : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CButton);

    CButton();

    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseUp(CMouseEvent* event) override;

    TEventCode event_code = kNoEventCode;  ///< a command number, by which its owner tells buttons apart
};

/// A button with a picture, which lies where its own `align` says; one at the left or right pushes the text aside.
class CImageButton : public CButton {
    OBJ_WITH_PROPS_DECL(CImageButton);

    int InitInstance() override;
    int OnRecreateImages(CBaseEvent* event) override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    // After `InitInstance` both hold an image, with or without a picture.
    ImageSlot im_default;
    ImageSlot im_pressed;

private:
    void RecreateImages();
};
