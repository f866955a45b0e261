#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "Quib/PropSystem/PropInfo.h"
#include "Quib/PropSystem/WeakRef.h"

/// What registration derives from the C++ type of a field.
namespace field_traits {

/// The unqualified name in a compiler's "... [with T = name]"; empty for a template's instance.
consteval std::string_view NameInSignature(std::string_view signature) {
    signature.remove_suffix(1);
    if (signature.ends_with('>')) return {};
    return signature.substr(signature.find_last_of(" :") + 1);
}

template <class T>
consteval const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// The name under which a C++ type is registered; empty when the type does not tell. Classes, structs and enumerations
/// go by their own names, and need not be complete.
template <class T>
inline constexpr std::string_view kTypeName = std::is_class_v<T> || std::is_enum_v<T> ? NameInSignature(Signature<T>())
                                                                                      : std::string_view();
template <>
inline constexpr std::string_view kTypeName<bool> = "bool";
template <>
inline constexpr std::string_view kTypeName<uint16_t> = "word";
template <>
inline constexpr std::string_view kTypeName<int32_t> = "int";
template <>
inline constexpr std::string_view kTypeName<int64_t> = "TInt64";
template <>
inline constexpr std::string_view kTypeName<float> = "float";
template <>
inline constexpr std::string_view kTypeName<TSmartStr> = "XStr";

/// A field that holds its value itself.
template <class T>
struct Field {
    using Value = T;
    static constexpr bool kIsPointer = false;
    static constexpr PointerLoader kLoader = nullptr;
};

template <class T>
struct Field<T*> {
    using Value = std::remove_const_t<T>;
    static constexpr bool kIsPointer = true;
    static constexpr PointerLoader kLoader = nullptr;
};

void* LoadWeakRef(const void* field);

template <class T>
struct Field<WeakRef<T>> : Field<T*> {
    static constexpr PointerLoader kLoader = &LoadWeakRef;
};

/// `std::unique_ptr` and its like.
template <class Owner>
requires requires {
    typename Owner::element_type;
}
struct Field<Owner> : Field<typename Owner::element_type*> {
    static void* Load(const void* field) { return static_cast<const Owner*>(field)->get(); }
    static constexpr PointerLoader kLoader = &Load;
};

/// `offsetof` is not for polymorphic classes. The C++ ABI defines a pointer to a data member as that very offset.
template <class Class, class Member>
int OffsetOf(Member Class::*member) {
    return static_cast<int>(std::bit_cast<std::ptrdiff_t>(member));
}

}  // namespace field_traits
