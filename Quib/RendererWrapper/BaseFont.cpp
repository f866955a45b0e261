/*
 * Loads a font face and precomputes each character's glyph and pixel size. `LoadFromFile` drops
 * the old texture, lets the subclass's `Load` fill the members, then builds the table from them,
 * even after a failure, so that no sizes of the previous texture remain.
 */
#include "Quib/RendererWrapper/BaseFont.h"

#include <algorithm>
#include <cmath>

#include "Quib/RendererWrapper/Image.h"
#include "base/Math.h"

namespace {

/// Up to here a float holds every whole number.
constexpr int32_t kLargestExactWhole = 1 << 24;

bool IsExactWhole(float size) {
    // 8 and -8 pass, 2.5 does not, and NaN fails the comparison.
    return std::abs(size) <= static_cast<float>(kLargestExactWhole) && size == std::trunc(size);
}

}  // namespace

CBaseFont::CBaseFont() = default;

CBaseFont::~CBaseFont() {
    ++s_revision;
}

int CBaseFont::LoadFromFile(const char* fileName) {
    ++s_revision;
    Unload();
    m_fileName.Assign(fileName);
    const int result = Load();
    FillCharTable();
    return result;
}

int CBaseFont::Load() {
    return -1;  // only the application knows a font format
}

int CBaseFont::Unload() {
    m_texture.reset();
    return -1;
}

void CBaseFont::FillCharTable() {
    bool whole = true;
    float largest = 0.0f;
    for (int code = 0; code < kCharCodes; ++code) {
        const TTexRect& source = GetGlyph(code);
        const TCharSize size = m_texture ? SizeOf(source) : TCharSize();
        m_chars[static_cast<size_t>(code)] = {source, size, {Truncate(size.width), Truncate(size.height)}};
        whole = whole && IsExactWhole(size.width) && IsExactWhole(size.height);
        largest = std::max({largest, std::abs(size.width), std::abs(size.height)});
    }
    // A sum of n sizes is at most n times the largest.
    if (!whole) {
        // One fractional size rules out integer sums for everything but an empty text.
        m_wholeSumLength = 0;
    } else if (largest == 0.0f) {
        m_wholeSumLength = SIZE_MAX;
    } else {
        // The largest size is a whole number of at least 1 here, so the division is defined. With
        // 32 pixels the limit is 16777216 / 32 = 524288 characters.
        m_wholeSumLength = static_cast<size_t>(kLargestExactWhole / Truncate(largest));
    }
}

bool CBaseFont::HasImage() const {
    return m_texture && m_texture->IsLoaded();
}
