/*
 * Draws cutscene messages, the opening credits and the scrolling final credits. StartCredits
 * records what to show and when it began, and DrawCredits derives each frame from the time elapsed
 * since then, so no position is carried from frame to frame. A message has its own number and
 * start time and can run beside either kind of credits. The final credits also take over the
 * sound, so they have to end through StopCredits, which gives it back. Fonts, textures and the
 * book must be loaded before anything is drawn.
 */
#include "cl/effects/credits/Credits.h"

#include "cl/core/ClientGlobals.h"
#include "cl/core/Volumes.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/screen/TintQueue.h"
#include "engine/CSysTimer.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineInput.h"

namespace {

// Times are in seconds.
constexpr float kOpeningDelay = 17.0f;
constexpr float kOpeningX = 300.0f;

constexpr float kMessageTime = 14.0f;
constexpr float kMessageX = 10.0f;
constexpr TitleCue kMessageCues[] = {{340.0f, 3.0f, 8.0f}, {355.0f, 3.5f, 7.5f}, {370.0f, 4.0f, 7.0f}};

constexpr float kScrollStartY = 500.0f;
constexpr float kScrollEndY = -100.0f;
// At this speed the first line goes from 500 to -20, where it is no longer drawn, in 26 seconds.
constexpr float kScrollSpeed = 20.0f;
constexpr float kTopmostLineY = -20.0f;
constexpr float kLineSpacing = 16.0f;
constexpr uint32_t kLineColor = 0x80ffffff;
/// The key that started the credits from a menu may still be down.
constexpr float kEscapeDelay = 0.5f;

// The inset is the distance of each bar's centre from its screen edge: 35 with a height of 90
// leaves 80 units of the bar visible.
void DrawBars(TextureHandle top, TextureHandle bottom, float inset, uint32_t color) {
    constexpr XVec2 kSize{650.0f, 90.0f};
    const float x = kVirtualScreenCentre.x;
    DrawQuad({.texture = top, .centre = {x, inset}, .size = kSize, .color = color});
    DrawQuad({.texture = bottom, .centre = {x, kVirtualScreenHeight - inset}, .size = kSize, .color = color});
}

float SpaceAbove(CreditLineType type) {
    if (type == CreditLineType::Heading) return 45.0f;
    return type == CreditLineType::Subheading ? 6.0f : 0.0f;
}

/// From the middle of the screen to the left edge of a line.
float LineOffset(CreditLineType type, float width) {
    if (type == CreditLineType::Aligned) return cl_credits_align_offset->floatValue;
    if (type == CreditLineType::Indented) return cl_credits_align_offset2->floatValue;
    return -width / 2.0f;
}

}  // namespace

void Credits::LoadFonts() {
    m_CreditsFonts.Load("font/credits");
    m_MessageFonts.Load("font/dsmonst");
}

void Credits::StartCredits(int32_t which) {
    // Any other number is a cutscene message and leaves running credits as they are.
    if (which != kOpening && which != kFinal) {
        m_nMessageNumber = which;
        m_fMessageStart = gm->pTimer->GetTime();
        return;
    }

    // Final credits that are started twice are not to come back to their own music.
    if (which == kFinal && !AreFinalCreditsRunning()) m_SavedStream.Assign(gm->pSound->GetStreamName());
    m_nCreditsMode = which == kFinal ? CreditsMode::Final : CreditsMode::Opening;
    m_fCreditsStart = gm->pTimer->GetTime();
    if (which == kOpening) return;

    StartMusic();
    // Stays 0 while the final credits run; EndFinalCredits puts the time of their end here.
    m_fCreditsEndTime = 0.0f;
}

void Credits::StartMusic() {
    gm->pSound->SetVolumes(0.0f, 0.0f);
    gm->pSound->SetExclusiveMode(true);
    gm->pSound->PlayStream("credits.ogg", true);
    gm->pSound->PauseStream(false);
}

void Credits::StopCredits() {
    // Has to come before the mode is reset, or the final credits would no longer count as running
    // and the sound would not be given back.
    if (AreFinalCreditsRunning()) EndFinalCredits();
    m_nCreditsMode = CreditsMode::None;
    m_nMessageNumber = 0;
}

void Credits::EndFinalCredits() {
    ApplyVolumes();
    if (!g_pEffectWorld->IsMainMenuRequested()) gm->pCommands->ExecuteText("shutdown");
    gm->pSound->SetExclusiveMode(false);
    if (g_pEffectWorld->IsGameActive()) g_pEffectWorld->RestartRoomSound();
    // Started after the room's own music, so the stream that the credits interrupted comes last.
    // An empty name means there was none to return to.
    if (!m_SavedStream.IsEmpty()) gm->pSound->PlayStream(m_SavedStream.c_str(), true);
    m_fCreditsEndTime = gm->pTimer->GetTime();
}

void Credits::DrawCutsceneBars() const {
    DrawBars(m_hBlackTexture, m_hBlackTexture, 35.0f, 0);
}

void Credits::DrawCredits() {
    if (m_nMessageNumber != 0) DrawCutsceneMessage();

    const float elapsed = gm->pTimer->GetTime() - m_fCreditsStart;
    if (m_nCreditsMode == CreditsMode::Opening) DrawOpeningCredits(elapsed);
    // Comes last because it may call StopCredits, which resets the mode.
    if (m_nCreditsMode == CreditsMode::Final) DrawFinalCredits(elapsed);
}

void Credits::DrawCutsceneMessage() {
    const auto& messages = m_Book.m_CutsceneMessages;
    const float elapsed = gm->pTimer->GetTime() - m_fMessageStart;
    // The check for an empty book also keeps the modulo below from dividing by zero.
    if (elapsed > kMessageTime || m_nMessageNumber < 0 || messages.empty()) {
        m_nMessageNumber = 0;
        return;
    }

    // Message numbers start at 1 and wrap around: with 5 messages, number 7 shows the one at index
    // 1.
    const auto& texts = messages[static_cast<size_t>(m_nMessageNumber - 1) % messages.size()].m_szLines;
    for (size_t index = 0; index < texts.size(); ++index) {
        // One index serves both arrays, so a message must not have more lines than there are cues.
        const auto line = TitleLine::At(elapsed, kMessageCues[index], texts[index], m_MessageFonts);
        if (line) line->DrawPlain(kMessageX);
    }
}

void Credits::DrawOpeningCredits(float elapsed) {
    for (const FxOpeningCredit& credit : m_Book.m_OpeningCredits) {
        // Cue times count from the end of the opening delay: 20 seconds after the start, a credit
        // sees 3. Nothing here ends the opening mode, even after the last credit.
        auto line = TitleLine::At(elapsed - kOpeningDelay, credit, credit.m_szText, m_CreditsFonts);
        if (!line) continue;
        if (credit.m_bScrambled) {
            line->DrawScrambled(m_hBlackTexture);
        } else {
            line->DrawPlain(kOpeningX);
        }
    }
}

void Credits::DrawFinalCredits(float elapsed) {
    // The screen starts black and clears within a second.
    m_TintQueue.Add(WithAlpha(kColorBlack, 1.0f - elapsed));

    const auto& lines = m_Book.m_FinalCredits;
    // Where the first line stands now; the loop adds up the heights from there, including those of
    // lines that are not drawn.
    float y = kScrollStartY - kScrollSpeed * elapsed;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (y > kTopmostLineY && y < kVirtualScreenHeight) DrawFinalLine(lines[index], y);
        // The extra space belongs to the next line, so a heading starts 61 units below the line
        // before it. The modulo only keeps the last line from reading past the end.
        y += kLineSpacing + SpaceAbove(lines[(index + 1) % lines.size()].m_nType);
    }

    // By now y lies below the last line, so the credits end once the whole list has scrolled out.
    // An empty list ends after 30 seconds.
    if (y < kScrollEndY || (gm->pInput->IsKeyDown(Key::Escape) && elapsed > kEscapeDelay)) StopCredits();
    // Drawn after the lines, so that the text passes beneath the bars.
    DrawBars(m_hCreditsUpTexture, m_hCreditsDownTexture, 43.0f, PackGrey(255, ColorByte(elapsed)));
}

void Credits::DrawFinalLine(const FxFinalCreditLine& line, float y) {
    const bool isHeading = line.m_nType == CreditLineType::Heading || line.m_nType == CreditLineType::Subheading;
    const XVec2 scale = isHeading ? XVec2{m_Book.m_fHeadingSizeX, m_Book.m_fHeadingSizeY}
                                  : XVec2{m_Book.m_fLineSizeX, m_Book.m_fLineSizeY};
    CBitmapFont& font = m_CreditsFonts.front;
    // The extent is measured at scale 1 and then scaled: 300 at a scale of 0.5 gives 150, and a
    // centred line starts 75 left of the middle.
    const float width = static_cast<float>(font.GetTextExtent(1.0f, line.m_szText).width) * scale.x;
    font.DrawTextF({kVirtualScreenCentre.x + LineOffset(line.m_nType, width), y}, kLineColor, scale, line.m_szText);
}
