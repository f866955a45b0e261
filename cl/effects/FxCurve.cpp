/*
 * AddKey keeps the keys in strictly ascending time and recomputes the lines between them, which
 * Evaluate then only looks up.
 */
#include "cl/effects/FxCurve.h"

void FxCurve::AddKey(float time, float value) {
    int place = 0;
    while (place < m_nCount && m_Keys[place].time < time) ++place;

    // A key of the same time is overwritten, even when the curve is full, so UpdateSegment never
    // divides by a zero difference.
    if (place == m_nCount || m_Keys[place].time != time) {
        if (m_nCount == kMaxKeys) return;
        for (int index = m_nCount++; index > place; --index) m_Keys[index] = m_Keys[index - 1];
    }
    m_Keys[place] = {time, value};
    for (int index = 0; index < m_nCount; ++index) UpdateSegment(index);
}

float FxCurve::Evaluate(float time) const {
    for (int index = m_nCount - 1; index >= 0; --index) {
        const Key& key = m_Keys[index];
        // Keys (0.1, 80) and (0.2, 500) give slope 4200 and intercept -340, so time 0.15 yields
        // 290.
        if (key.time <= time) return key.slope * time + key.intercept;
    }
    return m_Keys[0].value;
}

void FxCurve::UpdateSegment(int index) {
    Key& key = m_Keys[index];
    key.slope = 0.0f;
    if (index + 1 < m_nCount) {
        const Key& next = m_Keys[index + 1];
        key.slope = (next.value - key.value) * (1.0f / (next.time - key.time));
    }
    key.intercept = key.value - key.slope * key.time;
}
