/*
 * Draws a bar out of up to six textured pieces: a background of two caps and a middle, and over it
 * a filling whose length is the value's share of the maximum. Load copies the script's numbers and
 * loads the textures. SetProgress, SetValue and a saved game change the numbers afterwards, and
 * Draw works the pieces out from them anew whenever it runs. Both strips share one pair of cap
 * widths.
 */
#include "cl/hud/elements/CHUDProgressBar.h"

#include "cl/hud/ElementDesc.h"
#include "engine/CMedia.h"
#include "engine/Draw.h"

namespace {

/// The textures of a strip, as a script names them.
struct StripNames {
    XString left;
    XString middle;
    XString right;
};

/// Saved games hold the bar's numbers as unsigned ones.
void ArchiveAsUnsigned(CMedia& archive, int32_t& number) {
    // The bits stay the same both ways: -1 goes out as 4294967295 and comes back as -1. The copy
    // back matters when the archive is reading.
    auto bits = static_cast<uint32_t>(number);
    archive.ArchiveUInt(bits);
    number = static_cast<int32_t>(bits);
}

}  // namespace

struct CHUDProgressBar::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        AddSizeKeywords(table, bar.size);
        table.Optional("bkshader_left", background.left);
        table.Optional("bkshader_right", background.right);
        table.Optional("bkshader", background.middle);
        table.Optional("prshader", filling.middle);
        table.Optional("prshader_left", filling.left);
        table.Optional("prshader_right", filling.right);
        table.Optional("left_size", bar.leftSize);
        table.Optional("right_size", bar.rightSize);
        // The background is tinted with the element's own colour, while the filling has a separate
        // one in the bar.
        table.Optional("bkcolor", color);
        table.Optional("prcolor", bar.filledColor);
        table.Optional("value", bar.value);
        table.Optional("maxvalue", bar.maximum);
    }

    static Strip LoadStrip(const StripNames& names) {
        return {LoadOptionalTexture(names.left), LoadOptionalTexture(names.middle), LoadOptionalTexture(names.right)};
    }

    Bar bar;
    StripNames background;
    StripNames filling;
};

std::unique_ptr<ElementDesc> CHUDProgressBar::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDProgressBar::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_bar = own.bar;
    m_background = Desc::LoadStrip(own.background);
    m_filling = Desc::LoadStrip(own.filling);
    // Both strips use this width: without a left cap in the filling, DrawPiece skips the
    // background's too, and both middles start at the bar's edge.
    if (!m_filling.left.IsLoaded()) m_bar.leftSize = 0.0f;
    if (!m_filling.right.IsLoaded()) m_bar.rightSize = 0.0f;
}

void CHUDProgressBar::Serialize(CMedia& archive) {
    // The order of these calls is the layout of the saved data, so changing it would misread older
    // saves.
    ArchiveAsUnsigned(archive, m_bar.value);
    ArchiveAsUnsigned(archive, m_bar.maximum);
    archive.ArchiveUInt(m_bar.filledColor);
}

void CHUDProgressBar::SetProgress(int32_t value, int32_t maximum) {
    m_bar.value = value;
    if (maximum > 0) m_bar.maximum = maximum;
}

HudValue CHUDProgressBar::GetValue(ValueCode code) const {
    return code == ValueCode::ProgressBarWidth ? m_bar.size.x : CHUDElement::GetValue(code);
}

bool CHUDProgressBar::SetValue(ValueCode code, const HudValue& value) {
    if (code != ValueCode::ProgressBarWidth) return CHUDElement::SetValue(code, value);
    m_bar.size.x = std::get<float>(value);
    return true;
}

void CHUDProgressBar::Draw() {
    if (!IsVisible()) return;
    if (m_background.middle.IsLoaded()) DrawBackground();
    // DrawFilling divides by the maximum. SetProgress refuses 0, but a script or a saved game can
    // still bring it.
    if (m_filling.middle.IsLoaded() && m_bar.maximum > 0) DrawFilling();
}

// The middle lies between the caps rather than on the bar's centre, so that caps of different widths leave no gap.
void CHUDProgressBar::DrawBackground() const {
    const float rightStart = m_bar.size.x - m_bar.rightSize;
    DrawPiece(m_background.left, 0.0f, m_bar.leftSize, color);
    DrawPiece(m_background.right, rightStart, m_bar.rightSize, color);
    DrawPiece(m_background.middle, m_bar.leftSize, rightStart - m_bar.leftSize, color);
}

void CHUDProgressBar::DrawFilling() const {
    const float width = m_bar.size.x;
    // A value above the maximum would stretch the right cap past the bar's end, and one below 0 would draw the left
    // cap mirrored: the filling stays inside the bar.
    const float filled =
        Clamp(width * static_cast<float>(m_bar.value) / static_cast<float>(m_bar.maximum), 0.0f, width);
    // Shows the part of a cap that the filling has reached. With a cap of 20 starting at 180 and a
    // filling of 190, 10 units are drawn with the first half of the texture. A cap of size 0 gives
    // a shown part of 0, so the division by size is never reached.
    const auto drawCap = [&](TextureHandle texture, float start, float size) {
        const float shown = Min(filled - start, size);
        if (shown > 0.0f) DrawPiece(texture, start, shown, m_bar.filledColor, shown / size);
    };

    // With a width of 200, caps of 10 and 20 and a value of 51 out of 255, the filling is 40 long:
    // the whole left cap, 30 of the middle, and nothing of the right cap, which starts at 180.
    const float rightStart = width - m_bar.rightSize;
    drawCap(m_filling.left, 0.0f, m_bar.leftSize);
    if (filled < m_bar.leftSize) return;
    DrawPiece(m_filling.middle, m_bar.leftSize, Min(filled, rightStart) - m_bar.leftSize, m_bar.filledColor);
    drawCap(m_filling.right, rightStart, m_bar.rightSize);
}

void CHUDProgressBar::DrawPiece(TextureHandle texture, float start, float width, uint32_t tint, float shown) const {
    if (width <= 0.0f) return;
    const XVec2 size = {width, m_bar.size.y};
    // The overlay wants a centre, but the bar's position is its top left corner, hence the half
    // size added on both axes.
    const XVec2 centre = GetPosition() + XVec2{start, 0.0f} + size / 2;
    DrawOverlay({.texture = texture, .centre = centre, .size = size, .color = tint, .window = {.right = shown}});
}
