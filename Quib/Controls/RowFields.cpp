#include "Quib/Controls/RowFields.h"

#include <cassert>
#include <cstddef>
#include <cstring>

#include "Quib/Controls/BaseControl.h"
#include "Quib/PropSystem/FieldTraits.h"

namespace {

/// The start of a control's fields that `RowFields` holds.
const std::byte* FieldsOf(const void* control) {
    return static_cast<const std::byte*>(control) + field_traits::OffsetOf(&CBaseControl::pos);
}

// Vectors of the compiler's, into which the loop below ORs a row's fields: in one instruction where the processor has
// 32-byte integer vectors, else in two of 16 bytes.
using Lanes16 = uint32_t __attribute__((vector_size(16)));
using Lanes32 = uint32_t __attribute__((vector_size(32)));

/// Part `part` of `fields`, as vectors of that size go. Through a reference, as a function with the wider vectors
/// would pass one in a register differently.
template <class Lanes>
void LoadPart(Lanes& lanes, const std::byte* fields, size_t part) {
    std::memcpy(&lanes, fields + part * sizeof(Lanes), sizeof(Lanes));
}

template <class Lanes>
void LoadPart(Lanes& lanes, const RowFields& fields, size_t part) {
    LoadPart(lanes, reinterpret_cast<const std::byte*>(&fields), part);
}

/// The loop that every row of a long list pays for in every frame. It ORs the rows' differences from what was kept
/// together and looks at them once, under the mask, at the end.
template <class Lanes>
[[gnu::always_inline]] inline bool RowsMatchBy(void* const* rows, const RowFields* kept, int count,
                                               const RowFields& mask) {
    constexpr size_t kParts = sizeof(RowFields) / sizeof(Lanes);
    std::array<Lanes, kParts> differences{};
#pragma GCC unroll 4
    for (int index = 0; index < count; ++index) {
        const std::byte* fields = FieldsOf(rows[index]);
        for (size_t part = 0; part < kParts; ++part) {
            Lanes now;
            Lanes was;
            LoadPart(now, fields, part);
            LoadPart(was, kept[index], part);
            differences[part] |= now ^ was;
        }
    }
    Lanes masked{};
    for (size_t part = 0; part < kParts; ++part) {
        Lanes bits;
        LoadPart(bits, mask, part);
        masked |= differences[part] & bits;
    }
    uint32_t any = 0;
    for (size_t lane = 0; lane < sizeof(Lanes) / sizeof(uint32_t); ++lane) any |= masked[lane];
    return any == 0;
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] bool RowsMatchBy32(void* const* rows, const RowFields* kept, int count, const RowFields& mask) {
    return RowsMatchBy<Lanes32>(rows, kept, count, mask);
}
#endif

}  // namespace

RowFields RowFields::Of(const CBaseControl& row) {
    RowFields fields;
    std::memcpy(&fields, FieldsOf(&row), sizeof fields);
    return fields;
}

RowFields RowFields::Mask(TControlDrawFlags drawing, TControlStateFlags states, TControlAbilities abilities) {
    RowFields mask{};
    const auto put = [&mask](auto member, auto bits) {
        const ptrdiff_t at = field_traits::OffsetOf(member) - field_traits::OffsetOf(&CBaseControl::pos);
        assert(at >= 0 && at + sizeof bits <= sizeof mask);  // as `CBaseControl` lays its fields out
        std::memcpy(reinterpret_cast<std::byte*>(&mask) + at, &bits, sizeof bits);
    };
    put(&CBaseControl::pos, ~uint64_t{0});
    put(&CBaseControl::size, ~uint64_t{0});
    put(&CBaseControl::draw_flags, drawing.Bits());
    put(&CBaseControl::state_flags, states.Bits());
    put(&CBaseControl::abilities, abilities.Bits());
    put(&CBaseControl::align, uint8_t{0xff});
    return mask;
}

bool RowsMatchBy16(void* const* rows, const RowFields* kept, int count, const RowFields& mask) {
    return RowsMatchBy<Lanes16>(rows, kept, count, mask);
}

RowsMatch WidestRowsMatch() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return &RowsMatchBy32;
#endif
    return &RowsMatchBy16;
}
