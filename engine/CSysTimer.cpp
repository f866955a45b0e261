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
/// What the millisecond total can hold; a restored time beyond it is damaged.
constexpr double kLongestTime = 4294967.296;

float MsToSeconds(uint32_t milliseconds) {
    return static_cast<float>(milliseconds * 0.001);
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
    m_nCurrentCount = 0;
    ContinueFrom(0, 0);
    SaveFrame();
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
    ScaleFrame();
    m_nTotalMs += m_nFrameMs;
    m_fTime += m_fFrameTime;
}

bool CSysTimer::AcceptMeasuredFrame(uint32_t minFrameMs) {
    m_fFrameTime = static_cast<float>(static_cast<double>(m_nFrameCount) * s_dPeriod);
    // The count is negative after the source was reset or restored; the wrapped value then takes the total back too.
    m_nFrameMs = static_cast<uint32_t>(CountsToMs(m_nFrameCount));
    if (m_nFrameMs < minFrameMs) return false;

    ScaleFrame();
    if (m_nFrameMs == 0) {
        m_nFrameMs = kShortestFrameMs;
        m_fFrameTime = MsToSeconds(kShortestFrameMs);
    }
    m_nTotalMs += m_nFrameMs;
    m_fTime = MsToSeconds(m_nTotalMs);
    return true;
}

void CSysTimer::ScaleFrame() {
    const float scale = GetEffectiveScale();
    if (std::fabs(scale - 1.0f) <= kScaleTolerance) return;
    m_fFrameTime *= scale;
    m_nFrameMs = static_cast<uint32_t>(Truncate(m_fFrameTime * 1000.0f));
}

/// Toward zero. In whole numbers, since through the period a frame of exactly 100 ms at 10 MHz comes out a hair short,
/// and would lose its last millisecond.
int64_t CSysTimer::CountsToMs(int64_t counts) {
    constexpr int64_t kWholeMsPerSecond = 1000;
    const auto frequency = static_cast<int64_t>(s_dFrequency);
    const int64_t seconds = counts / frequency;
    return seconds * kWholeMsPerSecond + (counts - seconds * frequency) * kWholeMsPerSecond / frequency;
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
