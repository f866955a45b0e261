#pragma once

#include <cstdint>

class CMedia;

/// The values are the bits of "cl_fx_weather".
enum class WeatherKind : int32_t { Rain = 1, Snow = 2, Dust = 4 };

/// Whether one kind of weather is on, and how far it has faded in.
class WeatherState {
public:
    explicit WeatherState(WeatherKind kind) : m_Kind(kind) {}

    /// Fades in from nothing, or out from the present level, over that many seconds. True when it has come on.
    bool Switch(bool on, float fadeTime);
    /// False when the kind is off, or has just faded out.
    bool Fade(float seconds);
    void Archive(CMedia& archive);

    bool IsOn() const { return m_Phase != Phase::Off; }
    bool IsFadingOut() const { return m_Phase == Phase::FadingOut; }
    WeatherKind GetKind() const { return m_Kind; }
    /// From 0 to 1.
    float GetLevel() const { return m_fLevel; }

private:
    enum class Phase : uint32_t { Off = 0, On = 1, FadingOut = 2 };

    WeatherKind m_Kind;
    Phase m_Phase = Phase::Off;
    float m_fLevel = 0.0f;
    float m_fFadeTime = 0.0f;
};
