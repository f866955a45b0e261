#pragma once

#include <vector>

#include "cl/hud/CHUDElement.h"

class CBitmapFont;

/// A short list of messages in a box whose top left corner is its position. Each stays for a while and then fades.
class CHUDHelp final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::Help;

    CHUDHelp() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Draw() override;
    XVec2 GetSize() const override { return m_box.size; }

    void AddMessage(std::u16string_view text);

private:
    struct Desc;
    struct Box {
        XVec2 size = {100.0f, 100.0f};
        float messageTime = 5.0f;
        float fadeTime = 0.5f;
        bool alignRight = false;
        bool fromTop = false;  ///< The list grows down from the top, oldest first; else up from the bottom.
    };
    struct Message {
        HudText text;
        float remaining = -1.0f;  ///< Seconds until it starts to fade.
        XVec2 size{};
    };

    void WrapInto(HudText& wrapped, std::u16string_view text) const;
    void DrawMessage(const Message& message, float y) const;

    Box m_box;
    CBitmapFont* m_font = nullptr;
    std::vector<Message> m_messages;  ///< The newest first.
};
