/*
 * Routes each server event to the function that carries it out, by searching a table of code
 * ranges from the top. Some rows point to functions here, which handle contacts, shells, marks,
 * item precaching and menus; others forward to members of the game object, to the HUD or to
 * functions of the neighbouring event files. Every handler has the same signature and takes what
 * it needs from the record, whose fields mean something different for each code. A code without a
 * row is reported and dropped.
 */
#include "cl/game/events/ServerEvents.h"

#include "base/Random.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/pools/SidePools.h"
#include "cl/entity/ItemSlots.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/events/DeathMessage.h"
#include "cl/game/events/HelpMessages.h"
#include "cl/game/events/HudEvents.h"
#include "cl/game/events/SoundEvents.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineScene.h"
#include "engine/ItemDatabase.h"
#include "engine/Print.h"
#include "engine/ServerEventRecord.h"

namespace {

using Game = CClEntManager&;
using Event = const ServerEventRecord&;

constexpr int32_t kFistSurface = 20;
constexpr int32_t kKnifeSurface = 21;
constexpr XVec3 kShellSpeed = {400.0f, 100.0f, 500.0f};
constexpr float kHeavyShellSpeed = 1000.0f;
/// From this last digit of "cl_fx_dropshells" on, the weapons of others throw shells too.
constexpr int32_t kEverybodysShells = 2;
constexpr uint32_t kObjectivesStayMs = 2000;
constexpr uint32_t kObjectivesFadeMs = 1000;

// The surface is a template argument because a table row holds a plain function pointer, with no
// room for an extra parameter. Each surface thus gets a function of its own.
template <int32_t kSurface>
void Strike(Game game, Event event) {
    if (cl_localents->intValue == 0) return;
    game.PhysicContactHandler(kSurface, event.param, CClEntManager::kFullContact, event.origin, event.normal);
}

// A heavy shell gets random speeds in the first and third components and none in the second. For
// the others each component has its own scale: draws of 0.5, 0.5 and -0.5 give 200, 50 and -250.
// The braces also fix the order of the draws, from left to right.
XVec3 PickShellVelocity(EventCode kind) {
    if (kind == EventCode::EjectHeavyShell) {
        return XVec3{RandomFloatSigned(), 0.0f, RandomFloatSigned()} * kHeavyShellSpeed;
    }
    return Scale(kShellSpeed, {RandomFloatSigned(), RandomFloat(), RandomFloatSigned()});
}

void QueueShell(Game game, Event event) {
    // Drawn before the checks, so the random numbers are used up whether or not a shell is thrown.
    const XVec3 velocity = PickShellVelocity(event.code);
    const CClEnt* shooter = game.GetEntity(event.entity);
    const int32_t setting = cl_fx_dropshells->intValue;
    if (cl_localents->intValue == 0 || setting == 0 || !shooter) return;
    // Looks at the last digit alone: 11 gives 1, so just the local player's weapon throws shells,
    // while 12 gives 2 and everybody's do. A setting of 10 is not 0, so it passes the check above
    // and still counts for the local player.
    if (setting % 10 < kEverybodysShells && !shooter->IsLocalPlayer()) return;
    g_pCLFX->GetSidePools().brass.Queue({event.entity, velocity, event.code});
}

// Goes by the room an entity is in now, not the one it was in when it got its marks.
void ClearRoomMarks(Game game, Event event) {
    for (auto [number, entity] : game.m_Entities) {
        if (entity.current.room == event.param) entity.ReleaseMarks();
    }
}

void ClearWorld(Game game, Event) {
    g_pCLFX->ClearPools();
    game.m_LocalEntities.ClearLocalEntities();
    gm->pScene->SceneOp47();
    for (auto [number, entity] : game.m_Entities) entity.ReleaseMarks();
}

// With sv_localhost set, the item database is left out, but ItemsTableOp1 runs either way.
void PrecacheItem(Game, Event event) {
    const GameInterface& side = *gm->GetGameInterface();
    if (sv_localhost->intValue == 0 && side.pItemDatabase) side.pItemDatabase->PrecacheItem(event.entity);
    ItemsTableOp1(event.entity);
}

// Puts the text in before the form is activated. If the form or its property is missing, nothing
// is shown. The text is taken as sent and not looked up in the book.
void ShowMonitorMessage(Game, Event event) {
    const CForm* briefing = g_pFormManager ? g_pFormManager->FindForm(FormName::Briefing) : nullptr;
    CProperty* message = briefing ? briefing->properties.FindProperty("monitor_msg") : nullptr;
    if (!message) return;
    message->SetAnsi(event.text);
    g_pFormManager->ActivateForm(FormName::Briefing);
}

void OfferSavedGames(Game game, Event) {
    LevelInfo& level = game.m_Level;
    // Once loaded, the screenshot is kept, so a repeated event doesn't load it again.
    if (!level.m_hScreenshot.IsLoaded()) level.m_hScreenshot.Load(level.m_ScreenshotPath.c_str());
    gm->pCommands->ExecuteText("activate loadgame");
    game.m_DeathCam.RestartClock();
    gm->pSound->ResumeLevelSounds();
}

/// The handler of the codes from `first` to `last`.
struct Row {
    using Handler = void (*)(Game, Event);

    // A single code is a range whose two ends are equal, so the search needs no special case.
    constexpr Row(EventCode code, Handler function) : Row(code, code, function) {}
    // Not explicit, so that table rows can be bare braces; a lambda fits as the handler as long as
    // it captures nothing.
    constexpr Row(EventCode from, EventCode to, Handler function) : first(from), last(to), handler(function) {}

    EventCode first;
    EventCode last;
    Handler handler;
};

using Code = EventCode;

// The first matching row wins, so order matters as soon as two ranges overlap. A range takes in
// every number between its ends: a new code placed between BulletImpact and BulletImpact4, or
// between DamageHit and PrecacheAlarmShader, goes to that row's handler. The Ignored row does
// nothing, but keeps its code from being reported as invalid.
constexpr Row kHandlers[] = {
    // The world.
    {Code::BulletImpact, Code::BulletImpact4, [](Game game, Event event) { game.m_Impacts.BulletImpact(event); }},
    {Code::MeleeContact, Strike<kFistSurface>},
    {Code::KnifeContact, Strike<kKnifeSurface>},
    {Code::GlassHit, [](Game game, Event event) { game.m_Impacts.GlassHit(event); }},
    {Code::EjectShell, Code::EjectHeavyShell, QueueShell},
    {Code::PhysicContact, [](Game game, Event event) { game.OnPhysicContact(event); }},
    {Code::ClearRoomMarks, ClearRoomMarks},
    {Code::ClearWorld, ClearWorld},
    {Code::SetObjectVisible,
     [](Game, Event event) {
         // A named variable because SceneOp59 takes an address; it lives until the call returns.
         const bool visible = event.entity != 0;
         gm->pScene->SceneOp59(event.text.c_str(), &visible);
     }},
    {Code::SetRoomLit, [](Game, Event event) { gm->pScene->SceneOp60(event.entity, event.param != 0); }},
    {Code::PrecacheItem, PrecacheItem},
    {Code::LoadedGameReady, OfferSavedGames},
    {Code::Ignored, [](Game, Event) {}},

    // Messages.
    {Code::DeathMessage, ShowDeathMessage},
    {Code::HealthPickup, ShowHealthPickup},
    {Code::WeaponPickup, ShowWeaponPickup},
    {Code::ItemPickup, ShowItemPickup},
    {Code::PowerupPickup, ShowPowerupPickup},
    {Code::ArmorPickup, ShowArmorPickup},
    {Code::DiaryUpdated, ShowDiaryUpdated},
    {Code::MonitorMessage, ShowMonitorMessage},
    {Code::SlotMessage, [](Game game, Event event) { game.m_Messages.QueueSlotMessage(event); }},
    {Code::CancelSlotMessages,
     [](Game game, Event event) { game.m_Messages.CancelSlotMessages(MessageSlot{event.param}, event.entity); }},
    {Code::TutorialDescription, [](Game game, Event event) { game.m_Tutorial.Announce(event.text); }},
    {Code::EntityInfo, SetEntityInfo},
    {Code::UseHint, ShowUseHint},
    {Code::PlaceAndTime, ShowPlaceAndTime},
    {Code::HelpText, ShowHelpText},

    // The HUD and the screen.
    {Code::CrosshairBlocked, [](Game, Event event) { HUD()->GetCrosshair().SetBlocked(event.entity != 0); }},
    {Code::CrosshairSize, SetCrosshairSize},
    {Code::PlayerScreen, [](Game game, Event event) { game.m_ScreenEvents.Handle(event); }},
    {Code::DamageHit, Code::PrecacheAlarmShader, [](Game, Event event) { HUD()->AddDamageAlarm(event); }},
    {Code::ShowObjectives,
     [](Game game, Event) { game.m_Objectives.ShowObjectives(kObjectivesStayMs, kObjectivesFadeMs); }},
    {Code::CompassMark, [](Game, Event event) { HUD()->CompassMarkEvent(event); }},
    {Code::Fade, [](Game game, Event event) { game.m_Fade.OnFadeEvent(event); }},
    {Code::MissionTimer, SetMissionTimer},
    {Code::ControlledEntity, [](Game game, Event event) { game.m_Hud.SetControlledEntity(event.entity); }},
    {Code::TorpedoReadiness, SetTorpedoReadiness},
    {Code::TorpedoState, SetTorpedoState},
    {Code::HudStub, DriveHudStub},
    {Code::HitCounter, CountHit},
    {Code::WeaponSelectionEnabled,
     [](Game game, Event event) { game.m_Hud.m_bWeaponSlotsEnabled = event.entity != 0; }},

    // Sound.
    {Code::PlayerSound, [](Game game, Event event) { game.PlayPlayerSound(event.entity, event.param); }},
    {Code::SoundCommand, SoundCommand},
    {Code::MusicCommand, MusicCommand},
    {Code::PositionalSound, PlayPositionalSound},
    {Code::SoundFilter, SetSoundFilter},
    {Code::RoomAcoustics, SetRoomAcoustics},
    {Code::RoomAmbience, SetRoomAmbience},
};

}  // namespace

void DispatchServerEvent(CClEntManager& game, const ServerEventRecord& event) {
    for (const Row& row : kHandlers) {
        // Both ends belong to the range. The return stops the search, so an event reaches one
        // handler at most.
        if (event.code >= row.first && event.code <= row.last) return row.handler(game, event);
    }
    PrintInfo("Invalid client FX type: %d", event.code);
}
