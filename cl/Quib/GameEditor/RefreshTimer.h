#pragma once

/// Paces the refresh of a tool that shows the world's state: due at the first ask, and then once more than two seconds
/// of client time have passed since the last refresh.
class RefreshTimer {
public:
    static constexpr float kPeriod = 2.0f;  // seconds

    /// When it answers true, the next period starts now.
    bool IsDue();

private:
    float m_fLastRefresh = 0.0f;  ///< 0 until the first refresh
};
