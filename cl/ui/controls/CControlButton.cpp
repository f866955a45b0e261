/*
 * Draws the picture over the control's rectangle first and the localised caption second, so that
 * the caption lies on top.
 */
#include "cl/ui/controls/CControlButton.h"

#include "cl/ui/base/CForm.h"

void CControlButton::Draw() {
    DrawFormQuad(image.Get(), GetRect(), color_image.Get());
    form->DrawText(
        {.font = font.GetAnsi(), .position = GetTextAnchor(), .color = color_text.Get(), .centred = centered.Get()},
        LocaliseCaption(text.GetText()));
}
