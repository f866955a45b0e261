#include "cl/hud/elements/CHUDHelp.h"

#include <algorithm>

#include "cl/core/BitmapFont.h"
#include "cl/core/ClientGlobals.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/ElementDesc.h"

namespace {

/// Removes the first word and the blanks after it from the text, and returns them.
std::u16string_view TakeSegment(std::u16string_view& text) {
    const size_t length = std::min(text.find_first_not_of(u' ', text.find(u' ')), text.size());
    const std::u16string_view segment = text.substr(0, length);
    text.remove_prefix(length);
    return segment;
}

}  // namespace

struct CHUDHelp::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        table.Optional("max_messages", maxMessages);
        table.Optional("message_time", box.messageTime);
        table.Optional("fontname", fontName);
        table.Optional("width", box.size.x);
        table.Optional("height", box.size.y);
        table.Optional("fadetime", box.fadeTime);
        table.Optional("smoothing", box.alignRight);
        table.Optional("dependentup", box.fromTop);
    }

    Box box;
    uint32_t maxMessages = 0;
    XString fontName;
};

std::unique_ptr<ElementDesc> CHUDHelp::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDHelp::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_box = own.box;
    m_font = HUD()->FindFont(own.fontName);
    // The script's count is not trusted: a huge one would ask for more memory than there is, and no screen shows more
    // lines than it is high. Each message takes 4 KB.
    m_messages.resize(std::min(own.maxMessages, static_cast<uint32_t>(kVirtualScreenHeight)));
}

void CHUDHelp::AddMessage(std::u16string_view text) {
    if (m_messages.empty() || !m_font) return;

    // A message that is fading already does not move back, and so is overwritten.
    for (size_t i = m_messages.size() - 1; i > 0; --i) {
        if (m_messages[i - 1].remaining > 0.0f) m_messages[i] = m_messages[i - 1];
    }

    Message& newest = m_messages.front();
    newest.remaining = m_box.messageTime;
    WrapInto(newest.text, text);
    const TextExtent extent = m_font->GetTextExtent(1.0f, newest.text);
    newest.size = {static_cast<float>(extent.width), static_cast<float>(extent.height)};
}

void CHUDHelp::WrapInto(HudText& wrapped, std::u16string_view text) const {
    wrapped.Clear();
    int lineWidth = 0;
    while (!text.empty()) {
        const std::u16string_view segment = TakeSegment(text);
        int segmentWidth = 0;
        for (const char16_t& character : segment) {
            if (character == u'\n') {
                lineWidth = segmentWidth = 0;
            } else {
                segmentWidth += m_font->GetTextExtent(1.0f, {&character, 1}).width;
            }
        }

        lineWidth += segmentWidth;
        if (static_cast<float>(lineWidth) > m_box.size.x) {
            // A line break never takes the text's last place: the word gets it.
            if (wrapped.Length() + 1 < HudText::kMaxLength) wrapped.Append(u'\n');
            lineWidth = segmentWidth;
        }
        wrapped.Append(segment);
    }
}

void CHUDHelp::Draw() {
    if (!m_font || !IsVisible()) return;

    const auto top = static_cast<float>(GetY());
    float y = m_box.fromTop ? top : top + m_box.size.y;
    for (size_t i = 0; i < m_messages.size(); ++i) {
        Message& message = m_messages[m_box.fromTop ? m_messages.size() - 1 - i : i];
        message.remaining -= g_pTimer->GetFrameTime();
        if (message.remaining < -m_box.fadeTime) continue;

        y += m_box.fromTop ? message.size.y : -message.size.y;
        if (y > top) DrawMessage(message, y);
    }
}

void CHUDHelp::DrawMessage(const Message& message, float y) const {
    const float strength = message.remaining < 0.0f ? (message.remaining + m_box.fadeTime) / m_box.fadeTime : 1.0f;
    const double x = GetX() + (m_box.alignRight ? m_box.size.x - message.size.x : 0.0f);
    m_font->DrawText(Truncate(x), Truncate(y), ScaleColor(color, strength), 1.0f, 1.0f, message.text);
}
