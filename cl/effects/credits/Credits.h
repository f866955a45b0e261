#pragma once

#include <cstdint>

#include "cl/effects/credits/TitleLine.h"
#include "cl/effects/kit/Assets.h"

class TintQueue;

enum class CreditsMode : int32_t { None = 0, Opening = 1, Final = 2 };

/// The opening credits, the final credits and the cut-scene messages, which run beside either. Every frame works out
/// its layout from the client's timer.
class Credits {
public:
    static constexpr int32_t kOpening = 0;
    static constexpr int32_t kFinal = -1;

    Credits(const FxTexture& black, TintQueue& tints) : m_hBlackTexture(black), m_TintQueue(tints) {}

    void LoadFonts();
    void LoadTextures() { PrecacheAssets(m_hCreditsUpTexture, m_hCreditsDownTexture); }
    void LoadBook() { m_Book.Load("scripts/fxmsgs.book"); }

    /// Takes kOpening, kFinal, or the number of a message, counted from 1.
    void StartCredits(int32_t which);
    /// The end of the final credits also ends the game, unless they were started from the main menu.
    void StopCredits();
    void DrawCredits();
    void DrawCutsceneBars() const;

    CreditsMode GetMode() const { return m_nCreditsMode; }
    bool AreFinalCreditsRunning() const { return m_nCreditsMode == CreditsMode::Final; }

    float m_fCreditsEndTime = 0.0f;  ///< When the final credits last ended; the HUD comes back a moment later.

private:
    void StartMusic();
    void EndFinalCredits();

    void DrawCutsceneMessage();
    void DrawOpeningCredits(float elapsed);
    void DrawFinalCredits(float elapsed);
    void DrawFinalLine(const FxFinalCreditLine& line, float y);

    const FxTexture& m_hBlackTexture;
    TintQueue& m_TintQueue;
    FxTexture m_hCreditsUpTexture{"textures/system/credits_up"};
    FxTexture m_hCreditsDownTexture{"textures/system/credits_down"};
    TitleFonts m_CreditsFonts;
    TitleFonts m_MessageFonts;
    FxMessageBook m_Book;

    CreditsMode m_nCreditsMode = CreditsMode::None;
    float m_fCreditsStart = 0.0f;
    int32_t m_nMessageNumber = 0;  ///< 0 for none.
    float m_fMessageStart = 0.0f;
    XString m_SavedStream;  ///< The music that the final credits have replaced.
};
