#include "cl/effects/weather/Weather.h"

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/NoiseField.h"
#include "engine/CMedia.h"
#include "engine/IEngineCvars.h"

namespace {

constexpr float kSnowBox = 30000.0f;
constexpr float kNearSnowSquared = Square(8000.0f);
constexpr float kSnowFadeHeight = 700.0f;
constexpr float kFarSnowFadeHeight = 3700.0f;

constexpr int kRainRows = 32;
constexpr int kStreaksPerBatch = 500;
constexpr float kRainFadeHeight = 1800.0f;
constexpr float kStreakHalfLength = 600.0f;
constexpr float kStreakHalfWidth = 30.0f;
constexpr float kFogSize = 3000.0f;
constexpr uint32_t kFogColor = 0x7f93bf;

constexpr float kDustBox = 50000.0f;

/// A particle that is in front of the eye and above the ground.
struct Particle {
    float Height() const { return position.y - ground; }
    /// 1 from that height up, and 0 at the ground.
    float FadeBelow(float height) const { return Min(Height() / height, 1.0f); }
    /// `value` from that height up, and below it `value` times the height over that height.
    float FadedBelow(float value, float height) const { return Height() < height ? value * Height() / height : value; }
    /// The place of a particle that is moved sideways from its own, taken from the eye.
    XVec3 Moved(const XVec3& sway) const { return eye + (offset + sway); }

    int row;
    int column;
    XVec3 noise;
    float size;
    XVec3 eye;
    XVec3 offset;  ///< From the eye.
    XVec3 position;
    float ground;
};

/// Particles that repeat through all of space, of which the cube around the eye is shown.
struct Field {
    int rows;
    float box;
    float speed;    ///< Of the first particle.
    float speedUp;  ///< From each particle to the next, so that no two keep pace.
};

XVec3 FacingDirection() {
    return (EyeTarget() - EyeOrigin()).Normalized();
}

/// The offset taken into the box, as its remainder; a negative offset gives the box minus the remainder of its
/// opposite, so a whole number of boxes behind the eye lands on the far face of the box.
float WrapAroundEye(float offset, float box) {
    // Most offsets lie within one box already, where the remainder is the offset itself: fmod is exact.
    const float distance = std::fabs(offset);
    const float rest = distance < box ? distance : std::fmod(distance, box);
    return (offset < 0.0f ? box - rest : rest) - box / 2.0f;
}

/// `travel(speed)` says how far a particle of that speed has come.
template <class Travel, class Draw>
void ForEachVisibleParticle(const Field& field, const CTraceField& grid, Travel travel, Draw draw) {
    const NoiseField& table = g_pCLFX->GetNoise();
    const XVec3 eye = EyeOrigin();
    const XVec3 facing = FacingDirection();

    float speed = field.speed;
    for (int row = 0; row < field.rows; ++row) {
        for (int column = 0; column < field.rows; ++column, speed *= field.speedUp) {
            const XVec3& noise = table.m_NoiseVectors[row][column];
            XVec3 offset = noise * field.box - eye + travel(speed);
            for (int axis = 0; axis < 3; ++axis) offset[axis] = WrapAroundEye(offset[axis], field.box);
            if (Dot(offset, facing) < 0.0f) continue;

            const XVec3 position = eye + offset;
            const std::optional<float> ground = grid.GetGroundHeight(position);
            if (!ground || !(position.y >= *ground)) continue;
            draw(Particle{row, column, noise, table.m_NoiseScalars[row][column], eye, offset, position, *ground});
        }
    }
}

int GreyOf(const WeatherState& weather) {
    return ColorByte(0.75f * weather.GetLevel());
}

XVec3 SnowSway(const Particle& flake, float time) {
    const auto row = static_cast<float>(flake.row);
    const auto column = static_cast<float>(flake.column);
    return {750.0f * std::sin(2.0f * time - row + column), 0.0f, 600.0f * std::cos(1.7f * time + row + column)};
}

/// A far flake stands for a whole flurry, which fades in with distance.
void DrawFlurry(TextureHandle texture, const Particle& flake, const XVec3& sway, uint32_t color) {
    const float distance = Saturate(((flake.offset - sway).LengthSquared() - kNearSnowSquared) * 1e-8f);
    const float size = 40.0f * flake.size;
    DrawSprite({.texture = texture,
                .position = flake.Moved(-sway),
                .size = {size, size},
                .color = ScaleAlpha(color, flake.FadedBelow(distance, kFarSnowFadeHeight) * 0.3f),
                .rotation = static_cast<float>(17 * flake.column + 33 * flake.row)});
}

/// From the middle of a streak to its top.
XVec3 StreakAxis(const XVec3& velocity) {
    // Rain that does not fall would divide its lean by 0: it stands upright.
    if (velocity.y == 0.0f) return kWorldUp * kStreakHalfLength;
    return {kStreakHalfLength * velocity.x / velocity.y, kStreakHalfLength,
            kStreakHalfLength * velocity.z / velocity.y};
}

void DrawStreak(TextureHandle texture, const Particle& drop, const XVec3& axis, uint32_t color) {
    const XVec3 side = XVec3{drop.offset.z, 0.0f, -drop.offset.x}.Normalized() * kStreakHalfWidth;
    const MarkVertex topLeft{drop.position + side + axis, color, 0.0f, 0.0f};
    const MarkVertex topRight{drop.position - side + axis, color, 1.0f, 0.0f};
    const MarkVertex bottomRight{drop.position - side - axis, color, 1.0f, 1.0f};
    const MarkVertex bottomLeft{drop.position + side - axis, color, 0.0f, 1.0f};
    const MarkVertex triangles[] = {topLeft, bottomRight, topRight, topLeft, bottomLeft, bottomRight};
    gm->pScene->DrawBatch(texture, triangles, BatchMode::Plain);
}

/// The fog thins out near the ground, and when the viewer looks up.
void DrawRainFog(TextureHandle texture, const Particle& drop) {
    constexpr float kSteepLook = 0.7f;

    float opacity = 0.2f;
    if (drop.Height() < kRainFadeHeight) {
        opacity *= drop.FadeBelow(kRainFadeHeight) * (Square(drop.noise.x - 0.5f) + Square(drop.noise.z - 0.5f));
    }
    const float lookUp = g_pEffectWorld->GetViewForward().y;
    if (lookUp > kSteepLook) opacity *= 1.0f - 3.0f * (lookUp - kSteepLook);
    if (opacity > 0.1f) DrawGlow(texture, drop.position, kFogSize, WithAlpha(kFogColor, opacity));
}

/// Faint near the viewer, strongest some 17600 away, and gone at the edge of the box.
int DustAlpha(const XVec3& offset) {
    const int nearness = Max(Truncate(255.0f - (Square(offset.x) + Square(offset.z)) * 4.08e-7f), 0);
    return Min(nearness < 128 ? 2 * nearness : 512 - 2 * nearness, 255) / 4;
}

/// Dust hugs the ground, whatever the height of its particle.
void DrawDustCloud(TextureHandle texture, const Particle& mote, float time, int grey) {
    const XVec3& at = mote.position;
    const XVec3 sway{300.0f * std::sin((at.x - at.z) * 0.0005f + 2.0f * time), 0.0f,
                     300.0f * std::cos(1.7f * time + (at.x + at.z) * 0.0005f)};
    const XVec3 moved = mote.Moved(sway);
    const XVec3 position{moved.x, mote.ground + 15.0f * mote.size + 0.08f * mote.offset.y, moved.z};
    const float size = 50.0f * mote.size;
    DrawSprite({.texture = texture,
                .position = position,
                .size = {size, size},
                .color = PackGrey(DustAlpha(mote.offset + sway), grey),
                .rotation = (position.x + position.z) * 0.0001f});
}

}  // namespace

void Weather::Precache() {
    PrecacheAssets(m_NearSnow, m_FarSnow, m_RainStreak, m_RainFog);
}

void Weather::SetDust(bool on, float fadeTime) {
    if (!on || !m_Dust.IsFadingOut()) Switch(m_Dust, on, fadeTime);
}

void Weather::Switch(WeatherState& weather, bool on, float fadeTime) {
    if (weather.Switch(on, fadeTime)) PublishKinds();
}

bool Weather::Fade(WeatherState& weather, float seconds) {
    const bool wasOn = weather.IsOn();
    const bool isShown = weather.Fade(seconds);
    if (wasOn && !weather.IsOn()) PublishKinds();
    return isShown;
}

void Weather::PublishKinds() const {
    int32_t kinds = 0;
    for (const WeatherState* weather : {&m_Rain, &m_Snow, &m_Dust}) {
        if (weather->IsOn()) kinds |= static_cast<int32_t>(weather->GetKind());
    }
    gm->pCvars->SetInt("cl_fx_weather", kinds);
}

void Weather::Archive(CMedia& archive) {
    m_Rain.Archive(archive);
    archive.ArchiveInt(m_nNextScreenDrop);
}

void Weather::UpdateWeather() {
    if (!m_Snow.IsOn() && !m_Rain.IsOn() && !m_Dust.IsOn()) return;

    m_pGrid->Refresh(m_Rain.IsOn());
    // Only the rain stands still while the game is paused.
    if (Fade(m_Snow, g_pTimer->GetFrameTime())) UpdateSnow(g_pTimer->GetTime());
    if (Fade(m_Rain, EffectFrameStep())) UpdateRain(g_pCLFX->m_fClock);
    if (Fade(m_Dust, g_pTimer->GetFrameTime())) UpdateDust(g_pTimer->GetTime());
}

void Weather::UpdateSnow(float time) {
    constexpr Field kField{.rows = NoiseField::kSize, .box = kSnowBox, .speed = 300.0f, .speedUp = 1.0009f};
    const int grey = GreyOf(m_Snow);
    const auto fall = [time](float speed) { return XVec3{0.0f, -std::fmod(speed * time, kSnowBox), 0.0f}; };

    ForEachVisibleParticle(kField, *m_pGrid, fall, [&](const Particle& flake) {
        const XVec3 sway = SnowSway(flake, time);
        const uint32_t color = PackGrey(Truncate(flake.FadedBelow(255.0f, kSnowFadeHeight)), grey);
        if (flake.offset.LengthSquared() < kNearSnowSquared) {
            DrawGlow(m_NearSnow, flake.position + sway, flake.size, color);
        } else {
            DrawFlurry(m_FarSnow, flake, sway, color);
        }
    });
}

void Weather::UpdateRain(float time) {
    SpawnScreenDrop();

    const XVec3 velocity{cl_rain_dx->floatValue, cl_rain_dy->floatValue, cl_rain_dz->floatValue};
    const Field field{.rows = kRainRows, .box = cl_rain_range->floatValue / 2, .speed = velocity.y, .speedUp = 1.0001f};
    // A range of 0 or below leaves no box to wrap the streaks into.
    if (!(field.box > 0.0f)) return;

    const XVec3 axis = StreakAxis(velocity);
    const float level = m_Rain.GetLevel();
    const uint32_t color = PackFractions(0.0f, 0.7f * level, 0.78f * level, 0.95f * level);
    const auto fall = [&](float speed) { return XVec3{velocity.x, speed, velocity.z} * time; };

    int batched = 0;
    gm->pScene->SetStage(RenderStage::World);
    ForEachVisibleParticle(field, *m_pGrid, fall, [&](const Particle& drop) {
        DrawStreak(m_RainStreak, drop, axis, WithAlphaByte(color, Truncate(drop.FadedBelow(100.0f, kRainFadeHeight))));
        if (++batched > kStreaksPerBatch) {
            batched = 0;
            gm->pScene->SetStage(RenderStage::World);
        }
        if ((drop.row + drop.column) % 4 == 0) DrawRainFog(m_RainFog, drop);
    });
}

// Drops come faster the more the viewer looks up.
void Weather::SpawnScreenDrop() {
    const XVec3& camera = g_pEffectWorld->GetViewOrigin();
    const std::optional<float> ground = m_pGrid->GetGroundHeight(camera);
    const bool isInTheOpen = ground && *ground < camera.y;
    const uint32_t now = gm->pTimer->GetTotalMs();
    if (!isInTheOpen || static_cast<uint32_t>(m_nNextScreenDrop) >= now || gm->IsPaused()) return;

    m_nNextScreenDrop = static_cast<int32_t>(now + Truncate(200.0f - 190.0f * FacingDirection().y));
    g_pCLFX->SpawnEffect(EffectId::ScreenDrop, EventCode::None);
}

void Weather::UpdateDust(float time) {
    constexpr Field kField{.rows = NoiseField::kSize, .box = kDustBox, .speed = 600.0f, .speedUp = 1.0006f};
    const TextureHandle texture = m_DustCloud.LoadOnce();
    const int grey = GreyOf(m_Dust);
    const auto drift = [time](float speed) { return XVec3{std::fmod(speed * time, kDustBox), 0.0f, 0.0f}; };

    ForEachVisibleParticle(kField, *m_pGrid, drift,
                           [&](const Particle& mote) { DrawDustCloud(texture, mote, time, grey); });
}
