#pragma once

#include <type_traits>

/// A set of the bits that `Enum` names. It has the size and layout of the enumeration's underlying type, so it can
/// stand in records and files, and it keeps bits that have no name.
///
///     enum class DrawFlag : uint32_t { Additive = 0x1, NoDepth = 0x4 };
///     KAVLO_FLAGS(DrawFlag);
///     Flags<DrawFlag> flags = DrawFlag::Additive | DrawFlag::NoDepth;
template <class Enum>
class Flags {
public:
    using Integer = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : m_bits(static_cast<Integer>(flag)) {}

    static constexpr Flags FromBits(Integer bits) { return static_cast<Enum>(bits); }
    constexpr Integer Bits() const { return m_bits; }

    /// Whether all of `flags` are set.
    constexpr bool Has(Flags flags) const { return (m_bits & flags.m_bits) == flags.m_bits; }
    constexpr bool HasAny(Flags flags) const { return (m_bits & flags.m_bits) != 0; }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr explicit operator bool() const { return m_bits != 0; }

    constexpr void Set(Flags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
    constexpr void Clear(Flags flags) { *this = Without(flags); }
    constexpr void Toggle(Flags flags) { m_bits ^= flags.m_bits; }
    [[nodiscard]] constexpr Flags Without(Flags flags) const { return FromBits(m_bits & ~flags.m_bits); }

    constexpr Flags& operator|=(Flags flags) { return *this = *this | flags; }
    constexpr Flags& operator&=(Flags flags) { return *this = *this & flags; }
    friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.m_bits | b.m_bits); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.m_bits & b.m_bits); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Integer m_bits = 0;
};

/// Lets two enumerators of `Enum` be joined with `|`. Stands after the enumeration, outside any class.
#define KAVLO_FLAGS(Enum)                                              \
    [[maybe_unused]] constexpr Flags<Enum> operator|(Enum a, Enum b) { \
        return Flags<Enum>(a) | b;                                     \
    }                                                                  \
    static_assert(sizeof(Flags<Enum>) == sizeof(Enum))
