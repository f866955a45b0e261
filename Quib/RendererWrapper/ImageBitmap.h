#pragma once

#include <cstdint>
#include <vector>

#include "Quib/GUIShared/Geometry.h"

/// An uncompressed TGA file held in memory, for code that reads single pixels.
class CImageBitmap {
public:
    /// 0, or a code after a report. A file that opens but cannot be read leaves zeros, in the size of the last one.
    int LoadFromFile(const char* name);
    /// Drops the bytes, and keeps the size.
    void FreeData();

    TPoint2D GetSize() const { return m_size; }
    /// 0x00RRGGBB, with row 0 at the top; 0 for a point whose bytes lie outside the file.
    uint32_t GetPixel(TPoint2D point) const;

private:
    void ReadHeader();

    std::vector<uint8_t> m_file;
    int32_t m_bitsPerPixel = 0;
    TPoint2D m_size;
};
