#pragma once

#include <string_view>

#include "base/FixedString.h"
#include "base/XVec2.h"
#include "cl/ui/base/InputMasks.h"
#include "engine/Texture.h"

/// The game's modal notice: a panel in the middle of the screen with a title, a wrapped text and "OK". Sizes are in
/// form units.
class CUIMessageBox {
public:
    CUIMessageBox(std::u16string_view title, std::u16string_view text);

    void SetButtons(InputMask previous, InputMask current) { m_Input = {previous, current}; }
    /// False once the player has dismissed the box. The pointer is in UI units.
    bool Update(XVec2 pointer);
    void Draw();

private:
    XStringW m_Title;
    XStringW m_Text;
    XVec2 m_Size;
    float m_fTitleHeight = 0.0f;
    float m_fTextHeight = 0.0f;
    Texture m_hPanel{"textures/ui/whiteone"};

    InputMasks m_Input;
    // Where "OK" was last drawn.
    XVec2 m_OkCorner;
    XVec2 m_OkSize;
    bool m_bOkHovered = false;
};
