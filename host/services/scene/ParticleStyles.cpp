/*
 * Picks the particle style for an effect by looking for known words in its file name. The emitters
 * at the top are combined into short lists, and each row of the table joins a word to a list, a
 * scale and, where needed, looping, an axis and a time limit. Rows are tried from the top, so
 * their order is part of the logic. Styles and particles refer to the emitters by span and pointer
 * and do not own them, which works because these constants live as long as the program.
 */
#include "host/services/scene/Model.h"

namespace host {
namespace {

using enum ParticleLook;

// clang-format off
//                              look   young       old         sizes     life  burst rate fwd   rise  scatter grav  drag
constexpr Emitter kFlames     {Glow,  0xd0ffb050, 0x00c03008, 420, 260,  0.7f, 14,   40,  0,    1300, 220,   -900,  1.0f};
// Gravity is subtracted from the upward speed, so the negative value here makes the flame climb as
// it flies. At scale 1 the forward speed of 9000 is multiplied by a random 0.3 to 1, which gives
// 2700 to 9000 units a second before the scatter is added.
constexpr Emitter kFlameJet   {Glow,  0xd0ffc070, 0x00d03808, 90,  1100, 0.7f, 14,   90,  9000, 0,    450,   -900,  1.2f};
constexpr Emitter kFireball   {Glow,  0xe0ffc068, 0x00b02804, 700, 2000, 0.9f, 22,   20,  0,    1800, 2400,  -700,  3.0f};
// With no speed, scatter or gravity it stays where it was emitted. The life is multiplied by a
// random 0.6 to 1, so it lasts 0.06 to 0.1 seconds.
constexpr Emitter kFlash      {Glow,  0xffffe8c0, 0x00ff9040, 200, 420,  0.1f, 2,    20,  0,    0,    0,     0,     0.0f};
constexpr Emitter kSoot       {Puff,  0x90302c2a, 0x00585858, 350, 1400, 2.0f, 12,   12,  0,    1300, 220,   -350,  0.6f};
constexpr Emitter kBlastSmoke {Puff,  0xb03a3430, 0x00787470, 900, 2800, 2.6f, 18,   12,  0,    2200, 1900,  -450,  1.8f};
constexpr Emitter kGreySmoke  {Puff,  0x80787878, 0x00a0a0a0, 220, 1000, 1.6f, 10,   22,  0,    650,  200,   -200,  0.8f};
constexpr Emitter kWisp       {Puff,  0x48d8d8d8, 0x00d0d0d0, 40,  260,  0.7f, 5,    35,  900,  120,  70,    -300,  3.0f};
constexpr Emitter kVapour     {Puff,  0x70f4f6f8, 0x00f4f6f8, 90,  900,  1.0f, 10,   40,  3200, 0,    200,   -700,  1.6f};
constexpr Emitter kDustCloud  {Puff,  0x90b0a48e, 0x00bcb4a4, 500, 1700, 2.0f, 14,   12,  0,    1100, 1200,  60,    1.8f};
constexpr Emitter kDustPuff   {Puff,  0xb08e877a, 0x00b4aea2, 110, 560,  1.0f, 8,    20,  1500, 0,    330,   180,   3.5f};
constexpr Emitter kChips      {Speck, 0xff5e5850, 0x805e5850, 26,  22,   0.7f, 10,   20,  2800, 700,  1100,  8000,  0.5f};
// The style's scale multiplies the launch speed and the size but not the gravity, so a larger
// blast throws its clods higher and they take longer to come down.
constexpr Emitter kClods      {Speck, 0xff4a3c2e, 0x904a3c2e, 130, 110,  1.4f, 28,   20,  0,    7000, 2400,  8000,  0.2f};
constexpr Emitter kSparks     {Spark, 0xffffe8a0, 0x00ff7020, 24,  14,   0.5f, 14,   40,  3200, 500,  1900,  6000,  0.8f};
constexpr Emitter kEmbers     {Spark, 0xffffd888, 0x00ff5010, 70,  40,   1.1f, 26,   8,   0,    5000, 5200,  6000,  0.8f};
constexpr Emitter kSpray      {Puff,  0x90e6f0f4, 0x00e6f0f4, 180, 700,  1.1f, 16,   25,  0,    4200, 450,   6000,  0.4f};
constexpr Emitter kDrops      {Speck, 0xe0dcecf4, 0x40dcecf4, 40,  30,   1.0f, 26,   25,  0,    4200, 1100,  8000,  0.2f};
constexpr Emitter kDrips      {Speck, 0xd0c8e0f0, 0x60c8e0f0, 22,  22,   0.5f, 4,    8,   0,    0,    50,    7000,  0.0f};
constexpr Emitter kBubbles    {Speck, 0xa0e0f4ff, 0x00e0f4ff, 50,  120,  1.5f, 24,   35,  0,    500,  260,   -400,  0.8f};
constexpr Emitter kBloodMist  {Puff,  0xc0801410, 0x00601010, 90,  400,  0.5f, 6,    20,  900,  0,    300,   900,   3.0f};
constexpr Emitter kBloodDrops {Speck, 0xff78100c, 0x80500808, 26,  20,   0.6f, 12,   25,  1700, 600,  700,   8000,  0.4f};
constexpr Emitter kBlueGlow   {Glow,  0xb090c8ff, 0x003050ff, 260, 90,   0.6f, 12,   30,  0,    350,  420,   0,     1.5f};
constexpr Emitter kGreenGlow  {Glow,  0x9090ffb8, 0x0020c070, 160, 50,   0.9f, 12,   24,  0,    600,  260,   0,     0.8f};
constexpr Emitter kRedGlow    {Glow,  0xc0ff7050, 0x00c01810, 90,  30,   0.4f, 8,    40,  0,    120,  50,    0,     1.0f};
constexpr Emitter kShimmer    {Puff,  0x10ffffff, 0x00ffffff, 400, 900,  0.8f, 4,    6,   0,    900,  300,   0,     1.0f};
// clang-format on

constexpr Emitter kFire[] = {kSoot, kFlames};
// Particles are added in the order of the list, smoke first. One burst makes 18 + 22 + 26 = 66 of
// them, which is also the room that the system reserves.
constexpr Emitter kExplosion[] = {kBlastSmoke, kFireball, kEmbers};
constexpr Emitter kEarthBlast[] = {kDustCloud, kBlastSmoke, kClods};
constexpr Emitter kHit[] = {kDustPuff, kChips};
constexpr Emitter kMetalHit[] = {kFlash, kSparks};
constexpr Emitter kSplash[] = {kSpray, kDrops};
constexpr Emitter kBlood[] = {kBloodMist, kBloodDrops};

// The span points at the argument itself, so it must be one of the constants above; a temporary
// would be gone before the style is used.
constexpr std::span<const Emitter> Only(const Emitter& emitter) {
    return {&emitter, 1};
}

constexpr bool kLoops = true;
// The index of the placement's row along which particles fly: the third, where the default of 0
// takes the first. The row is normalised before use, so an instance's scale does not change the
// speed.
constexpr int kMuzzleAxis = 2;

/// The client never stops a flamethrower's jet, and starts another this often while the trigger is held.
constexpr float kFlamethrowerTime = 0.3f;
// Durations are compared with the emit time, which runs slower when the instance's emission is
// turned down: at an emission of 0.5 these 1.5 seconds take 3, and at 0 the time stands still.
constexpr float kHealingTime = 1.5f;
// Reaching this time ends only the emitting. Drops already in the air live out their time, up to a
// second.
constexpr float kRainSplashTime = 20.0f;

// The emitting volume is multiplied by half of this unit. A volume of 2 thus spreads the start
// positions by a factor of 1000, where the default unit of 1 gives 1.
constexpr ParticleStyle WithVolumeInMetres(ParticleStyle style) {
    style.volumeUnit = 1000.0f;
    return style;
}

// A word that contains another row's word has to stand above it. "rain_splash_range" comes before
// "rain_splash", and that before "splash"; with "splash" first, neither of the others would ever
// be reached.
struct StyleRow {
    std::string_view word;
    // Fields that a row leaves out keep their defaults: scale 1, a single burst, axis 0 and no
    // time limit.
    ParticleStyle style;
};

/// The first row whose word is in the name counts. What the client carries along or stops itself has to loop, and what
/// it only waits for must not.
constexpr StyleRow kStyles[] = {
    {"flamethrower_thermo", {Only(kShimmer), 1.0f, kLoops, kMuzzleAxis, kFlamethrowerTime}},
    {"player_thermo", {Only(kShimmer), 1.0f, kLoops, kMuzzleAxis, kFlamethrowerTime}},
    {"ing_thermo", {Only(kShimmer), 1.0f, kLoops, 0, kHealingTime}},
    {"thermo", {Only(kShimmer), 3.0f}},

    {"blood", {kBlood}},
    {"hit_body", {kBlood, 1.5f}},
    {"lighting_hit", {Only(kBlueGlow), 1.5f}},
    {"hit_metal", {kMetalHit}},
    {"bullet_hit", {kMetalHit, 2.0f}},
    {"steel_smoke", {Only(kDustPuff), 0.7f}},
    {"sfx_hit", {kHit}},
    {"hit_sand", {kEarthBlast, 0.6f}},

    {"bubbles", {Only(kBubbles), 1.0f, kLoops}},
    {"submarine_trail", {Only(kBubbles), 3.0f, kLoops}},
    {"drip", {Only(kDrips), 1.0f, kLoops}},
    {"rain_splash_range", {Only(kDrops), 0.4f, kLoops, 0, kRainSplashTime}},
    {"rain_splash", {Only(kDrops), 0.25f}},
    {"big_water", {kSplash, 2.0f}},
    {"torpedo_hit", {kSplash, 3.0f}},
    {"small_water", {kSplash, 0.6f}},
    {"splash", {kSplash}},
    {"water", {kSplash, 1.5f}},
    {"steam", {Only(kVapour), 1.0f, kLoops}},

    {"flamethrower", {Only(kFlameJet), 1.0f, kLoops, kMuzzleAxis, kFlamethrowerTime}},
    {"firework", {kMetalHit, 1.5f, kLoops}},
    {"fire_dust", {Only(kDustCloud), 0.6f, kLoops}},
    {"fire_only", {Only(kFlames), 2.5f, kLoops}},
    {"fire&smoke", {kFire, 2.0f, kLoops}},
    {"fire", {kFire, 0.9f, kLoops}},
    {"flaming", WithVolumeInMetres({kFire, 1.2f, kLoops})},
    {"fuel_trail", {Only(kFlames), 0.7f, kLoops}},

    {"healing", {Only(kGreenGlow), 1.0f, kLoops, 0, kHealingTime}},
    {"zeltdoc", {Only(kGreenGlow), 1.5f, kLoops}},
    {"zeltdamage", {Only(kRedGlow), 3.0f, kLoops}},
    {"duelist", {Only(kRedGlow), 0.6f, kLoops}},
    {"dart", {Only(kRedGlow), 1.0f, kLoops}},
    {"bullet_", {Only(kBlueGlow), 1.0f, kLoops}},
    {"telekinetic", {Only(kBlueGlow), 3.0f}},
    {"storm", {Only(kDustCloud), 2.0f, kLoops}},
    {"beton_dust", {Only(kDustCloud), 1.0f, kLoops}},
    {"dust_fx", {Only(kDustCloud), 1.0f, kLoops}},

    {"zenitka", {Only(kWisp), 4.0f, kLoops, kMuzzleAxis}},
    {"sfx_wpn", {Only(kWisp), 1.0f, kLoops, kMuzzleAxis}},
    {"ass_smoke", {Only(kVapour), 1.0f, kLoops, kMuzzleAxis}},
    {"trail", {Only(kGreySmoke), 0.8f, kLoops}},
    {"concrete_gib", {Only(kGreySmoke), 1.5f, kLoops}},
    {"metal_gib", {Only(kSoot), 0.8f, kLoops}},
    {"gib_smoke", {Only(kGreySmoke), 0.7f, kLoops}},
    {"rocket_smoke", {Only(kGreySmoke), 0.8f, kLoops}},
    {"grenade_smoke", {Only(kGreySmoke), 0.4f, kLoops}},
    {"simple_smoke", {Only(kGreySmoke), 1.2f}},
    {"expl_smoke", {Only(kSoot), 1.0f, kLoops}},
    {"heavy_smoke", {Only(kSoot), 2.5f, kLoops}},
    {"tank_smoke", {Only(kSoot), 2.0f, kLoops}},
    {"ship_smoke", {Only(kSoot), 5.0f, kLoops}},

    {"earth", {kEarthBlast}},
    {"rock_boom", {kEarthBlast, 1.5f}},
    {"dom_boom", {kEarthBlast, 2.0f}},
    {"boom_smoke", {Only(kBlastSmoke)}},
    {"ship_explosion", {kExplosion, 4.0f}},
    {"final_explosion", {kExplosion, 3.0f}},
    {"explosion", {kExplosion, 1.5f}},
    {"boom", {kExplosion}},
    {"shark", {kExplosion}},
    {"dust", {Only(kDustCloud)}},
    {"smoke", {Only(kDustCloud)}},
};

}  // namespace

ParticleStyle ChooseParticleStyle(std::string_view fileName) {
    for (const StyleRow& row : kStyles) {
        // The word may stand anywhere in the name, and case counts. "boom_smoke.mif" stops at
        // "boom_smoke" and so gets smoke alone, though "boom" and "smoke" further down would match
        // too.
        if (fileName.find(row.word) != std::string_view::npos) return row.style;
    }
    // A name without a known word, or an empty one, gets one burst of ten grey puffs.
    return {Only(kGreySmoke)};
}

}  // namespace host
