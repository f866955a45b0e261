#pragma once

class IScreenTextPrinter;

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

struct EntityCounts {
    int total = 0;
    int withSound = 0;
    int updated = 0;
    int solid = 0;
};

/// Draws what "cl_showinfo" and "cl_drawfps" ask for in the lower left corner.
void DrawStatisticsOverlay(IScreenTextPrinter& printer, float fps, const EntityCounts& entities);
