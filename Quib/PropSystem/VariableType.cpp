/*
 * Gives every type a default behaviour that treats a value as a plain block of `m_valueSize`
 * bytes: zeroed when made, compared and copied byte by byte. `NewValue`, `DeleteValue` and
 * `AssignValue` handle the holder and leave the work to the virtual `AllocValue`, `FreeValue` and
 * `CopyValue`, which a type with other needs overrides. Conversion to and from text fails until a
 * derived type supplies it.
 */
#include "Quib/PropSystem/VariableType.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Quib/GUIShared/TextSource.h"
#include "Quib/GUIShared/Toolkit.h"
#include "base/Memory.h"

static_assert(std::endian::native == std::endian::little, "a narrow value is taken for the first bytes of a wide one");

CBaseVariableType::CBaseVariableType(std::string_view name, TypeKind kind, int valueSize)
    : m_name(name), m_kind(kind), m_valueSize(valueSize) {}

void CBaseVariableType::SetName(std::string_view name) {
    m_name = name;
}

const char* CBaseVariableType::GetKindName() const {
    // The names stand in the order of the `TypeKind` values. `Operator` is 31, far past the table,
    // so it is handled apart; other values outside it, negative ones included, give "unknown".
    static constexpr const char* kNames[] = {"unknown", "int",    "float", "enum",   "set",
                                             "pointer", "struct", "class", "string", "array"};
    if (m_kind == TypeKind::Operator) return "operator";
    const auto index = static_cast<size_t>(m_kind);
    return kNames[index < std::size(kNames) ? index : 0];
}

int CBaseVariableType::GetMemoryUsage() const {
    return sizeof(*this);
}

int CBaseVariableType::ValueToText(const void*, TSmartStr& text) const {
    text.Clear();
    return -1;
}

int CBaseVariableType::TextToValue(const TSmartStr&, void*) const {
    return -1;
}

int CBaseVariableType::ReadFromScript(TSmartStr& text, CTextSource& source) const {
    return source.ReadToken(text);
}

int CBaseVariableType::Compare(const void* a, const void* b) const {
    if (!a || !b) return -1;
    // With a size of 0 no bytes are compared, so two non-null values count as equal.
    return std::memcmp(a, b, m_valueSize) == 0;
}

int CBaseVariableType::CompliteFromInterpriter(CInterpriter&) {
    ReportToolkitError("CBaseVariableType::CompliteFromInterpriter, can not be called.");
    return -1;
}

void CBaseVariableType::DeleteValue(void** holder) const {
    if (*holder) FreeValue(holder);
    *holder = nullptr;
}

int CBaseVariableType::AssignValue(void** holder, const void* source) const {
    if (!source) {
        DeleteValue(holder);
        return 0;
    }
    // A type without a size leaves the holder null here, and the base `CopyValue` then touches
    // nothing and answers 0.
    if (!*holder) NewValue(holder);
    return CopyValue(*holder, source);
}

void CBaseVariableType::AllocValue(void** holder) const {
    *holder = m_valueSize > 0 ? new (MemoryTag::Quib) std::byte[m_valueSize]() : nullptr;
}

void CBaseVariableType::FreeValue(void** holder) const {
    // A type without a size made no block, so what its holder points to is not its own.
    void* block = std::exchange(*holder, nullptr);
    // The size decides whether the block is freed, so it must not change between zero and non-zero
    // while values exist.
    if (m_valueSize > 0) delete[] static_cast<std::byte*>(block);
}

int CBaseVariableType::CopyValue(void* destination, const void* source) const {
    if (m_valueSize > 0) std::memmove(destination, source, m_valueSize);
    return 0;
}

uint64_t CBaseVariableType::LoadValueBits(const void* value) const {
    uint64_t bits = 0;
    // The bytes 34 12 (hex) of a 2-byte value load as 0x1234. A 2-byte -1 loads as 65535, since
    // the sign is not extended.
    std::memcpy(&bits, value, std::clamp<int>(m_valueSize, 0, sizeof(bits)));
    return bits;
}

void CBaseVariableType::StoreValueBits(void* value, uint64_t bits) const {
    // Bits beyond the size are dropped: 0x12345 stored in 2 bytes leaves 0x2345.
    std::memcpy(value, &bits, std::clamp<int>(m_valueSize, 0, sizeof(bits)));
}
