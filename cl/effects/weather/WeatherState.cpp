/*
 * Moves one kind of weather between off, on and fading out, with a level that Fade steps by the
 * elapsed share of the fade time.
 */
#include "cl/effects/weather/WeatherState.h"

#include "base/Math.h"
#include "cl/effects/EffectArchive.h"

bool WeatherState::Switch(bool on, float fadeTime) {
    if (m_Phase == (on ? Phase::On : Phase::Off)) return false;

    m_Phase = on ? Phase::On : Phase::FadingOut;
    m_fFadeTime = fadeTime;
    if (on) m_fLevel = 0.0f;
    return on;
}

bool WeatherState::Fade(float seconds) {
    if (!IsOn()) return false;

    const float step = m_fFadeTime > 0.0f ? seconds / m_fFadeTime : 1.0f;
    m_fLevel = Min(m_fLevel + (IsFadingOut() ? -step : step), 1.0f);
    // A level of exactly 0 still counts as on; the kind goes off at the next step down.
    if (m_fLevel >= 0.0f) return true;

    m_fLevel = 0.0f;
    m_Phase = Phase::Off;
    return false;
}

void WeatherState::Archive(CMedia& archive) {
    ArchiveAsUInt(archive, m_Phase);
    archive.ArchiveFloat(m_fFadeTime);
    archive.ArchiveFloat(m_fLevel);
}
