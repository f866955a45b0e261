/*
 * Compares client time with the stored time of the last refresh.
 */
#include "cl/Quib/GameEditor/RefreshTimer.h"

#include "cl/core/ClientGlobals.h"

bool RefreshTimer::IsDue() {
    const float now = g_pTimer ? g_pTimer->GetTime() : 0.0f;
    // After a refresh at 10.0, a call at 12.0 still answers false and one at 12.1 answers true.
    if (m_fLastRefresh != 0.0f && m_fLastRefresh + kPeriod >= now) return false;
    m_fLastRefresh = now;
    return true;
}
