// How a form puts its controls, its pointer and their texts on the screen.

#include "base/Text.h"
#include "cl/core/ScreenTextPrinter.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormToolkit.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace {

/// The start of `text` that is about `maxWidth` wide, found by halving. It may be wider by the last step.
std::u16string_view Shorten(const CBitmapFont& font, std::u16string_view text, int maxWidth) {
    text = text.substr(0, XStringW::kMaxLength);
    const int length = static_cast<int>(text.size());
    int count = length;
    for (int step = length / 2; step > 0; step /= 2) {
        const int width = font.GetTextExtent(1.0f, text.substr(0, count)).width;
        if (width == maxWidth) break;
        count = Clamp(width > maxWidth ? count - step : count + step, 0, length);
    }
    return text.substr(0, count);
}

/// Along one axis: the centre of the pointer's picture when its hot spot lies on `position`.
float PointerCentre(float position, int32_t size, int32_t hotSpot) {
    const int32_t halfSize = size / 2;
    return static_cast<float>(Truncate(static_cast<double>(position) + halfSize - hotSpot));
}

/// The picture of the debug outlines, loaded on the first outline and kept for the life of the module, even when the
/// renderer has none. It is a bare handle, never released: the renderer may be gone by the time statics are destroyed.
TextureHandle GetDebugFrame() {
    static const TextureHandle frame = gm->pRenderer->LoadTexture("textures/ui/frame");
    return frame;
}

/// Unlike a control's picture, the outlines and the pointer are drawn without a texture too.
void DrawPlainQuad(TextureHandle texture, XVec2 centre, XVec2 size, uint32_t color) {
    DrawOverlay({.texture = texture, .centre = centre, .size = size, .color = color});
}

void DrawDebugOutline(const CControl& control) {
    const TextureHandle frame = GetDebugFrame();
    const FormRect rect = control.GetRect();
    const XVec2 size = rect.Size();
    const XVec2 first = rect.Corner();
    const XVec2 last = first + size;
    const XVec2 middle = first + ToVector({rect.width / 2, rect.height / 2});
    for (const float x : {first.x, last.x}) DrawPlainQuad(frame, {x, middle.y}, {1.0f, size.y}, kColorWhite);
    for (const float y : {first.y, last.y}) DrawPlainQuad(frame, {middle.x, y}, {size.x, 1.0f}, kColorWhite);
}

void DrawDebugName(const CControl& control) {
    const FormRect rect = control.GetRect();
    g_pScreenText->SetColor(kColorWhite);
    g_pScreenText->PrintfProp(rect.x, Truncate(rect.Corner().y + rect.Size().y), "%s", control.name.c_str());
}

}  // namespace

void CForm::Draw() {
    for (CControl* control : m_Controls) {
        if (!control->visible.Get()) continue;
        control->SendEvent(ControlEventId::Draw);
        if (cl_debug_drawuirects->intValue == 0) continue;
        DrawDebugOutline(*control);
        if (cl_debug_drawuinames->intValue != 0) DrawDebugName(*control);
    }
}

void CForm::DrawPointer() const {
    const bool isToolkits = g_pFormToolkit && (cl_disable_vkr_ui_execution->intValue != 0 || IsPointerOverEditor());
    if (isToolkits || !pointer_visible.Get() || cl_use_hwd_cursor->intValue != 0) return;

    // The pointer moves in UI units and the quad is placed in form units, like the controls: drawn at its UI
    // position, it would stand beside the point that the controls are tested against on any screen that is not 4:3.
    const XVec2 position = g_pFormManager->GetPointer();
    const XVec2 centre{PointerCentre(position.x, pointer_w.Get(), pointer_hotspot_x.Get()),
                       PointerCentre(position.y, pointer_h.Get(), pointer_hotspot_y.Get())};
    DrawPlainQuad(pointer.Get(), UIToForm(centre), {pointer_w.GetFloat(), pointer_h.GetFloat()}, color_pointer.Get());
}

void CForm::DrawText(const FormText& style, std::u16string_view text) const {
    CNamedFont* font = GetFont(style.font);
    if (!font) {
        gm->DPrintf("Warning: cannot find font '%s'", style.font);
        return;
    }
    if (style.maxWidth > 0 && font->GetTextExtent(1.0f, text).width > style.maxWidth) {
        text = Shorten(*font, text, style.maxWidth);
    }

    const TextExtent extent = style.centred ? font->GetTextExtent(1.0f, text) : TextExtent();
    const XVec2 corner = ToVector(style.position) - ToVector({extent.width / 2, extent.height / 2});
    font->DrawText(Truncate(corner.x), Truncate(corner.y), style.color, 1.0f, style.lineSpacing, text);
}

CNamedFont* CForm::GetFont(std::string_view fontName) const {
    if (EqualsNoCase(fontName, "default")) return fonts.First();
    return fonts.FindIf([&](const CNamedFont& font) { return font.scriptName == fontName; });
}
