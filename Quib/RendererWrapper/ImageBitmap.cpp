#include "Quib/RendererWrapper/ImageBitmap.h"

#include "Quib/GUIShared/ScopedStream.h"
#include "Quib/GUIShared/Toolkit.h"
#include "base/Color.h"

namespace {

constexpr int kWidthOffset = 12;
constexpr int kHeightOffset = 14;
constexpr int kDepthOffset = 16;
constexpr int kHeaderSize = 18;
constexpr int kBitsPerByte = 8;

/// Reads a whole file into zeroed bytes, which a failed read leaves as far as it came.
int ReadImageFile(CAdvIOStream& stream, const char* name, std::vector<uint8_t>& bytes) {
    int size = 0;
    // A stream that cannot tell its size answers -1 for it, which would make a buffer smaller than the file: such a
    // file is refused as one that cannot be opened.
    int code = stream.GetSize(&size);
    if (code == kStreamOk && size == 0) {
        ReportToolkitError("Image Load Failure \"%s\", zero size", name);
        return kStreamFailed;
    }
    if (code != kStreamOk) {
        ReportToolkitError("Image Load Failure \"%s\", code %d", name, code);
        return code;
    }

    bytes.assign(size, 0);
    code = stream.Read(bytes.data(), size);
    if (code != kStreamOk) ReportToolkitError("Failure to load text source from stream, code %d", code);
    return code;
}

}  // namespace

int CImageBitmap::LoadFromFile(const char* name) {
    if (!name) return kStreamFailed;
    ScopedStream file(name, kOpenToLoad);
    if (const int code = file.OpenCode()) {
        ReportToolkitError("Image Load Failure \"%s\", code %d", name, code);
        return code;
    }
    FreeData();
    // On a failed read, the header stays that of the last file read.
    if (const int code = ReadImageFile(*file, name, m_file)) return code;
    ReadHeader();

    const int code = file.Close();
    if (code != kStreamOk) ReportToolkitError("Failure to load text source from file '%s', code %d", name, code);
    return code;
}

void CImageBitmap::ReadHeader() {
    // A file too short for a header reads as zeros where it ends: its bytes, not those after them.
    const auto byte = [this](int offset) { return offset < std::ssize(m_file) ? m_file[offset] : 0; };
    const auto word = [&byte](int offset) { return byte(offset) | byte(offset + 1) << kBitsPerByte; };
    m_size = {word(kWidthOffset), word(kHeightOffset)};
    m_bitsPerPixel = byte(kDepthOffset);
}

void CImageBitmap::FreeData() {
    std::vector<uint8_t>().swap(m_file);
}

uint32_t CImageBitmap::GetPixel(TPoint2D point) const {
    const int64_t rowBytes = m_size.x * m_bitsPerPixel / kBitsPerByte;
    const int64_t fileRow = int64_t{m_size.y} - 1 - point.y;
    const int64_t offset = kHeaderSize + fileRow * rowBytes + int64_t{point.x} * m_bitsPerPixel / kBitsPerByte;
    if (offset < 0) return 0;

    const auto byte = [&](int64_t at) { return at < std::ssize(m_file) ? m_file[static_cast<size_t>(at)] : 0; };
    return PackColor(0, byte(offset + 2), byte(offset + 1), byte(offset));
}
