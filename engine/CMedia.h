#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/FixedString.h"
#include "base/Memory.h"
#include "engine/CEvent.h"
#include "platform/File.h"

struct XEuler;
struct XMatrix;
struct XMatrix3;

/// What stands before every value of a save file.
enum class ArchiveTag : uint32_t {
    Byte = 0,
    Char = 1,
    UChar = 2,
    UShort = 3,
    Short = 4,
    Int = 5,
    UInt = 6,
    Word32 = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Path = 11,
    Vec3 = 12,
    Euler = 13,
    CharPtr = 16,
    StringPtr = 17,
    Event = 18,
    Args = 19,
    Block = 20,
    AllocBlock = 21,
    AllocText = 22,
    /// Never written: what a tag reads as when the file has ended.
    Missing = 23,
};

/// The values of CMedia::ArchiveRecord.
struct ArchivedRecord {
    int32_t head = 0;
    float values[6] = {};
    uint32_t tail = 0;
};

/// The archive of a saved game. Each operation writes its variable while saving and reads it back while loading, so
/// one function describes both directions.
///
/// Every value is tagged with its type, so loading notices at once when the file does not match the code. The archive
/// then fails: the variable keeps its value and all later operations do nothing.
///
/// The host opens and closes the archive and the module archives into it, each with its own copy of this code. So the
/// object is the host's fields and nothing else, laid out as the host lays them out: a system file handle, a buffer
/// from the engine's allocator and plain values. Whatever else the code needs it works out from them.
class CMedia {
public:
    /// A tolerant archive fails without a message, and also on a wrong mark.
    explicit CMedia(bool tolerant = false) : m_bTolerant(tolerant) {
        static_assert(std::is_standard_layout_v<CMedia>);
        // Where the host, a 32-bit program, has each field.
        static_assert(sizeof(void*) != 4 || (offsetof(CMedia, m_pBuffer) == 0 && offsetof(CMedia, m_nPosition) == 4 &&
                                             offsetof(CMedia, m_nCapacity) == 8 && offsetof(CMedia, m_nFilled) == 12 &&
                                             offsetof(CMedia, m_bTolerant) == 16 && offsetof(CMedia, m_bFailed) == 17 &&
                                             offsetof(CMedia, m_bSaving) == 18 && offsetof(CMedia, m_Reserved) == 19 &&
                                             offsetof(CMedia, m_File) == 20 && sizeof m_File == 4 &&
                                             offsetof(CMedia, m_Path) == 24 && sizeof(CMedia) == 156));
    }
    /// Lets go of the file and the buffer.
    ~CMedia();
    CMedia(const CMedia&) = delete;
    CMedia& operator=(const CMedia&) = delete;

    /// Begins a save in the user's "saves" folder, in the place of a file of that name. False also for a name that
    /// leaves the folder, or that does not fit the path together with the folder.
    bool OpenWrite(const char* name, const char* extension);
    /// A small buffer suits reading just the head of a file.
    bool OpenRead(const char* name, const char* extension, bool small = false);
    /// Writes out a save and waits until it is on the disk; HasFailed tells afterwards.
    void Close();
    const char* GetFileName(const char* extension) const;

    bool IsSaving() const { return m_bSaving; }
    bool IsLoading() const { return !m_bSaving; }
    bool HasFailed() const { return m_bFailed; }
    /// For a caller that has read a value which cannot be right.
    void Fail() { m_bFailed = true; }

    /// Writes the tag, or reads one and compares. False once the archive has failed.
    bool CheckIntegrity(ArchiveTag tag) {
        if (IsBuffered(sizeof tag) && (m_bSaving || BufferHolds(&tag, sizeof tag))) {
            CopyBuffered(&tag, sizeof tag);
            return true;
        }
        return CheckIntegrityTheLongWay(tag);
    }
    /// Writes a section's name, or reads it and compares. A strict archive prints a mismatch and goes on.
    void Mark(const char* name);

    void ArchiveByte(bool& value);
    void ArchiveByte(uint8_t& value) { ArchiveNumber(ArchiveTag::Byte, value); }
    void ArchiveChar(int8_t& value) { ArchiveNumber(ArchiveTag::Char, value); }
    void ArchiveUChar(uint8_t& value) { ArchiveNumber(ArchiveTag::UChar, value); }
    void ArchiveUShort(uint16_t& value) { ArchiveNumber(ArchiveTag::UShort, value); }
    void ArchiveShort(int16_t& value) { ArchiveNumber(ArchiveTag::Short, value); }
    void ArchiveInt(int32_t& value) { ArchiveNumber(ArchiveTag::Int, value); }
    void ArchiveUInt(uint32_t& value) { ArchiveNumber(ArchiveTag::UInt, value); }
    void ArchiveWord32(uint32_t& value) { ArchiveNumber(ArchiveTag::Word32, value); }
    void ArchiveFloat(float& value) { ArchiveNumber(ArchiveTag::Float, value); }
    void ArchiveDouble(double& value) { ArchiveNumber(ArchiveTag::Double, value); }

    void ArchiveVec3(XVec3& value);
    void ArchiveEuler(XEuler& value);
    void ArchiveMatrix(XMatrix& value);
    void ArchiveMatrix3(XMatrix3& value);
    void ArchiveRecord(ArchivedRecord& value);

    void Archive(XString& text);
    /// A name that the game hands to the engine, such as a texture's or a sound's. A save is outside input: loading
    /// takes a name that lies outside the game's folder as empty, says so with the file's name, and goes on.
    void ArchiveDataName(XString& name) {
        // An empty name, as most are, lies inside the game's folder.
        if (!ArchiveEmptyText(ArchiveTag::String, name)) ArchiveDataNameTheLongWay(name);
    }
    void ArchivePath(XPathString& path);
    /// A text that may be null. Loading fills the caller's buffer or, with `allocate`, a new one from the engine's
    /// allocator; `capacity` is the most characters that either may take, the terminator included.
    void ArchiveCharPtr(char*& text, uint32_t capacity, bool allocate);
    void ArchiveStringPtr(char16_t*& text, uint32_t capacity, bool allocate);
    /// Loads into a new buffer from the engine's allocator; an empty text loads as null.
    void ArchiveAllocText(char*& text, uint32_t capacity, MemoryTag memoryTag);

    /// Bytes whose number both sides know.
    void ArchiveBlock(void* data, uint32_t length) {
        if (CheckIntegrity(ArchiveTag::Block)) Transfer(data, length);
    }
    /// As ArchiveBlock, but loads into a new buffer from the engine's allocator.
    void ArchiveAllocBlock(void*& data, uint32_t length, MemoryTag memoryTag);

    /// Loading appends to the container.
    void ArchiveArgs(CVarsContainer& args);
    /// Loading takes an event from this side's pool; when that is full, the event is skipped and loads as null.
    void ArchiveEvent(EventPtr& event);

private:
    bool Prepare(const char* name, const char* extension);
    bool AllocateBuffer(uint32_t size);
    void Release();

    // A save or a load is a stream of small values, nearly all of which lie whole in the buffer, or fit in it. They
    // take the short way, inline; the long ways, out of line, handle the edges of the buffer, the end of the file, a
    // failed archive and a wrong tag.

    /// Whether `size` more bytes fit in the buffer without filling it while saving, or lie in it while loading. Never
    /// once the archive has failed.
    bool IsBuffered(uint32_t size) const {
        return !m_bFailed && size < (m_bSaving ? m_nCapacity : m_nFilled + 1) - m_nPosition;
    }
    /// Takes bytes that IsBuffered has allowed, and gives their place in the buffer.
    uint8_t* TakeBuffered(uint32_t size) {
        uint8_t* place = m_pBuffer + m_nPosition;
        m_nPosition += size;
        return place;
    }
    /// Moves bytes that IsBuffered has allowed.
    void CopyBuffered(void* data, uint32_t size) {
        uint8_t* place = TakeBuffered(size);
        if (m_bSaving) {
            std::memcpy(place, data, size);
        } else {
            std::memcpy(data, place, size);
        }
    }
    /// Loading: whether the buffer and the rest of the file hold `size` more bytes.
    bool FileHolds(uint64_t size);
    /// Loading: whether the next bytes, which IsBuffered has allowed, are these.
    bool BufferHolds(const void* bytes, uint32_t size) const {
        return std::memcmp(m_pBuffer + m_nPosition, bytes, size) == 0;
    }
    bool CheckIntegrityTheLongWay(ArchiveTag tag);

    /// Writes or reads a value's bytes. A value that the file does not hold in full is not touched.
    bool Transfer(void* data, uint32_t size) {
        if (!IsBuffered(size)) return TransferTheLongWay(data, size);
        // An empty block may come without a place, which memcpy must not be given.
        if (size > 0) CopyBuffered(data, size);
        return true;
    }
    bool TransferTheLongWay(void* data, uint32_t size);
    /// Loading: reads what is left of the file, up to the refill that finds its end.
    void SkipToEnd();
    void WriteBytes(const void* data, uint32_t size);
    uint32_t ReadBytes(void* out, uint32_t size);
    void Flush();
    void Fill();
    void FailShort();
    void ReportCorruption(const char* message) const;

    /// A number lies in the file as its tag and its bytes. Nearly always both lie whole in the buffer, or fit in it,
    /// and move at once; a wrong tag, or a number at the edge of the buffer, takes the long way.
    template <typename T>
    void ArchiveNumber(ArchiveTag tag, T& value) {
        constexpr uint32_t kSize = sizeof tag + sizeof value;
        if (IsBuffered(kSize) && (m_bSaving || BufferHolds(&tag, sizeof tag))) {
            uint8_t* place = TakeBuffered(kSize);
            if (m_bSaving) {
                std::memcpy(place, &tag, sizeof tag);
                std::memcpy(place + sizeof tag, &value, sizeof value);
            } else {
                std::memcpy(&value, place + sizeof tag, sizeof value);
            }
            return;
        }
        ArchiveNumberTheLongWay(tag, &value, sizeof value);
    }
    void ArchiveNumberTheLongWay(ArchiveTag tag, void* value, uint32_t size);
    template <typename Triple>
    void ArchiveTriple(ArchiveTag tag, Triple& value);
    /// Most texts of a save are empty names. Such a text lies in the file as these four words, which move at once
    /// when the buffer holds them or has room for them. False, with nothing moved, for any other text, or a damaged
    /// one, which takes the long way.
    template <typename Text>
    bool ArchiveEmptyText(ArchiveTag tag, Text& text) {
        uint32_t emptyText[] = {static_cast<uint32_t>(tag), static_cast<uint32_t>(ArchiveTag::UInt), 0,
                                static_cast<uint32_t>(ArchiveTag::Block)};
        if (!IsBuffered(sizeof emptyText) || !(m_bSaving ? text.IsEmpty() : BufferHolds(emptyText, sizeof emptyText))) {
            return false;
        }
        CopyBuffered(emptyText, sizeof emptyText);
        if (!m_bSaving) text.Clear();
        return true;
    }
    template <typename Text>
    void ArchiveFixedText(ArchiveTag tag, Text& text);
    /// ArchiveDataName of a name that does not take the short way of an empty text.
    void ArchiveDataNameTheLongWay(XString& name);
    template <typename Char>
    void ArchiveNullableText(ArchiveTag tag, Char*& text, uint32_t capacity, bool allocate);
    template <typename Char>
    void LoadNewText(Char*& text, uint32_t length, MemoryTag memoryTag);
    bool AcceptLength(uint32_t length, uint32_t capacity, uint32_t charSize);
    void RefuseLength();
    void* LoadNewBlock(uint32_t size, uint32_t spare, MemoryTag memoryTag);
    void ArchiveArgumentList(CVarsContainer& args);
    CEventVar ArchiveArgument(const CEventVar& argument);

    uint8_t* m_pBuffer = nullptr;
    /// Saving: the bytes waiting in the buffer. Loading: the next byte to read.
    uint32_t m_nPosition = 0;
    uint32_t m_nCapacity = 0;
    /// Loading: the valid bytes in the buffer.
    uint32_t m_nFilled = 0;
    bool m_bTolerant;
    bool m_bFailed = false;
    bool m_bSaving = false;
    [[maybe_unused]] uint8_t m_Reserved = 0;
    /// A system file handle, -1 while none is open.
    platform::File m_File;
    /// Folder and base name of the file.
    XString m_Path;
};
