#pragma once

#include <cstdint>

class CMedia;

/// Measures frame time and running time, from the platform's clock or from the counts of another timer.
///
/// The client's timer takes the engine's game timer as its source, and so follows that timer's scale and fixed step.
/// Host and module both compile this class and work on each other's objects: the field order is fixed, and its one
/// virtual slot is the deleting destructor of the platform's compiler (see DeletingDestructor.h).
class CSysTimer final {
public:
    /// Starts running at time zero. The source, if any, must outlive this timer.
    explicit CSysTimer(const CSysTimer* source = nullptr);

    virtual void* DeletingDestructor(uint32_t flags);

    /// Starts again from zero: running, unscaled and without a fixed step.
    void Reset();

    /// Ends a frame. A frame shorter than the minimum is refused with false and goes on until the next call.
    bool Update(uint32_t minFrameMs = 0);

    void Pause();
    /// Goes on from where Pause stopped, with one frame as long as the last one before the pause.
    void Resume();

    void Archive(CMedia& archive);

    /// The running time in seconds.
    float GetTime() const { return m_fTime; }
    /// The length of the last frame in seconds, after scaling.
    float GetFrameTime() const { return m_fFrameTime; }
    uint32_t GetTotalMs() const { return m_nTotalMs; }
    uint32_t GetFrameMs() const { return m_nFrameMs; }
    bool IsPaused() const { return m_bPaused; }

    float GetTimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }
    /// This timer's scale times its source's: what a frame's real length is multiplied by.
    float GetEffectiveScale() const;

    /// Makes every frame last this long before scaling; 0 goes back to measuring.
    void SetFixedFrameMs(uint32_t milliseconds) { m_nFixedFrameMs = milliseconds; }

private:
    int64_t ReadCounter() const;
    uint32_t GetFixedStep() const;
    void AcceptFixedFrame(uint32_t milliseconds);
    bool AcceptMeasuredFrame(uint32_t minFrameMs);
    void ScaleFrame(double seconds);
    static int64_t SecondsToCounts(float seconds);
    void SaveFrame();
    void ContinueFrom(int64_t elapsedCount, int64_t frameCount);

    /// The counts per second of the platform's clock, and the seconds of one count, for all timers. Both are 0 until
    /// the first Reset reads them.
    static inline double s_dFrequency = 0.0;
    static inline double s_dPeriod = 0.0;

    // Counts are ticks of the platform's clock, or of the source's.
    int64_t m_nBaseCount = 0;
    int64_t m_nPreviousElapsedCount = 0;
    int64_t m_nElapsedCount = 0;
    int64_t m_nCurrentCount = 0;
    int64_t m_nFrameCount = 0;
    int64_t m_nSavedFrameCount = 0;
    int64_t m_nSavedElapsedCount = 0;
    const CSysTimer* m_pSource = nullptr;
    uint32_t m_nTotalMs = 0;
    uint32_t m_nFrameMs = 0;
    uint32_t m_nSavedTotalMs = 0;
    uint32_t m_nSavedFrameMs = 0;
    float m_fTime = 0.0f;
    float m_fFrameTime = 0.0f;
    float m_fTimeScale = 1.0f;
    bool m_bPaused = false;
    uint32_t m_nFixedFrameMs = 0;
};
