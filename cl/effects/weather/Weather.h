#pragma once

#include <cstdint>
#include <memory>

#include "cl/effects/kit/Assets.h"
#include "cl/effects/weather/CTraceField.h"
#include "cl/effects/weather/WeatherState.h"

/// Snow, rain and dust around the viewer. No particle is stored: each frame works out all their places from the
/// manager's noise and the time. The weather outlasts a level, and a saved game holds only the rain.
class Weather {
public:
    void Precache();
    /// Makes the ground grid, which the weather needs from its first update on.
    void MakeGrid() { m_pGrid = std::make_unique<CTraceField>(); }

    // The fade times are in seconds.
    void SetSnow(bool on, float fadeTime) { Switch(m_Snow, on, fadeTime); }
    void SetRain(bool on, float fadeTime) { Switch(m_Rain, on, fadeTime); }
    /// Dust that is fading out cannot be switched on again.
    void SetDust(bool on, float fadeTime);

    void UpdateWeather();
    void Archive(CMedia& archive);

    const WeatherState& GetRain() const { return m_Rain; }
    const CTraceField& GetGrid() const { return *m_pGrid; }

private:
    void Switch(WeatherState& weather, bool on, float fadeTime);
    /// False when the kind is off, or has just faded out.
    bool Fade(WeatherState& weather, float seconds);
    /// Writes the kinds that are on into "cl_fx_weather", which nothing here reads.
    void PublishKinds() const;

    void UpdateSnow(float time);
    void UpdateRain(float time);
    void UpdateDust(float time);
    void SpawnScreenDrop();

    WeatherState m_Snow{WeatherKind::Snow};
    WeatherState m_Rain{WeatherKind::Rain};
    WeatherState m_Dust{WeatherKind::Dust};
    int32_t m_nNextScreenDrop = 0;  ///< In milliseconds of the engine's timer.
    std::unique_ptr<CTraceField> m_pGrid;

    FxTexture m_NearSnow{"textures/sfx/snow"};
    FxTexture m_FarSnow{"textures/sfx/snow2"};
    FxTexture m_RainStreak{"textures/sfx/rain"};
    FxTexture m_RainFog{"textures/sfx/rain_fog"};
    FxTexture m_DustCloud{"textures/sfx/beton_boom_smoke"};
};
