/*
 * Checks the HUD's instruments: compass, crosshair, damage detector, aim scale and weapon slots. A
 * test loads one instrument from a script, feeds it events, console variables or fields of
 * `world`, and then compares the quads of the next frames, the commands sent or the log. Several
 * tests pass through SaveAndLoad to show that marks, alarms or the aimed entity come back from an
 * archive. Many expectations depend on elapsed time, so the milliseconds given to successive
 * frames add up and the calls cannot be reordered.
 */
#include <bit>

#include "base/Text.h"
#include "cl/hud/instruments/CHUDAimScale.h"
#include "cl/hud/instruments/CHUDCompas.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "cl/hud/instruments/CHUDWpnSlots.h"
#include "engine/CVarsContainer.h"
#include "engine/ServerEventRecord.h"
#include "tests/cl/hud/HudFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Loads a compass of 100 by 100 at (250, 190), so its centre is (300, 240). A map size of 100
// reaches from the centre to the edge, 50 pixels away: a mark 50 units off is drawn 25 pixels from
// the centre. At heading 0, map x points up the screen and z to the right.
class CompassTest : public HudTest {
protected:
    CompassTest() { LoadCompass(); }

    void LoadCompass() {
        Load(R"(compas { name "c" xpos 250 ypos 190 sizex 100 sizey 100 mapwidth 100 mapheight 100 })");
        HUD()->SetCompassMap({.viewer = {}});
    }

    static void Mark(int32_t kind, int32_t id, const XVec3& origin = {}, int32_t entity = kNoEntity) {
        // The event carries the kind of mark in `param` and the mark's id in `other`. Kind 8
        // deletes the mark with that id.
        HUD()->CompassMarkEvent({.entity = entity, .param = kind, .origin = origin, .other = id});
    }

    /// What is drawn after the arrow and the dial.
    Quads DrawMarks(uint32_t milliseconds = 0) {
        const Quads quads = Draw(milliseconds);
        // Needs at least two quads, and fits only a compass without a map texture, since the map's
        // quads would come before the arrow.
        return {quads.begin() + 2, quads.end()};
    }
};

}  // namespace

TEST_F(CompassTest, MarksKeepTheirOrderFollowEntitiesAndTurn) {
    world.entities[9].origin = {0, 0, 50};
    Mark(0, 7, {20, 0, 0});
    Mark(0, 8, {}, 9);
    // A second event for id 7 moves the existing mark and keeps its place in the order. At 500
    // units it is beyond the area and is held at the edge, (300, 190). Mark 8 follows entity 9
    // instead of its own origin: z 50 gives 25 pixels to the right.
    Mark(0, 7, {500, 0, 0});
    EXPECT_THAT(DrawMarks(), ElementsAre(IsAt(300, 190), IsAt(325, 240)));

    // A quarter turn of the view carries mark 7 from the top edge to the right one. Deleting id 8
    // works, while id 255 is unknown and is logged as a hexadecimal number as wide as a pointer,
    // with leading zeros.
    world.heading = 90.0f;
    Mark(8, 8);
    Mark(8, 255);
    EXPECT_THAT(DrawMarks(), ElementsAre(IsAt(350, 240)));
    EXPECT_THAT(TakeLog(), ElementsAre(Format("Delete mark error! Mark with UID %s not found",
                                              std::string(2 * sizeof(void*) - 2, '0') + "FF")));
}

TEST_F(CompassTest, EachKindHasItsPicture) {
    // Kind 2 ends beyond a distance of 25000 on the map, and height does not count: 11770 and
    // 22056 have squares that sum to 625000036, just above 25000 squared. Kind 3 shows a height
    // difference only beyond 3000 either way, and its "out" picture takes precedence at the edge.
    // At 100 units kind 4 keeps its picture, kind 5 disappears and kind 6 changes to another.
    const std::tuple<int32_t, XVec3, Lines> kCases[] = {
        {2, {25001, 0, 0}, {}},
        {2, {25000, 9000, 0}, {"compas_mark_unit"}},
        {2, {11770, 0, 22056}, {}},  // the squares' sum rounds up to a length beyond 25000
        {3, {10, -3000, 0}, {"compas_mark_target"}},
        {3, {10, -3001, 0}, {"compas_mark_target_low"}},
        {3, {10, 3001, 0}, {"compas_mark_target_hi"}},
        {3, {100, 3001, 0}, {"compas_mark_target_out"}},
        {4, {100, 3001, 0}, {"compas_mark_target"}},
        {5, {99, 0, 0}, {"compas_mark_unit"}},
        {5, {100, 0, 0}, {}},
        {6, {100, 0, 0}, {"compas_plane_out"}},
        {7, {}, {"torpedo_mark"}},
        {9, {}, {}},
    };
    for (const auto& [kind, origin, pictures] : kCases) {
        // The id is the same in each round, so the new mark replaces the last one and at most one
        // picture is drawn.
        Mark(kind, 1, origin);
        EXPECT_EQ(Pictures(DrawMarks()), pictures) << kind;
    }
}

TEST_F(HudTest, TheCompassLoadsItsPicturesInOrderAndReleasesThem) {
    Load(R"(compas { name "c" sizex 100 sizey 100 mapwidth 100 mapheight 100 })");
    constexpr std::string_view kCall = R"(LoadTexture("textures/ui/compas/)";
    Lines loads;
    for (const std::string& call : TakeCalls(kCall)) {
        EXPECT_TRUE(call.ends_with(R"(", 0, -1))")) << call;
        // Cuts out what lies between the common path and the closing quote: a call for
        // "textures/ui/compas/sonar" leaves "sonar".
        loads.push_back(call.substr(kCall.size(), call.find('"', kCall.size()) - kCall.size()));
    }
    EXPECT_THAT(loads, ElementsAre("compas", "compas_arrow", "compas_mark_target", "compas_mark_target_low",
                                   "compas_mark_target_hi", "compas_mark_target_out", "compas_mark_target",
                                   "compas_plane", "compas_plane_out", "compas_mark_unit", "map_mask", "restore_z",
                                   "torpedo_mark", "sonar", "sonar_arrow", "sonar_ring", "sonar_noise"));

    // Loading another script destroys the compass. Its 17 loads need 17 releases, and the picture
    // that was loaded twice is released twice.
    Load(Sprite("s"));
    EXPECT_EQ(TakeCalls("ReleaseTexture(\"textures/ui/compas/").size(), 17u);
}

TEST_F(CompassTest, TheMapWindowTurnsWithTheViewAndTheLayer) {
    const TextureHandle layer = engine.renderer.LoadTexture("maps/layer", 0, -1);
    world.heading = 90.0f;
    // The window is centred on the viewer and reaches map size / scale to either side: across 100
    // / 2 = 50, so 0.5 - 50 = -49.5 to 50.5; down 100 / 4 = 25, so 0.25 - 25 = -24.75 to 25.25.
    // The layer turns by the heading less its own rotation, the arrow stays upright and the dial
    // turns by the full heading.
    HUD()->SetCompassMap({.texture = layer, .scale = {2, 4}, .viewer = {0.5f, 0.25f}, .rotation = 0.5f});
    Quads quads = Draw();
    ASSERT_THAT(Pictures(quads), ElementsAre("map_mask", "layer", "restore_z", "compas_arrow", "compas"));
    for (const host::DrawnQuad& quad : {quads[0], quads[1], quads[3], quads[4]}) {
        EXPECT_THAT(quad, IsAt(300, 240));
        EXPECT_EQ(quad.size, (XVec2{100, 100}));
    }
    EXPECT_FLOAT_EQ(quads[0].rotation, kPi / 2);
    EXPECT_FLOAT_EQ(quads[1].rotation, kPi / 2 - 0.5f);
    EXPECT_EQ(quads[1].window.left, -49.5f);
    EXPECT_EQ(quads[1].window.right, 50.5f);
    EXPECT_EQ(quads[1].window.top, -24.75f);
    EXPECT_EQ(quads[1].window.bottom, 25.25f);
    EXPECT_EQ(quads[2].size, XVec2{});
    EXPECT_EQ(quads[3].rotation, 0.0f);
    EXPECT_FLOAT_EQ(quads[4].rotation, kPi / 2);

    // A scale of 0 cannot be divided by, so the map's three quads are left out and the arrow and
    // the dial remain.
    HUD()->SetCompassMap({.texture = layer, .scale = {0, 4}});
    EXPECT_THAT(Pictures(Draw()), ElementsAre("compas_arrow", "compas")) << "a layer of no size has no window to show";
}

TEST_F(CompassTest, TheSonarHoldsAMarkWhereTheRingFoundIt) {
    HUD()->GetCompass().SetSonar(true);
    Mark(0, 1);
    Mark(1, 2, {50, 0, 0});
    Quads quads = DrawMarks(1000);
    ASSERT_THAT(Pictures(quads), ElementsAre("compas_mark_unit", "sonar_ring", "sonar_noise", "restore_z"));
    EXPECT_EQ(quads[0].color, 0xff00ff00);

    // The mark moves to the right, but the ring has not come round to it yet. It stays where it
    // was found, 25 pixels above the centre, and fades to an alpha of 126.
    Mark(1, 2, {0, 0, 50});
    quads = DrawMarks(1000);
    EXPECT_THAT(quads[0], IsAt(300, 215));
    EXPECT_EQ(AlphaOf(quads[0].color), 126);
}

// A mark that its kind keeps from being drawn still takes its place, so the sonar shows it there until the ring
// reaches it.
TEST_F(CompassTest, AMarkThatIsNotDrawnStillTakesItsPlace) {
    const std::tuple<int32_t, XVec3, XVec2> kCases[] = {
        {2, {25001, 0, 0}, {300, 190}},  // too far away
        {5, {0, 0, 100}, {350, 240}},    // beyond the area
        {9, {50, 0, 0}, {300, 215}},     // no kind
    };
    for (const auto& [kind, origin, place] : kCases) {
        // The sonar is still on from the round before. It has to be off here so that the mark
        // takes its place in the plain view.
        HUD()->GetCompass().SetSonar(false);
        Mark(kind, 1, origin);
        EXPECT_THAT(DrawMarks(), IsEmpty()) << kind;

        HUD()->GetCompass().SetSonar(true);
        Mark(1, 1, {0, 0, -90});
        const Quads quads = DrawMarks(1000);
        ASSERT_THAT(Pictures(quads), ElementsAre("compas_mark_unit", "sonar_ring", "sonar_noise", "restore_z"));
        // A reduced alpha shows that the mark is an old finding that is fading, and not one that
        // the ring has just made at the new position.
        EXPECT_LE(AlphaOf(quads[0].color), 240) << kind;
        EXPECT_THAT(quads[0], IsAt(place.x, place.y)) << kind;
    }
}

TEST_F(CompassTest, AFullStoreDropsMarksAndSurvivesASave) {
    // The store holds 256 marks, so the last of these 257 is dropped. Deleting id 0 makes room for
    // id 1000, which brings the count back to 256. The compass loaded in between is empty, so the
    // marks that are drawn come from the archive. The newest is still the last.
    for (int32_t id = 0; id < 257; ++id) Mark(0, id);
    Mark(8, 0);
    Mark(7, 1000, {50, 0, 0});
    SaveAndLoad([&] { LoadCompass(); });
    const Quads quads = DrawMarks();
    ASSERT_EQ(quads.size(), 256u);
    EXPECT_THAT(quads.back(), IsAt(300, 215));
}

TEST_F(CompassTest, ASavedSlotBeyondTheStoreIsDropped) {
    CMedia saved;
    ASSERT_TRUE(saved.OpenWrite("compass", "jcl"));
    uint32_t count = 2;
    XVec3 position = {50, 0, 0};
    int32_t numbers[] = {7, 1, kNoEntity};
    float shown[] = {0.5f, 0.0f};
    saved.ArchiveUInt(count);
    // Slots run from 0 to 255, so 256 is one too far and 3 is valid. The refused record still has
    // to be read to its end, or the next one would be read from the wrong position.
    for (uint32_t slot : {256u, 3u}) {
        saved.ArchiveUInt(slot);
        saved.ArchiveVec3(position);
        for (int32_t& number : numbers) saved.ArchiveInt(number);
        for (float& value : shown) saved.ArchiveFloat(value);
    }
    saved.Close();

    CMedia loaded;
    ASSERT_TRUE(loaded.OpenRead("compass", "jcl"));
    HUD()->GetCompass().Serialize(loaded);
    EXPECT_FALSE(loaded.HasFailed());
    EXPECT_THAT(Pictures(DrawMarks()), ElementsAre("torpedo_mark"));
}

TEST_F(HudTest, TheCrosshairOpensWithTheSpreadAndGivesWayWhenBlocked) {
    Load(R"(crosshair { name "x" xpos 320 ypos 240 block_sprite "stop" } )" + Sprite("stop"));
    HUD()->GetCrosshair().spread = 22.5f;
    cl_crosshair_type->SetInt(0);
    // The number has more than 32 bits. It ends as 0xffffffff and is not cut down to its low half,
    // 0xff00ff00.
    CopyText(cl_crosshair_color->text, "0x1ff00ff00");
    const Quads quads = Draw();
    ASSERT_THAT(quads, ElementsAre(IsAt(565, 240), IsAt(75, 240), IsAt(320, 485), IsAt(320, -5), IsAt(320, 240)));
    EXPECT_EQ(quads[0].color, 0xffffffff);

    // The block sprite takes the place of the five crosshair quads while the weapon is lowered by
    // half a unit per millisecond: 50 after 100 ms. After 300 ms that would be 150, but the
    // movement stops at 125.
    HUD()->GetCrosshair().SetBlocked(true);
    EXPECT_THAT(Pictures(Draw(100)), ElementsAre("stop"));
    EXPECT_NEAR(world.weaponOffset.y, -50.0f, 0.01f);
    Draw(200);
    EXPECT_EQ(world.weaponOffset.y, -125.0f);
}

TEST_F(HudTest, HitsFadeAndLeaveOneAFrame) {
    Load(R"(damage_detector { name "d" shader "hit" })");
    for (int i = 0; i < 9; ++i)
        HUD()->AddDamageAlarm({.code = EventCode::DamageHit, .other = std::bit_cast<int32_t>(90.0f)});
    const Quads quads = Draw(500);
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_EQ(quads[0].color, 0x7fffffffu);
    EXPECT_FLOAT_EQ(quads[0].rotation, 1.5f * kPi);
    // By 1100 ms the hits have faded out, having been at half alpha after 500 ms. One is removed
    // per frame, so seven are still drawn here.
    EXPECT_EQ(Draw(600).size(), 7u);
}

TEST_F(HudTest, AlarmsFollowTheirAttackersAndAreSaved) {
    Load(R"(damage_detector { name "d" alarm_shader "seen" })");
    game_cfg_disttodetectingobj->SetFloat(1000.0f);
    world.entities = {{1, {.origin = {500, 0, 0}}}, {2, {.origin = {60000, 0, 0}}}};
    // The picture name is announced before the alarms that use it, which keeps the log empty.
    // Attacker 1 gets two add events but has one quad, with the script's picture; the "tank" quad
    // is that of attacker 2, who was set inactive and is drawn in grey.
    HUD()->AddDamageAlarm({.code = EventCode::PrecacheAlarmShader, .text = "tank"});
    HUD()->AddDamageAlarm({.code = EventCode::AddAlarmKind0, .other = 1});
    HUD()->AddDamageAlarm({.code = EventCode::AddAlarmKind2, .other = 1, .text = "tank"});
    HUD()->AddDamageAlarm({.code = EventCode::AddAlarmKind1, .other = 2, .text = "tank"});
    HUD()->AddDamageAlarm({.code = EventCode::SetAlarmActive, .param = 0, .other = 2});
    EXPECT_THAT(TakeLog(), IsEmpty());

    // The archive is read into the same HUD, so loading has to replace the alarms and names and
    // not add to them.
    SaveAndLoad([] {});
    CVarsContainer names;
    HUD()->ListDamageDetectorShaders(names);
    EXPECT_EQ(names.GetCount(), 1);
    const Quads quads = Draw();
    ASSERT_THAT(Pictures(quads), ElementsAre("seen", "tank"));
    EXPECT_EQ(quads[0].color, 0x7fffffffu);
    EXPECT_EQ(quads[1].color, 0x7f808080u);

    // The attacker above was active and in range, and its alarm followed it. Once it is deactivated, it has left the
    // view: the alarm that the script's picture shows ends, and the others wait for the server.
    world.entities = {{1, {.inactive = true}}};
    EXPECT_THAT(Pictures(Draw()), ElementsAre("tank"));
    HUD()->AddDamageAlarm({.code = EventCode::RemoveAlarms, .other = 2});
    // A name that was not announced is reported but drawn all the same. The percent sign in it
    // must reach the log unchanged and not be taken for a format.
    HUD()->AddDamageAlarm({.code = EventCode::AddAlarmKind2, .other = 3, .text = "%s"});
    EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Shader name '%s' is not precached")));
    EXPECT_THAT(Pictures(Draw()), ElementsAre("%s"));
}

TEST_F(HudTest, TheAimScaleScrollsWithTheViewAndDrips) {
    Load(R"(aim_scale { name "a" shader "tape" mask_shader "mask" })");
    world.entities[5] = {};
    world.heading = -90.0f;
    HUD()->GetAimScale().SetEntity(5);
    // The entity is cleared between saving and loading, so the tape is drawn below only if the
    // archive brings entity 5 back.
    SaveAndLoad([] { HUD()->GetAimScale().SetEntity(kNoEntity); });

    const Quads quads = Draw(20);
    ASSERT_THAT(Pictures(quads), ElementsAre("tape", "tape", "mask"));
    // The heading of -90 counts as 270, so the middle of the tape is 0.5 - 270 / 360 = -0.25. The
    // left half starts one scale factor before it, at -1.25. The right half fades to full
    // transparency at its outer edge.
    EXPECT_EQ(quads[0].window.left, -1.25f);
    EXPECT_EQ(quads[1].window.left, -0.25f);
    EXPECT_EQ(quads[1].rightColor, 0x00ffffffu);
    // Two drops have fallen after 20 + 3 * 200 = 620 ms. Leaving the scale clears them.
    for (int i = 0; i < 3; ++i) Draw(200);
    EXPECT_EQ(world.drops, 2);

    HUD()->GetAimScale().SetEntity(kNoEntity);
    EXPECT_THAT(Draw(), IsEmpty());
    EXPECT_EQ(world.drops, 0);
}

// At a heading of 33 the middle of the tape, less a scale factor of 1 and plus it again, is not the middle to the last
// bit.
TEST_F(HudTest, BothHalvesOfTheAimScaleMeetAtTheMiddleOfTheTape) {
    Load(R"(aim_scale { name "a" shader "tape" mask_shader "mask" })");
    world.entities[5] = {};
    world.heading = 33.0f;
    HUD()->GetAimScale().SetEntity(5);

    const float middle = 0.5f - 33.0f / 360.0f;
    const Quads quads = Draw();
    ASSERT_THAT(Pictures(quads), ElementsAre("tape", "tape", "mask"));
    // The comparison is exact on purpose: both halves have to use the same value, about 0.4083,
    // for their common edge.
    EXPECT_EQ(quads[0].window.right, middle);
    EXPECT_EQ(quads[1].window.left, middle);
}

TEST_F(HudTest, TheSlotsSkipEmptyGroupsAndTakeTheAttackButtons) {
    Load(R"(wpn_slots { name "w" isvisible false })");
    const CHUDWpnSlots& slots = HUD()->GetWeaponSlots();
    world.player.weaponsWithAmmo = WeaponBit(TWeaponId::Luger) | WeaponBit(TWeaponId::Mp40);
    world.player.weaponsWithoutAmmo = WeaponBit(TWeaponId::Colt);

    // While the controls are locked a selection is ignored, and the slots stay hidden.
    world.player.controlsLocked = true;
    HUD()->SelectWeaponSlot(1);
    EXPECT_THAT(Draw(), IsEmpty());
    world.player.controlsLocked = false;
    HUD()->SelectWeaponSlot(1);
    EXPECT_THAT(Pictures(Draw()), ElementsAre("empty", "colt", "empty", "mp40", "empty"));

    // Slot 2 is empty, as the frame above shows, and choosing it sends no command. Stepping back
    // then lands on slot 3, the one with the "mp40" picture.
    for (const int slot : {2, 1, 4}) HUD()->SelectWeaponSlot(slot);
    EXPECT_THAT(TakeCommands(), ElementsAre("change_wpn_type 1", "change_wpn_type 4"));
    HUD()->SelectPrevWeapon();
    EXPECT_EQ(slots.GetCurrentSlot(), 3);

    // The first attack button confirms the choice: the weapon command is sent, the slots close and
    // the button is used up. The second is not needed for that and stays for others to take.
    world.buttons = InputButton::Attack1 | InputButton::Attack2;
    EXPECT_THAT(Draw(), IsEmpty());
    EXPECT_THAT(TakeCommands(), ElementsAre("weapon 4"));
    EXPECT_EQ(world.buttons, InputButton::Attack2);

    // Without the item database no weapon can be looked up, so the selection ends at kNoSlot.
    gameSide.table.pItemDatabase = nullptr;
    HUD()->SelectNextWeapon();
    EXPECT_EQ(slots.GetCurrentSlot(), CHUDWpnSlots::kNoSlot);
}

TEST_F(HudTest, TheSlotsSizeIsSummedGapsFirst) {
    Load(R"(wpn_slots { name "w" isvisible false space 0.1 active_width 33.3 active_height 120 inactive_width 77.7 })");
    const int slots = Index("w");
    // Other orders of the sum end a bit away from these.
    EXPECT_EQ(HUD()->GetElementSize(slots), XVec2(4 * 0.1f + 5 * 77.7f, 100.0f));

    world.player.weaponsWithAmmo = WeaponBit(TWeaponId::Mp40);
    HUD()->SelectWeaponSlot(3);
    ASSERT_EQ(HUD()->GetWeaponSlots().GetCurrentSlot(), 3);
    EXPECT_EQ(HUD()->GetElementSize(slots), XVec2(4 * 0.1f + 33.3f + 4 * 77.7f, 120.0f));
}

// Shown from the load on, the slots are empty before their first frame has refreshed them: no empty slot is chosen.
TEST_F(HudTest, SlotsShownByTheScriptAreEmptyBeforeTheirFirstRefresh) {
    Load(R"(wpn_slots { name "w" })");
    HUD()->SelectNextWeapon();
    EXPECT_EQ(HUD()->GetWeaponSlots().GetCurrentSlot(), CHUDWpnSlots::kNoSlot);
    Draw();
    // With no slot chosen there is nothing to confirm, and no command may be sent.
    HUD()->ConfirmWeaponSlot();
    EXPECT_THAT(TakeCommands(), IsEmpty());
}
