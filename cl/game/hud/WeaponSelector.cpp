#include "cl/game/hud/WeaponSelector.h"

#include <bit>

#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/WeaponNames.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/ItemDatabase.h"

namespace {

constexpr float kColumnX = 52.0f;
constexpr float kColumnBottom = 417.0f;
constexpr float kRowPitch = 32.0f;
constexpr uint32_t kAllWeapons = (1u << kWeaponCount) - 1;

/// A sprite's size, and how far its centre lies below the top of its row.
struct RowSprite {
    float drop;
    XVec2 size;
};
constexpr RowSprite kPicture = {20.0f, {96.0f, 40.0f}};
constexpr RowSprite kFrame = {16.0f, {89.0f, 25.0f}};

void ShowInRow(int element, const RowSprite& sprite, float rowTop) {
    CHUD& hud = *HUD();
    hud.SetElementVisible(element, true);
    hud.SetElementPosX(element, kColumnX);
    hud.SetElementPosY(element, rowTop + sprite.drop);
    hud.SetSpriteSizeX(element, sprite.size.x);
    hud.SetSpriteSizeY(element, sprite.size.y);
}

/// kNoElement for a weapon that the game excludes, and with a complaint for one that the script lacks.
int FindPicture(TWeaponId weapon) {
    ItemDatabase* items = gm->GetGameInterface()->pItemDatabase;
    if (items && items->IsWeaponExcluded(weapon)) return kNoElement;

    const char* name = va("select_%s", GetWeaponName(weapon));
    const int picture = HUD()->GetElementIndex(name);
    if (picture == kNoElement) {
        for (const auto print : {gm->Printf, gm->DPrintf}) print("No slot '%s'", name);
    }
    return picture;
}

}  // namespace

void WeaponSelector::ShowWeaponSelector() {
    const PlayerState& player = m_Game.m_CurState;
    const uint32_t held = (player.weaponsWithAmmo | player.weaponsWithoutAmmo) & kAllWeapons;
    float rowTop = kColumnBottom - kRowPitch * static_cast<float>(std::popcount(held));

    for (int32_t id = 0; id < kWeaponCount; ++id) {
        const auto weapon = static_cast<TWeaponId>(id);
        const int picture = FindPicture(weapon);
        if (picture == kNoElement || (held & WeaponBit(weapon)) == 0) {
            HUD()->SetElementVisible(picture, false);
            continue;
        }
        if (weapon == m_nSelectedWeapon) ShowInRow(m_Game.m_Hud.m_Controls.weaponSelector, kFrame, rowTop);
        ShowInRow(picture, kPicture, rowTop);
        HUD()->StartTransition(picture, (player.weaponsWithAmmo & WeaponBit(weapon)) != 0 ? "appear" : "appear_noammo");
        rowTop += kRowPitch;
    }
    m_bOpen = true;
}

void WeaponSelector::HideWeaponSelector() {
    m_bOpen = false;
    for (int32_t id = 0; id < kWeaponCount; ++id) {
        const int picture = FindPicture(static_cast<TWeaponId>(id));
        HUD()->SetElementVisible(picture, false);
        HUD()->StartTransition(picture, "disappear");
    }
    HUD()->SetElementVisible(m_Game.m_Hud.m_Controls.weaponSelector, false);
}

void WeaponSelector::ConfirmWeaponSelection() {
    if (cl_permanent_selector->intValue == 0) HideWeaponSelector();
    m_bSelecting = false;
    if (m_nSelectedWeapon != m_Game.m_CurState.weaponId) gm->pCommands->ExecuteText(va("selwpn %d", m_nSelectedWeapon));
}

void WeaponSelector::UpdateWeaponSelection() {
    if (cl_permanent_selector->intValue != 0) {
        if (!m_bSelecting) m_nSelectedWeapon = m_Game.m_CurState.weaponId;
        ShowWeaponSelector();
    } else if (m_bOpen && !m_bSelecting) {
        HideWeaponSelector();
    }
}
