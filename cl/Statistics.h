#pragma once

class IScreenTextPrinter;
struct EntityStatistics;

/// Measures the frame rate over intervals of at least a second, and holds it in between.
class FrameRateMeter {
public:
    /// Returns the rate last measured.
    float CountFrame(float now);

private:
    int m_frames = 0;
    float m_intervalStart = 0.0f;
    float m_rate = 0.0f;
};

/// Draws what "cl_showinfo" and "cl_drawfps" ask for in the lower left corner.
void DrawStatisticsOverlay(IScreenTextPrinter& printer, float fps, const EntityStatistics& entities);
