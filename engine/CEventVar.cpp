/*
 * Keeps an argument in the form it was given and derives the other forms on demand. Become sets
 * the type and marks the other forms stale; a getter then asks TakeStale, converts once if needed
 * and afterwards answers from the cache. Const getters therefore write to mutable members, and
 * concurrent reads of one argument need a lock. Texts pass through StoreText into an entry
 * borrowed from the engine's string pool, which the argument holds until Clear or its destruction,
 * so gm and the pool must outlive it.
 */
#include "engine/CEventVar.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"
#include "engine/IEngineStringPool.h"

namespace {

// An absolute tolerance: from 128 upwards neighbouring floats lie more than 1e-5 apart, so there
// only identical values match.
constexpr float kFloatTolerance = 1e-5f;
// Compared with a squared distance, so it stands for a distance of 0.001.
constexpr float kSquaredDistanceTolerance = 1e-6f;
constexpr size_t kSuspiciousLength = 100000;

uint16_t BitOf(CEventVar::Type form) {
    return static_cast<uint16_t>(1u << static_cast<unsigned>(form));
}

/// Commas are not skipped, so the text form of a vector reads back as (x, 0, 0).
XVec3 ParseVector(std::string_view text) {
    if (text.starts_with('(')) text.remove_prefix(1);
    XVec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        size_t used = 0;
        vector[axis] = ParseFloat(text, &used);
        text.remove_prefix(used);
    }
    return vector;
}

/// Copies a text into the entry, whose buffer only ever grows. An empty text needs no buffer.
const char* FillEntry(PooledString& entry, const char* text) {
    const size_t size = std::strlen(text) + 1;
    // A text that already lies in this entry fits its capacity, so the buffer is never freed while
    // it is still the source of the copy.
    if (size > 1 && size > static_cast<size_t>(entry.capacity)) {
        gm->pAllocator->Free(entry.text);
        entry.text = static_cast<char*>(gm->pAllocator->Alloc(size, MemoryTag::StringPool));
        // A failed allocation leaves capacity 0, so the next non-empty text tries again.
        entry.capacity = entry.text ? static_cast<int32_t>(size) : 0;
    }
    if (!entry.text) return "";
    // The text may be the entry's own.
    std::memmove(entry.text, text, size);
    return entry.text;
}

}  // namespace

CEventVar::CEventVar(const char* text) {
    SetText(text);
}

CEventVar::CEventVar(const XString& text) : CEventVar(text.c_str()) {}

CEventVar::CEventVar(const XVec3& value) : m_vVector(value) {
    Become(Type::Vector);
}

CEventVar::CEventVar(int value) : m_nInt(value) {
    Become(Type::Int);
}

CEventVar::CEventVar(float value) : m_fFloat(value) {
    Become(Type::Float);
}

// The member initialisers have set the handle to kNoEntry, so the assignment borrows a new entry
// for a text instead of sharing the other's.
CEventVar::CEventVar(const CEventVar& other) {
    *this = other;
}

CEventVar& CEventVar::operator=(const CEventVar& other) {
    // The characters are copied because each argument frees its own handle. A text that the other
    // merely cached for a number or vector is left out; Become marks it stale and it is made again
    // when read.
    if (other.m_eType == Type::String) StoreText(other.m_pText);
    m_vVector = other.m_vVector;
    m_nInt = other.m_nInt;
    m_fFloat = other.m_fFloat;
    Become(other.m_eType);
    return *this;
}

CEventVar::~CEventVar() {
    Clear();
}

void CEventVar::SetText(const char* text) {
    StoreText(text ? text : "");
    Become(Type::String);
}

void CEventVar::Clear() {
    // An argument that never held or produced a text has no entry to give back.
    if (m_hPooledText != kNoEntry) gm->pStringPool->Free(m_hPooledText);
    m_hPooledText = kNoEntry;
    m_pText = nullptr;
    Become(Type::None);
}

const char* CEventVar::GetString() const {
    const char* text = GetStringOrNull();
    return text ? text : "";
}

const char* CEventVar::GetStringOrNull() const {
    if (m_eType == Type::None) return nullptr;
    // The argument's own form is never stale, so a text skips the conversions. "%f" keeps six
    // decimals: 0.5 becomes "0.500000", and 1e-7 becomes "0.000000".
    if (TakeStale(Type::String)) {
        if (m_eType == Type::Vector) StoreText(va("(%f, %f, %f)", m_vVector.x, m_vVector.y, m_vVector.z));
        if (m_eType == Type::Int) StoreText(va("%d", m_nInt));
        if (m_eType == Type::Float) StoreText(va("%f", m_fFloat));
    }
    return m_pText;
}

int CEventVar::GetInt() const {
    if (m_eType == Type::None || m_eType == Type::Vector) return 0;
    if (TakeStale(Type::Int)) m_nInt = m_eType == Type::String ? ParseInt(m_pText) : Truncate(m_fFloat);
    return m_nInt;
}

float CEventVar::GetFloat() const {
    if (m_eType == Type::None || m_eType == Type::Vector) return 0.0f;
    // Integers beyond 24 bits may be rounded: 16777217 gives 16777216.
    if (TakeStale(Type::Float)) m_fFloat = m_eType == Type::String ? ParseFloat(m_pText) : static_cast<float>(m_nInt);
    return m_fFloat;
}

XVec3 CEventVar::GetVector() const {
    // A none gives (0, 0, 0) too: leaving the vector as it was would hand out the value of whatever the argument held
    // before it became none.
    if (m_eType != Type::String && m_eType != Type::Vector) return {};
    if (TakeStale(Type::Vector)) m_vVector = ParseVector(m_pText);
    return m_vVector;
}

bool CEventVar::Equals(const CEventVar& other) const {
    // There is no conversion between types, so the integer 1 does not equal the float 1.0.
    if (m_eType != other.m_eType) return false;
    switch (m_eType) {
        case Type::String:
            return std::strcmp(m_pText, other.m_pText) == 0;
        case Type::Vector:
            return DistanceSquared(m_vVector, other.m_vVector) < kSquaredDistanceTolerance;
        case Type::Int:
            return m_nInt == other.m_nInt;
        case Type::Float:
            return std::fabs(m_fFloat - other.m_fFloat) < kFloatTolerance;
        default:
            return true;
    }
}

bool CEventVar::SelfCheck() const {
    if (m_eType > Type::None) {
        const int type = static_cast<int>(m_eType);
        gm->Printf("CEventVar::SelfCheck : Incorrect type %d (0x%08X)", type, type);
        return false;
    }
    // While the text form is stale, m_pText may be null or still point to an earlier value's text,
    // so it is not measured.
    const bool hasText = m_pText && (m_nStale & BitOf(Type::String)) == 0;
    if (const size_t length = hasText ? std::strlen(m_pText) : 0; length > kSuspiciousLength) {
        gm->Printf("CEventVar::SelfCheck : Suspicious string (%d is too long)", static_cast<int>(length));
        return false;
    }
    return true;
}

void CEventVar::Become(Type type) {
    m_eType = type;
    // For Int, bit 2 is cleared from 0x1f, which leaves 0x1b: every form but the integer is
    // computed before use.
    m_nStale = kAllStale & ~BitOf(type);
}

/// True when the form has to be computed, which the caller then does.
bool CEventVar::TakeStale(Type form) const {
    const bool stale = (m_nStale & BitOf(form)) != 0;
    // The bit is cleared before the value exists, so a caller that gets true must store the form
    // at once, or later reads return the old one.
    m_nStale &= ~BitOf(form);
    return stale;
}

void CEventVar::StoreText(const char* text) const {
    IEngineStringPool& pool = *gm->pStringPool;
    PooledString* entry = nullptr;
    // A held entry is reused even after the type has changed, so repeated conversions borrow
    // nothing more from the pool.
    if (m_hPooledText != kNoEntry) {
        entry = pool.GetBuffer(m_hPooledText);
    } else {
        entry = pool.Alloc();
        if (entry) m_hPooledText = pool.GetHandle(entry);
    }
    if (!entry) {
        gm->LevelPrintf(PrintLevel::Error, "Can't alloc string from pool");
        // The literal keeps m_pText from being null, which GetInt and Equals rely on when they
        // read a text.
        m_pText = "";
        return;
    }
    m_pText = FillEntry(*entry, text);
}
