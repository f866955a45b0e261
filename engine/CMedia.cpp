#include "engine/CMedia.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "base/Format.h"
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
    Abandon();
}

bool CMedia::OpenWrite(const char* name, const char* extension) {
    if (!Prepare(name, extension) || !platform::CreateParentFolders(m_Path)) return false;
    m_bSaving = true;
    // Nobody reads a save while it is being written.
    m_File = platform::File::Create(GetTemporaryName(), platform::FileSharing::None);
    return AllocateBuffer(kLargeBufferSize);
}

bool CMedia::OpenRead(const char* name, const char* extension, bool small) {
    if (!Prepare(name, extension)) return false;
    m_bSaving = false;
    m_File = platform::File::Open(GetFileName(extension));
    if (!AllocateBuffer(small ? kSmallBufferSize : kLargeBufferSize)) return false;
    m_nRemaining = static_cast<uint64_t>(m_File.Size().value_or(0));
    Fill();
    return true;
}

void CMedia::Close() {
    if (m_bSaving && m_File.IsOpen() && !m_bFailed) {
        Flush();
        if (!m_bFailed && !Commit()) FailShort();
    }
    Abandon();
}

const char* CMedia::GetFileName(const char* extension) const {
    return va("%s.%s", m_Path, extension);
}

const char* CMedia::GetTemporaryName() const {
    return va("%s.tmp", GetFileName(m_Extension.c_str()));
}

/// The first step of opening. The archive counts as failed until the last one, AllocateBuffer, has succeeded.
bool CMedia::Prepare(const char* name, const char* extension) {
    Abandon();
    Fail();
    if (!IsPlainName(name) || !IsPlainName(extension)) return false;
    m_Path = MakeUserPath("saves/");
    m_Path.Append(name);
    m_Extension = extension;
    return true;
}

bool CMedia::AllocateBuffer(uint32_t size) {
    if (m_File.IsOpen()) m_pBuffer = static_cast<uint8_t*>(gm->pAllocator->Alloc(size, MemoryTag::Default));
    if (!m_pBuffer) {
        Abandon();
        return false;
    }
    m_nCapacity = size;
    m_bFailed = false;
    MeasureShortWay();
    return true;
}

/// Puts the finished temporary file in the save's place.
bool CMedia::Commit() {
    if (!m_File.Sync()) return false;
    if (m_File.Close() && platform::RenameFile(GetTemporaryName(), GetFileName(m_Extension.c_str()))) return true;
    platform::DeleteFile(GetTemporaryName());
    return false;
}

/// Lets go of file and buffer. A save that is still open is thrown away.
void CMedia::Abandon() {
    // Windows deletes no file that is still open.
    const bool unfinished = m_bSaving && m_File.IsOpen();
    m_File.Close();
    if (unfinished) platform::DeleteFile(GetTemporaryName());
    if (m_pBuffer) gm->pAllocator->Free(m_pBuffer);
    m_pBuffer = nullptr;
    m_nPosition = m_nCapacity = m_nFilled = 0;
    m_nRemaining = 0;
    MeasureShortWay();
}

bool CMedia::TransferTheLongWay(void* data, uint32_t size) {
    if (m_bSaving && m_pBuffer) {
        WriteBytes(data, size);
    } else if (!m_bSaving && size > m_nRemaining) {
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
    MeasureShortWay();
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
    m_nRemaining -= std::min<uint64_t>(done, m_nRemaining);
    MeasureShortWay();
    return done;
}

void CMedia::Flush() {
    if (!m_File.Write(m_pBuffer, m_nPosition)) FailShort();
    m_nPosition = 0;
    MeasureShortWay();
}

void CMedia::Fill() {
    m_nFilled = static_cast<uint32_t>(m_File.Read(m_pBuffer, m_nCapacity));
    m_nPosition = 0;
    MeasureShortWay();
    if (m_nFilled == 0 && !m_bTolerant) gm->Printf("Archiving fails (Loading::EOF?)");
}

void CMedia::MeasureShortWay() {
    if (m_bFailed) {
        m_nShortWayLimit = 0;
    } else if (m_bSaving) {
        m_nShortWayLimit = m_nCapacity - m_nPosition;
    } else {
        m_nShortWayLimit = static_cast<uint32_t>(std::min<uint64_t>(m_nFilled - m_nPosition, m_nRemaining)) + 1;
    }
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
