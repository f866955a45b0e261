#include "engine/CSysTimer.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "engine/CMedia.h"
#include "engine/DeletingDestructor.h"
#include "platform/Clock.h"

namespace {

/// A scale this close to 1 is not applied.
constexpr float kScaleTolerance = 0.0001f;
constexpr uint32_t kShortestFrameMs = 1;
/// What the millisecond total can hold. A restored time beyond it comes from a damaged save, and its counts would
/// overflow the subtractions of the next frames: the counts then start from zero, and the frames go on from the
/// restored totals.
constexpr double kLongestTime = 4294967.296;

float MsToSeconds(uint32_t milliseconds) {
    return static_cast<float>(milliseconds * 0.001);
}

/// Toward zero, so a frame that the clock's period makes a hair short, as it makes 100 ms at 10 MHz, loses its last
/// millisecond. The seconds are negative after the source was reset or restored; the wrapped value then takes the total
/// back too.
uint32_t SecondsToMs(double seconds) {
    constexpr double kMsPerSecond = 1000.0;
    return static_cast<uint32_t>(Truncate64(seconds * kMsPerSecond));
}

/// The file holds the unsigned milliseconds as signed integers.
void ArchiveMs(CMedia& archive, uint32_t& milliseconds) {
    auto stored = static_cast<int32_t>(milliseconds);
    archive.ArchiveInt(stored);
    milliseconds = static_cast<uint32_t>(stored);
}

}  // namespace

CSysTimer::CSysTimer(const CSysTimer* source) : m_pSource(source) {
    Reset();
}

void* CSysTimer::DeletingDestructor(uint32_t flags) {
    return RunDeletingDestructor(this, flags);
}

void CSysTimer::Reset() {
    if (s_dPeriod == 0.0) {
        s_dFrequency = static_cast<double>(platform::ClockFrequency());
        s_dPeriod = 1.0 / s_dFrequency;
    }
    m_nTotalMs = m_nFrameMs = m_nFixedFrameMs = 0;
    m_fTime = m_fFrameTime = 0.0f;
    m_fTimeScale = 1.0f;
    m_bPaused = false;
    m_nElapsedCount = 0;
    m_nBaseCount = ReadCounter();
    m_nPreviousElapsedCount = 0;
}

bool CSysTimer::Update(uint32_t minFrameMs) {
    if (m_bPaused) return true;

    m_nCurrentCount = ReadCounter();
    m_nElapsedCount = m_nCurrentCount - m_nBaseCount;
    m_nFrameCount = m_nElapsedCount - m_nPreviousElapsedCount;

    if (const uint32_t step = GetFixedStep(); step > 0) {
        AcceptFixedFrame(step);
    } else if (!AcceptMeasuredFrame(minFrameMs)) {
        return false;
    }
    m_nPreviousElapsedCount = m_nElapsedCount;
    return true;
}

void CSysTimer::Pause() {
    if (m_bPaused) return;
    Update();
    SaveFrame();
    m_bPaused = true;
}

void CSysTimer::Resume() {
    if (!m_bPaused) return;
    m_nTotalMs = m_nSavedTotalMs;
    m_nFrameMs = m_nSavedFrameMs;
    m_fTime = MsToSeconds(m_nTotalMs);
    m_fFrameTime = MsToSeconds(m_nFrameMs);
    ContinueFrom(m_nSavedElapsedCount, m_nSavedFrameCount);
    m_bPaused = false;
    Update();
}

void CSysTimer::Archive(CMedia& archive) {
    archive.Mark("CSysTimer");
    ArchiveMs(archive, m_nFixedFrameMs);
    archive.ArchiveByte(m_bPaused);
    ArchiveMs(archive, m_nTotalMs);
    ArchiveMs(archive, m_nFrameMs);
    archive.ArchiveFloat(m_fTime);
    archive.ArchiveFloat(m_fFrameTime);
    ArchiveMs(archive, m_nSavedTotalMs);
    ArchiveMs(archive, m_nSavedFrameMs);
    archive.ArchiveFloat(m_fTimeScale);
    if (archive.IsSaving()) return;

    ContinueFrom(SecondsToCounts(m_fTime), SecondsToCounts(m_fFrameTime));
    if (m_bPaused) SaveFrame();
}

float CSysTimer::GetEffectiveScale() const {
    return m_pSource ? m_fTimeScale * m_pSource->m_fTimeScale : m_fTimeScale;
}

int64_t CSysTimer::ReadCounter() const {
    return m_pSource ? m_pSource->m_nElapsedCount : platform::ReadClock();
}

uint32_t CSysTimer::GetFixedStep() const {
    return std::max(m_nFixedFrameMs, m_pSource ? m_pSource->m_nFixedFrameMs : 0);
}

void CSysTimer::AcceptFixedFrame(uint32_t milliseconds) {
    m_nFrameMs = milliseconds;
    m_fFrameTime = MsToSeconds(milliseconds);
    ScaleFrame(m_fFrameTime);
    m_nTotalMs += m_nFrameMs;
    m_fTime += m_fFrameTime;
}

bool CSysTimer::AcceptMeasuredFrame(uint32_t minFrameMs) {
    const double seconds = static_cast<double>(m_nFrameCount) * s_dPeriod;
    m_fFrameTime = static_cast<float>(seconds);
    m_nFrameMs = SecondsToMs(seconds);
    if (m_nFrameMs < minFrameMs) return false;

    ScaleFrame(seconds);
    if (m_nFrameMs == 0) {
        m_nFrameMs = kShortestFrameMs;
        m_fFrameTime = MsToSeconds(kShortestFrameMs);
    }
    m_nTotalMs += m_nFrameMs;
    m_fTime = MsToSeconds(m_nTotalMs);
    return true;
}

/// A measured frame's seconds come in double precision, and are rounded to a float only once they are scaled.
void CSysTimer::ScaleFrame(double seconds) {
    const float scale = GetEffectiveScale();
    if (std::fabs(scale - 1.0f) <= kScaleTolerance) return;
    m_fFrameTime = static_cast<float>(seconds * scale);
    m_nFrameMs = SecondsToMs(m_fFrameTime);
}

int64_t CSysTimer::SecondsToCounts(float seconds) {
    if (!(std::fabs(seconds) <= kLongestTime)) return 0;
    return Truncate64(static_cast<double>(seconds) * s_dFrequency);
}

void CSysTimer::SaveFrame() {
    m_nSavedTotalMs = m_nTotalMs;
    m_nSavedFrameMs = m_nFrameMs;
    m_nSavedElapsedCount = m_nElapsedCount;
    m_nSavedFrameCount = m_nFrameCount;
}

/// Moves time zero so that the counter now reads `elapsedCount`, with a frame of `frameCount` not yet accepted.
void CSysTimer::ContinueFrom(int64_t elapsedCount, int64_t frameCount) {
    m_nElapsedCount = elapsedCount;
    m_nFrameCount = frameCount;
    m_nBaseCount = ReadCounter() - elapsedCount;
    m_nPreviousElapsedCount = elapsedCount - frameCount;
}
