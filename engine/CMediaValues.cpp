// How each kind of value lies in an archive. CMedia.cpp has the file and the buffer.

#include <bit>
#include <cstring>
#include <iterator>
#include <string>

#include "base/DataName.h"
#include "base/Format.h"
#include "base/XEuler.h"
#include "base/XMatrix.h"
#include "engine/CMedia.h"
#include "engine/EngineInterface.h"
#include "engine/EventPool.h"
#include "engine/IEngineAllocator.h"
#include "engine/Print.h"

namespace {

/// The length of a text whose pointer is null.
constexpr uint32_t kNullLength = 0xffffffff;
/// The work buffer for the text of an event's argument.
constexpr uint32_t kArgumentTextSize = 16384;

// Counts characters, not bytes, and leaves out the terminator: u"abc" gives 3 though it takes 6
// bytes. The text must not be null, so callers test the pointer first.
template <typename Char>
uint32_t LengthOf(const Char* text) {
    return static_cast<uint32_t>(std::char_traits<Char>::length(text));
}

}  // namespace

bool CMedia::CheckIntegrityTheLongWay(ArchiveTag tag) {
    if (m_bFailed) return false;
    if (m_bSaving) return Transfer(&tag, sizeof tag);

    ArchiveTag found{};
    // At the end of the file ReadBytes may have filled only part of `found`. Missing replaces such
    // a fragment, so it can neither match by chance nor show up in the message as a tag.
    if (ReadBytes(&found, sizeof found) < sizeof found) found = ArchiveTag::Missing;
    if (found == tag) return true;
    Fail();
    ReportCorruption(va("CMedia::CheckIntegrity : corrupted file (tag %d instead of %d)", found, tag));
    return false;
}

void CMedia::ArchiveNumberTheLongWay(ArchiveTag tag, void* value, uint32_t size) {
    if (CheckIntegrity(tag)) Transfer(value, size);
}

void CMedia::Mark(const char* name) {
    const XString expected(name);
    // Starting out equal makes the comparison below pass while saving, and also when Archive fails
    // and leaves `found` alone. A failure is thus not reported a second time as a wrong mark.
    XString found = expected;
    Archive(found);
    if (found == expected) return;
    // Only one of these two steps has an effect: a tolerant archive fails and ReportCorruption
    // stays silent, a strict one prints and remains usable.
    if (m_bTolerant) Fail();
    ReportCorruption(va("CMedia::Mark : corrupted file (mark '%s' instead of '%s')", found, expected));
}

// The flag goes through a whole byte because a file may hold any value there: a loaded 2 becomes
// true, rather than being copied raw into a bool. If loading fails, `byte` still holds the old
// flag.
void CMedia::ArchiveByte(bool& value) {
    uint8_t byte = value;
    ArchiveByte(byte);
    value = byte != 0;
}

// A value of several items is loaded into a copy, so that a failure in its midst leaves the variable whole.

void CMedia::ArchiveVec3(XVec3& value) {
    ArchiveTriple(ArchiveTag::Vec3, value);
}

void CMedia::ArchiveEuler(XEuler& value) {
    ArchiveTriple(ArchiveTag::Euler, value);
}

template <typename Triple>
void CMedia::ArchiveTriple(ArchiveTag tag, Triple& value) {
    // A triple lies in the file as its tag and three tagged floats. Nearly always these words lie whole in the buffer,
    // or fit in it, and move at once.
    constexpr auto kFloat = static_cast<uint32_t>(ArchiveTag::Float);
    // Seven words, 28 bytes. The value of an axis stands at 2 * axis + 2, so axis 1 is word 4,
    // right behind its Float tag in word 3.
    uint32_t words[] = {static_cast<uint32_t>(tag), kFloat, 0, kFloat, 0, kFloat, 0};
    if (IsBuffered(sizeof words)) {
        if (m_bSaving) {
            for (int axis = 0; axis < 3; ++axis) words[2 * axis + 2] = std::bit_cast<uint32_t>(value[axis]);
            return CopyBuffered(words, sizeof words);
        }
        // This only peeks: m_nPosition stays put until all four tags have matched. On a mismatch
        // the long way reads the same bytes again and reports the tag that is wrong.
        uint32_t found[std::size(words)];
        std::memcpy(found, m_pBuffer + m_nPosition, sizeof found);
        if (found[0] == words[0] && found[1] == kFloat && found[3] == kFloat && found[5] == kFloat) {
            CopyBuffered(found, sizeof found);
            for (int axis = 0; axis < 3; ++axis) value[axis] = std::bit_cast<float>(found[2 * axis + 2]);
            return;
        }
    }

    Triple copy = value;
    // The result can be ignored, since after a failure each ArchiveFloat does nothing and the last
    // line keeps the copy from being stored.
    CheckIntegrity(tag);
    ArchiveFloat(copy[0]);
    ArchiveFloat(copy[1]);
    ArchiveFloat(copy[2]);
    if (!m_bFailed) value = copy;
}

// The matrix has no tag of its own, only one before each element.
void CMedia::ArchiveMatrix(XMatrix& value) {
    XMatrix copy = value;
    for (float& element : copy.m) ArchiveFloat(element);
    if (!m_bFailed) value = copy;
}

void CMedia::ArchiveMatrix3(XMatrix3& value) {
    XMatrix3 copy = value;
    // ArchiveVec3 protects just the row it is given. Without the copy, a failure in the second row
    // would leave the first already replaced.
    for (XVec3& row : copy.rows) ArchiveVec3(row);
    if (!m_bFailed) value = copy;
}

// Lies in the file as eight tagged numbers without a tag for the whole, 64 bytes in all. The order
// of the calls is the file's format.
void CMedia::ArchiveRecord(ArchivedRecord& value) {
    ArchivedRecord copy = value;
    ArchiveInt(copy.head);
    for (float& element : copy.values) ArchiveFloat(element);
    ArchiveUInt(copy.tail);
    if (!m_bFailed) value = copy;
}

void CMedia::Archive(XString& text) {
    ArchiveFixedText(ArchiveTag::String, text);
}

void CMedia::ArchiveDataNameTheLongWay(XString& name) {
    Archive(name);
    // Saving writes any name as it is; the check applies to loading.
    if (m_bSaving || IsNameInsideGame(name.View())) return;
    PrintWarning("%s", DescribeNameOutsideGame(name.View(), m_Path.View(), 0));
    name.Clear();
}

void CMedia::ArchivePath(XPathString& path) {
    ArchiveFixedText(ArchiveTag::Path, path);
}

/// Whether a text of `length` characters and its terminator fit the caller's capacity and the rest of the file. Saving
/// checks too, since such a save could never be loaded.
inline bool CMedia::AcceptLength(uint32_t length, uint32_t capacity, uint32_t charSize) {
    if (m_bFailed) return false;
    // In 32 bits the product could wrap: 0x80000001 characters of two bytes would come out as 2
    // bytes and pass the checks below.
    const uint64_t size = uint64_t{length} * charSize;
    // The strict comparison keeps room for the terminator: a capacity of 256 takes at most 255
    // characters. FileHolds stands last, as it may have to ask the system about the file.
    if (length < capacity && size <= INT32_MAX && (m_bSaving || FileHolds(size))) return true;
    RefuseLength();
    return false;
}

template <typename Text>
void CMedia::ArchiveFixedText(ArchiveTag tag, Text& text) {
    if (ArchiveEmptyText(tag, text)) return;

    auto length = static_cast<uint32_t>(text.Length());
    CheckIntegrity(tag);
    ArchiveUInt(length);
    // The capacity counts a terminator, so lengths up to kMaxLength pass. That is just what
    // `loaded` holds, which needs no terminator because Assign gets the length.
    if (!AcceptLength(length, Text::kMaxLength + 1, 1)) return;

    if (m_bSaving) return ArchiveBlock(text.text, length);
    char loaded[Text::kMaxLength];
    ArchiveBlock(loaded, length);
    if (!m_bFailed) text.Assign(std::string_view(loaded, length));
}

void CMedia::ArchiveCharPtr(char*& text, uint32_t capacity, bool allocate) {
    ArchiveNullableText(ArchiveTag::CharPtr, text, capacity, allocate);
}

void CMedia::ArchiveStringPtr(char16_t*& text, uint32_t capacity, bool allocate) {
    ArchiveNullableText(ArchiveTag::StringPtr, text, capacity, allocate);
}

template <typename Char>
void CMedia::ArchiveNullableText(ArchiveTag tag, Char*& text, uint32_t capacity, bool allocate) {
    // While loading, `text` may point to a buffer not yet filled, so it is not measured. The
    // length then starts as kNullLength, and a failed read ends in the branch below.
    uint32_t length = m_bSaving && text ? LengthOf(text) : kNullLength;
    CheckIntegrity(tag);
    ArchiveUInt(length);
    if (length == kNullLength) {
        // Without `allocate` a null text leaves the caller's buffer and pointer as they were.
        if (allocate && !m_bFailed) text = nullptr;
        return;
    }
    if (!AcceptLength(length, capacity, sizeof(Char))) return;

    if (allocate && !m_bSaving) return LoadNewText(text, length, MemoryTag::Temporary);
    ArchiveBlock(text, length * sizeof(Char));
    // The file holds no terminator. AcceptLength has made sure that this index lies within the
    // capacity.
    if (!m_bFailed && !m_bSaving) text[length] = Char();
}

void CMedia::ArchiveAllocText(char*& text, uint32_t capacity, MemoryTag memoryTag) {
    uint32_t length = m_bSaving && text ? LengthOf(text) : 0;
    CheckIntegrity(ArchiveTag::AllocText);
    ArchiveUInt(length);
    if (!AcceptLength(length, capacity, 1)) return;

    if (m_bSaving) return ArchiveBlock(text, length);
    char* loaded = nullptr;
    if (length == 0) {
        // Saving writes a Block tag even for an empty text, so it must be consumed here or the
        // next value would meet it.
        CheckIntegrity(ArchiveTag::Block);
    } else {
        LoadNewText(loaded, length, memoryTag);
    }
    if (!m_bFailed) text = loaded;
}

template <typename Char>
void CMedia::LoadNewText(Char*& text, uint32_t length, MemoryTag memoryTag) {
    if (!CheckIntegrity(ArchiveTag::Block)) return;
    // Five char16_t characters, for example, read 10 bytes into a block of 12.
    if (void* block = LoadNewBlock(length * sizeof(Char), sizeof(Char), memoryTag)) {
        text = static_cast<Char*>(block);
        text[length] = Char();
    }
}

void CMedia::RefuseLength() {
    Fail();
    if (m_bTolerant) return;
    static constexpr char kMessage[] = "CMedia::Archive : too long string! can't read the save file";
    gm->Printf(kMessage);
    gm->LevelPrintf(PrintLevel::Warning, kMessage);
}

void CMedia::ArchiveAllocBlock(void*& data, uint32_t length, MemoryTag memoryTag) {
    if (!CheckIntegrity(ArchiveTag::AllocBlock)) return;
    if (m_bSaving) {
        Transfer(data, length);
    } else if (void* block = LoadNewBlock(length, 0, memoryTag)) {
        data = block;
    }
}

/// Reads `size` bytes into a new block with `spare` more behind them; null when the archive fails.
void* CMedia::LoadNewBlock(uint32_t size, uint32_t spare, MemoryTag memoryTag) {
    // Asking the file first keeps a damaged length from requesting a huge block.
    void* block = FileHolds(size) ? gm->pAllocator->Alloc(size_t{size} + spare, memoryTag) : nullptr;
    if (!block) {
        FailShort();
    } else if (!Transfer(block, size)) {
        // Transfer has already marked the failure, and nobody else knows the block yet, so it is
        // freed here.
        gm->pAllocator->Free(block);
        return nullptr;
    }
    return block;
}

void CMedia::ArchiveArgs(CVarsContainer& args) {
    if (CheckIntegrity(ArchiveTag::Args)) ArchiveArgumentList(args);
}

void CMedia::ArchiveEvent(EventPtr& event) {
    // Failing first makes CheckIntegrity return false, so a null event is never dereferenced
    // below.
    if (m_bSaving && !event) Fail();
    if (!CheckIntegrity(ArchiveTag::Event)) return;

    uint32_t type = m_bSaving ? static_cast<uint32_t>(event->eventType) : 0;
    int32_t flags = m_bSaving ? event->flags : 0;
    ArchiveUInt(type);
    ArchiveInt(flags);
    if (m_bSaving) return ArchiveArgumentList(event->args);

    EventPtr loaded = g_EventPool.Take();
    CVarsContainer dropped;
    // With no event to fill, the arguments are still read, so that the archive stands at the value
    // after the event.
    ArchiveArgumentList(loaded ? loaded->args : dropped);
    if (m_bFailed) return;
    if (loaded) {
        loaded->eventType = static_cast<int32_t>(type);
        loaded->flags = flags;
    }
    event = std::move(loaded);
}

void CMedia::ArchiveArgumentList(CVarsContainer& args) {
    auto count = static_cast<uint32_t>(args.GetCount());
    ArchiveUInt(count);
    if (m_bSaving) {
        for (const CEventVar& argument : args) ArchiveArgument(argument);
        return;
    }
    // A damaged count may be huge, but the loop ends at the first argument that cannot be read.
    for (uint32_t i = 0; i < count && !m_bFailed; ++i) {
        const CEventVar argument = ArchiveArgument({});
        if (!m_bFailed) args.Add(argument);
    }
}

/// Writes the argument, or returns the one that was read. None travels as an empty text.
CEventVar CMedia::ArchiveArgument(const CEventVar& argument) {
    // Loading passes an empty argument, and the type read from the file then picks the branch. The
    // getters merely supply starting values that the read replaces.
    auto type = static_cast<uint16_t>(argument.GetType());
    ArchiveUShort(type);
    switch (static_cast<CEventVar::Type>(type)) {
        case CEventVar::Type::Float: {
            float value = argument.GetFloat();
            ArchiveFloat(value);
            return value;
        }
        case CEventVar::Type::Vector: {
            XVec3 value = argument.GetVector();
            ArchiveVec3(value);
            return value;
        }
        case CEventVar::Type::Int: {
            // A negative number keeps its bits under the UInt tag: -1 travels as 0xffffffff and
            // returns as -1.
            auto value = static_cast<uint32_t>(argument.GetInt());
            ArchiveUInt(value);
            return static_cast<int>(value);
        }
        // Any type without a case of its own travels as text, including an unknown one read from a
        // file.
        default: {
            char buffer[kArgumentTextSize];
            FormatTo(buffer, "%s", argument.GetString());
            char* text = buffer;
            ArchiveCharPtr(text, kArgumentTextSize, false);
            return m_bFailed ? "" : text;
        }
    }
}
