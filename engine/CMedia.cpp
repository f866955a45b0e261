#include "engine/CMedia.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

#include "base/Format.h"
#include "base/JoinIfFits.h"
#include "base/UserPath.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"
#include "platform/FileSystem.h"

static_assert(std::endian::native == std::endian::little, "numbers go to the file as they lie in memory");

namespace {

/// Large enough for a whole save to reach the file in one write.
constexpr uint32_t kLargeBufferSize = 50 * 1048576;
constexpr uint32_t kSmallBufferSize = 256;

/// Whether a name or an extension is short enough and cannot lead out of its folder.
bool IsPlainName(std::string_view name) {
    return name.size() <= XString::kMaxLength && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

}  // namespace

CMedia::~CMedia() {
    Release();
}

bool CMedia::OpenWrite(const char* name, const char* extension) {
    if (!Prepare(name, extension) || !platform::CreateParentFolders(m_Path.View())) return false;
    m_bSaving = true;
    // Nobody reads a save while it is being written.
    m_File = platform::File::Create(GetFileName(extension), platform::FileSharing::None);
    return AllocateBuffer(kLargeBufferSize);
}

bool CMedia::OpenRead(const char* name, const char* extension, bool small) {
    if (!Prepare(name, extension)) return false;
    m_bSaving = false;
    m_File = platform::File::Open(GetFileName(extension));
    if (!AllocateBuffer(small ? kSmallBufferSize : kLargeBufferSize)) return false;
    Fill();
    return true;
}

void CMedia::Close() {
    if (m_bSaving && m_File.IsOpen() && !m_bFailed) {
        Flush();
        if (!m_bFailed && !(m_File.Sync() && m_File.Close())) FailShort();
    }
    Release();
}

const char* CMedia::GetFileName(const char* extension) const {
    return va("%s.%s", m_Path, extension);
}

/// The first step of opening. The archive counts as failed until the last one, AllocateBuffer, has succeeded.
bool CMedia::Prepare(const char* name, const char* extension) {
    Release();
    Fail();
    if (!IsPlainName(name) || !IsPlainName(extension)) return false;
    // A folder or a name cut to fit the path would be another file.
    const std::string_view folder = MakeUserPath("saves/");
    m_Path = JoinIfFits(folder, name);
    return m_Path.Length() == static_cast<int>(folder.size() + std::strlen(name));
}

bool CMedia::AllocateBuffer(uint32_t size) {
    if (m_File.IsOpen()) m_pBuffer = static_cast<uint8_t*>(gm->pAllocator->Alloc(size, MemoryTag::Default));
    if (!m_pBuffer) {
        Release();
        return false;
    }
    m_nCapacity = size;
    m_bFailed = false;
    return true;
}

void CMedia::Release() {
    m_File.Close();
    if (m_pBuffer) gm->pAllocator->Free(m_pBuffer);
    m_pBuffer = nullptr;
    m_nPosition = m_nCapacity = m_nFilled = 0;
}

bool CMedia::FileHolds(uint64_t size) {
    const uint32_t buffered = m_nFilled - m_nPosition;
    if (size <= buffered) return true;
    // The buffer is a part of the file read up to where the file stands now.
    const std::optional<int64_t> end = m_File.Size();
    const std::optional<int64_t> read = m_File.Seek(0, platform::SeekOrigin::Current);
    return end && read && size - buffered <= static_cast<uint64_t>(std::max<int64_t>(*end - *read, 0));
}

bool CMedia::TransferTheLongWay(void* data, uint32_t size) {
    if (m_bSaving && m_pBuffer) {
        WriteBytes(data, size);
    } else if (!m_bSaving && !FileHolds(size)) {
        // A strict archive would print and go on, with the variable half read from the file and half as it was. The
        // archive fails instead and leaves the variable alone; the rest of the file is still read, so that the end
        // of the file is reported as it is met.
        SkipToEnd();
        FailShort();
    } else if (m_bSaving || ReadBytes(data, size) < size) {
        FailShort();
    }
    return !m_bFailed;
}

void CMedia::SkipToEnd() {
    uint8_t ignored[kSmallBufferSize];
    while (ReadBytes(ignored, sizeof ignored) == sizeof ignored) {
    }
}

void CMedia::WriteBytes(const void* data, uint32_t size) {
    for (uint32_t done = 0; done < size && !m_bFailed;) {
        const uint32_t part = std::min(size - done, m_nCapacity - m_nPosition);
        std::memcpy(m_pBuffer + m_nPosition, static_cast<const uint8_t*>(data) + done, part);
        m_nPosition += part;
        done += part;
        if (m_nPosition == m_nCapacity) Flush();
    }
}

uint32_t CMedia::ReadBytes(void* out, uint32_t size) {
    uint32_t done = 0;
    while (done < size && m_nFilled > 0) {
        if (m_nPosition == m_nFilled) Fill();
        const uint32_t part = std::min(size - done, m_nFilled - m_nPosition);
        std::memcpy(static_cast<uint8_t*>(out) + done, m_pBuffer + m_nPosition, part);
        m_nPosition += part;
        done += part;
    }
    return done;
}

void CMedia::Flush() {
    if (!m_File.Write(m_pBuffer, m_nPosition)) FailShort();
    m_nPosition = 0;
}

void CMedia::Fill() {
    m_nFilled = static_cast<uint32_t>(m_File.Read(m_pBuffer, m_nCapacity));
    m_nPosition = 0;
    if (m_nFilled == 0 && !m_bTolerant) gm->Printf("Archiving fails (Loading::EOF?)");
}

void CMedia::FailShort() {
    Fail();
    if (!m_bTolerant) gm->Printf("Archiving fails (no space?)");
}

void CMedia::ReportCorruption(const char* message) const {
    if (m_bTolerant) return;
    // Printing may use up the rotating buffer that the message lies in.
    const FixedString<512> line(message);
    gm->Printf("%s", line.c_str());
    gm->DPrintf("%s", line.c_str());
    gm->LevelPrintf(PrintLevel::Warning, "%s", line.c_str());
}
