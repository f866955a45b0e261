/*
 * Shows the player's objectives, either through elements of the HUD or as a list drawn directly;
 * cl_use_hud_objectives chooses. Both ways depend on the window that ShowObjectives opens: opaque
 * until m_nStart, then fading. UpdateObjectivesDisplay opens it again and again while there is a
 * reason to show it. The console command prints the same list without regard to the window.
 */
#include "cl/game/hud/ObjectivesDisplay.h"

#include <utility>

#include "base/Color.h"
#include "base/Text.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "cl/ui/CFormManager.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"

namespace {

constexpr uint32_t kReleaseFadeMs = 1000;

// The list that is drawn directly.
constexpr XVec2 kHeaderPosition = {50.0f, 200.0f};
constexpr float kLinePitch = 40.0f;
constexpr float kHeaderScale = 0.8f;
constexpr float kLineScale = 0.6f;
constexpr uint32_t kHeaderColor = 0xc0c0c0;
constexpr uint32_t kAccomplishedColor = 0x004000;
constexpr uint32_t kPendingColor = 0x00c0c0;

/// The keys of the book that the game lists as its objectives.
CVarsContainer ParseObjectiveList() {
    return CVarsContainer(game_objectives->text);
}

bool IsAccomplished(int objective) {
    // Bit n belongs to the objective at index n of the list: a value of 5 marks the first and the
    // third.
    return (game_objectives_acmpl->intValue >> objective & 1) != 0;
}

const char16_t* GetHeader() {
    return gm->LOC_GetBook()->GetText("objective_header");
}

}  // namespace

void ObjectivesDisplay::ShowObjectives(uint32_t stayMs, uint32_t fadeMs) {
    if (m_Game.m_Hud.m_CurrentTask.IsEmpty()) return;
    // Called at 10000 with 3000 and 1000, it stays opaque until 13000 and ends at 14000.
    m_nStart = g_pTimer->GetTotalMs() + stayMs;
    m_nEnd = m_nStart + fadeMs;
}

void ObjectivesDisplay::UpdateObjectivesDisplay() {
    if (!m_Game.m_bActive || m_Game.IsFormActive() || g_gamemode->intValue != 0) return;
    const PlayerState& player = m_Game.m_CurState;
    const bool asked = m_Game.m_Input.ButtonBits.Has(InputButton::PlayerList);
    // As long as the reason lasts, each call moves the start to the present, so the fade only gets
    // going once the button is released.
    if (asked || player.IsDead() || player.m_nGameState == ViewMode::Intermission) ShowObjectives(0, kReleaseFadeMs);
}

void ObjectivesDisplay::UpdateElements() {
    const uint32_t now = g_pTimer->GetTotalMs();
    // Needs a call at every update, even with nothing to show, or the next step would count the
    // gap as well.
    const uint32_t passed = now - std::exchange(m_nLastUpdate, now);
    const bool inTutorial = g_pFormManager && g_pFormManager->IsCurrentForm(FormName::Tutorial);
    // Moving both ends along by the time passed halts the window while the tutorial form is open.
    if (inTutorial) {
        m_nStart += passed;
        m_nEnd += passed;
    }

    // At least 1, because the opacity is divided by it.
    const int64_t fadeTime = Max(cl_hud_objective_fade_time->intValue, 1);
    // Signed, so that a start still ahead gives 0 and full opacity, not a huge number. With a fade
    // time of 1000, 250 milliseconds past the start give 255 * 750 / 1000 = 191.
    const int64_t faded = Max<int64_t>(int64_t{now} - m_nStart, 0);
    // The window that was never opened starts at 0, which is also the time of the first frames: without a task,
    // there is nothing to show in it.
    const bool hasTask = !m_Game.m_Hud.m_CurrentTask.IsEmpty();
    // The end here comes from the console variable; m_nEnd matters to the drawn list only.
    const bool shown = !inTutorial && cl_use_hud_objectives->intValue != 0 && hasTask && faded <= fadeTime;

    CHUD& hud = *HUD();
    const HudControls& controls = m_Game.m_Hud.m_Controls;
    for (const int element : {controls.objectiveHeader, controls.taskPad, controls.objectiveText}) {
        hud.SetElementVisible(element, shown);
        const std::optional<uint32_t> color = hud.GetElementColor(element);
        if (!shown || !color) continue;
        hud.SetElementColor(element, WithAlphaByte(*color, static_cast<int>(255 * (fadeTime - faded) / fadeTime)));
    }
    if (!shown) return;
    hud.SetElementText(controls.objectiveHeader, GetHeader());
    hud.SetElementText(controls.objectiveText, m_Game.GetLocText(m_Game.m_Hud.m_CurrentTask.c_str()));
}

void ObjectivesDisplay::DrawObjectives() const {
    const uint32_t now = g_pTimer->GetTotalMs();
    if (cl_use_hud_objectives->intValue != 0 || m_nEnd < now) return;
    const CVarsContainer objectives = ParseObjectiveList();
    if (objectives.GetCount() == 0) return;

    // The division is reached only when `now` lies after the start and not after the end, so the
    // two differ.
    const float opacity =
        now <= m_nStart ? 1.0f : static_cast<float>(m_nEnd - now) / static_cast<float>(m_nEnd - m_nStart);
    XVec2 position = kHeaderPosition;
    // Moves the position on after each line: the header is at 200, the first objective at 240.
    const auto drawLine = [&](const char16_t* text, uint32_t color, float scale) {
        g_pFontSlots->DrawFontText(
            {.position = position, .color = WithAlpha(color, opacity), .scale = scale, .shadow = true}, text);
        position.y += kLinePitch;
    };

    drawLine(GetHeader(), kHeaderColor, kHeaderScale);
    for (int i = 0; i < objectives.GetCount(); ++i) {
        drawLine(gm->LOC_GetBook()->GetText(objectives[i].GetString()),
                 IsAccomplished(i) ? kAccomplishedColor : kPendingColor, kLineScale);
    }
}

void Cmd_Objectives() {
    gm->DPrintf("Current objectives:");
    const CVarsContainer objectives = ParseObjectiveList();
    if (objectives.GetCount() == 0) gm->DPrintf("None");
    // The index has to follow the order of the list, since it also picks the accomplished bit.
    for (int i = 0; i < objectives.GetCount(); ++i) {
        gm->DPrintf("%s (%s)", WideToAnsi(gm->LOC_GetBook()->GetText(objectives[i].GetString())),
                    IsAccomplished(i) ? "accomplished" : "pending");
    }
}
