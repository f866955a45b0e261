/*
 * Announces tutorial pages on the HUD and lets the player leaf through them in a form. The pages
 * are names in the text of cl_tutorial_list, separated by spaces, and their order there is the
 * browsing order. Names are found by plain search, so none may occur inside an earlier one.
 * m_LastTutorial, the latest page announced, is where browsing opens and ends; m_CurrentTutorial
 * is the page on show.
 */
#include "cl/game/events/Tutorial.h"

#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/credits/Credits.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"

namespace {

constexpr size_t kNotFound = std::string_view::npos;

std::string_view GetPages() {
    return cl_tutorial_list->text;
}

// The position may be the gap before a page, but must not lie beyond the list's end, where substr
// throws.
XString GetPageAt(size_t position) {
    return TrimString(GetPages().substr(position));
}

void SetVisible(const CForm& form, const char* button, bool visible) {
    const CControl* control = form.FindControl(Lookup::Reported, button);
    CProperty* property = control ? control->properties.FindProperty("visible") : nullptr;
    if (property) property->SetInt(visible);
}

}  // namespace

void Tutorial::Announce(const XString& page) {
    if (cl_usetutorial->intValue == 0) return;
    HudState& state = m_Game.m_Hud;
    // An empty page takes the hint away but keeps m_LastTutorial, so the form can still open on
    // it.
    if (page.IsEmpty()) {
        HUD()->SetElementText(state.m_Controls.tutorialDesc, {});
        state.m_fTutorialShown = 0.0f;
        return;
    }
    m_LastTutorial = page;
    HUD()->SetElementText(state.m_Controls.tutorialDesc,
                          m_Game.ExpandBindMarkup(m_Game.GetLocText(va("TUTORIAL_%s_short_desc", page))));
    state.m_fTutorialShown = gm->pTimer->GetTime();
}

void Tutorial::ShowTutorial() {
    // The same call closes the form if it is already open.
    if (g_pFormManager->IsCurrentForm(FormName::Tutorial)) return g_pFormManager->ActivateForm(nullptr);
    if (m_Game.IsFormActive() || m_Game.m_CurState.IsInCutScene()) return;
    if (g_pCLFX->GetCredits().GetMode() != CreditsMode::None) return;

    ShowTutorialEntry(m_LastTutorial.IsEmpty() ? GetPageAt(0) : m_LastTutorial);
    HUD()->SetElementText(m_Game.m_Hud.m_Controls.tutorialDesc, {});
}

void Tutorial::NextTutorial() {
    const size_t limit = GetPages().find(GetLimit());
    if (limit == kNotFound) return;
    const size_t current = GetPages().find(m_CurrentTutorial);
    if (current == kNotFound) return ShowTutorialEntry(GetPageAt(0));

    const size_t gap = GetPages().find(' ', current);
    // With "move jump crouch" and the limit "jump" at 5, "move" has its gap at 4 and may advance;
    // "jump" has its gap at 9 and stays. A missing gap is npos, which is never below the limit.
    if (gap < limit) ShowTutorialEntry(GetPageAt(gap));
}

void Tutorial::PrevTutorial() {
    const size_t current = GetPages().find(m_CurrentTutorial);
    const std::string_view before = GetPages().substr(0, current == kNotFound ? 0 : current);
    // Skips the gap before the current page, then finds the one before that. In "move jump
    // crouch", from "crouch" at 10 it finds 4, the gap before "jump". Without such a gap the first
    // page is shown.
    const size_t gap = before.find_last_of(' ', before.find_last_not_of(' '));
    ShowTutorialEntry(GetPageAt(gap == kNotFound ? 0 : gap));
}

void Tutorial::ShowTutorialEntry(const XString& page) {
    if (page.IsEmpty()) return;
    g_pFormManager->ActivateForm(FormName::Tutorial);
    if (const CForm* form = g_pFormManager->FindForm(FormName::Tutorial)) {
        if (CProperty* notes = form->FindControlProperty("notes", "text")) {
            notes->SetText(m_Game.ExpandBindMarkup(m_Game.GetLocText(va("TUTORIAL_%s_desc", page))));
        }
        SetVisible(*form, "prev", page != GetPageAt(0));
        SetVisible(*form, "next", page != GetLimit());
    }
    m_CurrentTutorial = page;
}

// The view points into a member or a console variable, so it must not be kept once either changes.
std::string_view Tutorial::GetLimit() const {
    return m_LastTutorial.IsEmpty() ? cl_tutorial_default_active->text : m_LastTutorial.View();
}
