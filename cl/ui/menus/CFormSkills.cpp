#include "cl/ui/menus/CFormSkills.h"

#include <array>

#include "base/Format.h"
#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineSound.h"

namespace {

constexpr std::array kSkills = {"health", "energy", "shield", "emotion_time", "accuracy"};
constexpr const char* kPoints = "bonus_points";
constexpr const char* kBackground = "background";

/// The form closes when more updates of the player than these have come since it was applied.
constexpr uint32_t kUpdatesToWait = 5;

struct Share {
    int64_t room = 0;
    int64_t given = 0;
    bool isFull = false;
};

using Shares = std::array<Share, kSkills.size()>;

/// Gives all skills the same, and again the same of what those that are full could not take. Returns the rest.
int64_t ShareEvenly(Shares& shares, int64_t points) {
    int64_t open = std::ssize(shares);
    for (int64_t openBefore = 0; open > 0 && open != openBefore;) {
        openBefore = open;
        const int64_t each = points / open;
        for (Share& share : shares) {
            if (share.isFull) continue;
            share.isFull = share.room < each;
            if (share.isFull) --open;

            const int64_t taken = Min(share.room, each);
            share.given += taken;
            share.room -= taken;
            points -= taken;
        }
    }
    return points;
}

}  // namespace

void CFormSkills::Activate() {
    CForm::Activate();
    // A close armed before a script's close_form would otherwise shut the form again as soon as it reopens.
    m_bClosing = false;
    Named(kBackground, Lookup::Quiet).SetText("image", background_shader.Get());
    gm->pSound->StopAll();
    gm->pSound->PauseAll(true);
}

void CFormSkills::Deactivate() {
    gm->pSound->PauseAll(false);
    if (sv_levelresult->intValue == kLevelCompleted) gm->pCvars->SetInt("sv_levelresult", kLevelLeftForNext);
    CForm::Deactivate();
    Named(kBackground, Lookup::Quiet).SetText("image", u"");
}

void CFormSkills::ApplyFormData() {
    CForm::ApplyFormData();

    const int32_t player = g_pFormGame->GetPlayerEntityNumber();
    for (const char* skill : kSkills) {
        const MenuControl bar = FindBar(skill);
        const float most = bar.GetFloat("max_value");
        // A missing bar reads as a highest value of 0. Neither it nor a bar whose highest value is 0 has a relative
        // value, and nothing is sent for them.
        if (most == 0.0f) continue;
        // In this order, as the game expects it: 9 of 80 is sent as 0.113, where cur / most would give 0.112.
        const float relative = (1.0f / most) * bar.GetFloat("cur_value");
        gm->pCommands->ExecuteText(va("set_rpg_value %d %s %.3f", player, skill, relative));
    }
    if (const MenuControl points = Named(kPoints)) {
        gm->pCommands->ExecuteText(va("set_rpg_value %d ##points %d", player, points.GetInt("text")));
    }

    m_bClosing = true;
    m_nAppliedStamp = g_pFormGame->GetPlayerStateStamp().value_or(m_nAppliedStamp);
}

bool CFormSkills::Update() {
    if (m_bClosing) {
        const std::optional<int32_t> stamp = g_pFormGame->GetPlayerStateStamp();
        if (!stamp || static_cast<uint32_t>(*stamp) - static_cast<uint32_t>(m_nAppliedStamp) > kUpdatesToWait) {
            g_pFormManager->ActivateForm(nullptr);
            m_bClosing = false;
        }
    }
    return CForm::Update();
}

bool CFormSkills::RunOwnCommand(EEventCommand id) {
    if (id != EEventCommand::AutobalanceClicked) return false;
    AutoBalance();
    return true;
}

MenuControl CFormSkills::FindBar(const char* skill) const {
    return Named(va("%s_progress", skill), Lookup::Quiet);
}

void CFormSkills::AutoBalance() const {
    const MenuControl points = Named(kPoints);
    if (!points) return;

    Shares shares;
    for (size_t skill = 0; skill < kSkills.size(); ++skill) {
        const MenuControl bar = FindBar(kSkills[skill]);
        shares[skill].room = int64_t{bar.GetInt("max_value")} - bar.GetInt("cur_value");
    }

    int64_t left = ShareEvenly(shares, points.GetInt("text"));
    for (size_t skill = 0; skill < kSkills.size(); ++skill) {
        const MenuControl bar = FindBar(kSkills[skill]);
        if (!bar) continue;
        const int64_t extra = left > 0 && shares[skill].room > 0 ? 1 : 0;
        left -= extra;
        bar.SetInt("cur_value", static_cast<int32_t>(bar.GetInt("cur_value") + shares[skill].given + extra));
    }
    points.SetInt("text", static_cast<int32_t>(left));
}
