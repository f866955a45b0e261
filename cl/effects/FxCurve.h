#pragma once

#include <array>

/// A curve of straight segments between up to 16 keys. It is level before the first key and after the last.
class FxCurve {
public:
    static constexpr int kMaxKeys = 16;

    /// Replaces the value of a key at exactly this time. A new key that does not fit is ignored.
    void AddKey(float time, float value);
    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    int GetKeyCount() const { return m_nCount; }

private:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slope = 0.0f;  ///< With the intercept, the line from this key to the next.
        float intercept = 0.0f;
    };

    void UpdateSegment(int index);

    int m_nCount = 0;
    std::array<Key, kMaxKeys> m_Keys;
};
