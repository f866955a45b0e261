#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>
#include <optional>
#include <source_location>
#include <string_view>
#include <type_traits>

#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/FieldTraits.h"
#include "base/Memory.h"

class CBaseVariableType;
class CEnumValueList;

/// Registers a class under its parent (`void` for a root) and yields a `ClassBuilder` to describe it with:
///
///     void CGauge::Register() {
///         REGISTER_CLASS_INTERNAL(CGauge, CBaseControl, ECIF_GUI_DEFAULT)
///             .Palette("Additional")
///             .Property("value", &CGauge::value)
///             .Property("color", &CGauge::color, "TColor32", kPropertyHidden)
///             .Property("kind", &CGauge::kind)
///             .Setter<&CGauge::SetKindText>()
///             .Event(EVENT_INFO(EV_VALUE_CHANGED, "OnValueChanged", PFN_CONTROL_NOTIFICATION))
///             .Handler(EV_THIS_CONTROL_MOUSE_DOWN, &CGauge::OnMouseDown);
///     }
#define REGISTER_CLASS_INTERNAL(Class, Parent, flags) RegisterClass<Class, Parent>(flags)

/// The half of `ClassBuilder` that needs no template. After a registration that failed, every step does nothing.
class ClassBuilderBase {
public:
    struct Description {
        const char* name;
        const char* parentName = nullptr;
        uint32_t flags = ECIF_NONE;
        int valueSize = 0;
        InstanceCallbacks callbacks;
        CClassInfo::Publisher publisher = nullptr;
        /// A name in use is reported and, when set, leaves the first registration as it is.
        bool refuseTakenName = false;
        /// The place that its registration errors name, when not the registry's own.
        std::optional<std::source_location> where;
        /// Where the class information is booked.
        MemoryTag tag = MemoryTag::Quib;
    };

    static ClassBuilderBase AddClass(const Description& description);
    static ClassBuilderBase AddStruct(const Description& description);
    static ClassBuilderBase AddPlainStruct(const char* name, int valueSize);

    /// Null when the registration failed.
    CClassInfo* GetClassInfo() const { return m_info; }

protected:
    struct FieldDescription {
        std::string_view typeText;
        bool needsStar;
        int offset;
        int size;
        PointerLoader loader;
    };

    void AddProperty(const char* name, const FieldDescription& field, uint32_t flags);
    void SetMemberSetter(PropertySetter setter);
    void SetReader(PropertyReader reader);
    void SetPalette(const char* category);
    void SetValueSize(int size);
    void AddEvent(const CEventInfo& event);
    void AddHandler(TEventCode code, const HandlerThunk& handler);

private:
    ClassBuilderBase() = default;
    explicit ClassBuilderBase(CBaseVariableType& type);

    CBaseVariableType* m_type = nullptr;
    CClassInfo* m_info = nullptr;
    CPropInfo* m_lastProperty = nullptr;
};

/// Describes the class or struct `T`, one chained call for each property, event and handler.
template <class T>
class ClassBuilder : public ClassBuilderBase {
public:
    explicit ClassBuilder(const ClassBuilderBase& base) : ClassBuilderBase(base) {}

    /// A property whose type follows from its member: `int`, `float`, `bool`, `TSmartStr`, an enumeration or struct
    /// that is registered under its C++ name, or a plain pointer, `WeakRef` or `std::unique_ptr` to a class.
    template <class Member, class Class>
    ClassBuilder& Property(const char* name, Member Class::*member, uint32_t flags = 0) {
        return Add<Member>(name, TypeNameOf<Member>(), true, field_traits::OffsetOf<T, Member>(member), flags);
    }

    /// A property with its type text. Sets need it, and so does `uint32_t`: "dword", "TColor32", "TDrawBorderFlags".
    template <class Member, class Class>
    ClassBuilder& Property(const char* name, Member Class::*member, const char* typeText, uint32_t flags = 0) {
        return Add<Member>(name, typeText, false, field_traits::OffsetOf<T, Member>(member), flags);
    }

    /// A property that lies in a part which the class holds by value.
    template <class Part, class Class, class Member>
    ClassBuilder& Property(const char* name, Part Class::*part, Member Part::*member, uint32_t flags = 0) {
        const int offset = field_traits::OffsetOf<T, Part>(part) + field_traits::OffsetOf(member);
        return Add<Member>(name, TypeNameOf<Member>(), true, offset, flags);
    }

    /// The same with its type text.
    template <class Part, class Class, class Member>
    ClassBuilder& Property(const char* name, Part Class::*part, Member Part::*member, const char* typeText,
                           uint32_t flags = 0) {
        const int offset = field_traits::OffsetOf<T, Part>(part) + field_traits::OffsetOf(member);
        return Add<Member>(name, typeText, false, offset, flags);
    }

    /// The text of the last property is stored by `Method`, which takes a `const char*` or a `const TSmartStr&` and
    /// answers nothing or an int error code.
    template <auto Method>
    ClassBuilder& Setter() {
        SetMemberSetter(&CallSetter<Method>);
        return *this;
    }

    /// The last property is read from object text by `reader`.
    ClassBuilder& Reader(PropertyReader reader) {
        SetReader(reader);
        return *this;
    }

    /// Offers the class on a page of the form designer's palette.
    ClassBuilder& Palette(const char* category) {
        SetPalette(category);
        return *this;
    }

    /// For the few structs whose descriptor states another size than `sizeof`.
    ClassBuilder& ValueSize(int size) {
        SetValueSize(size);
        return *this;
    }

    /// Offers an event to the form designer.
    ClassBuilder& Event(const CEventInfo& event) {
        AddEvent(event);
        return *this;
    }

    /// Answers an event code with a member function, in this class and its descendants. A virtual one stays virtual.
    template <class Class, class Method>
    ClassBuilder& Handler(TEventCode code, Method Class::*method) {
        static_assert(std::is_base_of_v<Class, T>, "the handler belongs to another class");
        AddHandler(code, HandlerThunk::ForClass(method));
        return *this;
    }

    /// The operations by which the class information makes, under `kTag`, and disposes of a `T`.
    template <MemoryTag kTag = MemoryTag::Quib>
    static constexpr InstanceCallbacks Callbacks() {
        if constexpr (std::is_default_constructible_v<T>) {
            return {&Create<kTag>, &Init, [](void* instance) { delete static_cast<T*>(instance); }};
        } else {
            return {.init = &Init};
        }
    }

private:
    /// Null when there is no memory for the object.
    template <MemoryTag kTag>
    static void* Create() {
        try {
            return new (kTag) T();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    template <class Member>
    static constexpr std::string_view TypeNameOf() {
        constexpr std::string_view name = field_traits::kTypeName<typename field_traits::Field<Member>::Value>;
        static_assert(!name.empty(), "the member's type does not tell the property's type: give its type text");
        return name;
    }

    template <class Member>
    ClassBuilder& Add(const char* name, std::string_view typeText, bool isBareName, int offset, uint32_t flags) {
        using Field = field_traits::Field<Member>;
        AddProperty(name, {typeText, isBareName && Field::kIsPointer, offset, sizeof(Member), Field::kLoader}, flags);
        return *this;
    }

    template <auto Method>
    static int CallSetter(void* owner, const CPropInfo&, const TSmartStr& text) {
        const auto call = [&](T& holder) {
            if constexpr (requires { (holder.*Method)(text); }) {
                return (holder.*Method)(text);
            } else {
                return (holder.*Method)(text.c_str());
            }
        };
        if (!owner) return -1;
        using Result = decltype(call(*static_cast<T*>(owner)));
        if constexpr (std::is_void_v<Result>) {
            call(*static_cast<T*>(owner));
            return 0;
        } else {
            static_assert(std::is_same_v<Result, int>, "a setter answers nothing or an error code");
            return call(*static_cast<T*>(owner));
        }
    }

    static int Init([[maybe_unused]] void* instance) {
        if constexpr (std::is_base_of_v<CObjWithProps, T>) {
            return static_cast<T*>(instance)->InitInstance();
        } else {
            return 0;
        }
    }
};

/// What a family of classes notes in the class information of each of its classes, found by the class. Others note
/// nothing.
inline void DescribeClass(const void* /*kind*/, CClassInfo& /*info*/) {}

/// What a class registration does with a name that is in use, which it reports either way.
enum class TakenName {
    Shadow,  ///< registers the class all the same, which hides the older one
    Refuse,  ///< registers nothing, so that the first registration stays as it is
};

/// A parent that is not registered is reported, and the class stays unregistered. A name in use is reported too, and
/// `taken` says what follows. The reports name `where`, or else the registry. The class information and the instances
/// made by class name are booked under `kTag`: the toolkit's own, unless the class belongs to the application.
template <class T, class Parent, MemoryTag kTag = MemoryTag::Quib>
ClassBuilder<T> RegisterClass(uint32_t flags, TakenName taken = TakenName::Shadow,
                              std::optional<std::source_location> where = std::nullopt) {
    static_assert(std::is_same_v<typename T::DeclaredClass, T>, "the class lacks OBJ_WITH_PROPS_DECL");
    const char* parentName = nullptr;
    if constexpr (!std::is_void_v<Parent>) {
        static_assert(std::is_base_of_v<Parent, T>, "the class does not derive from its registered parent");
        static_assert(std::is_default_constructible_v<T> || std::is_abstract_v<T>, "needs a public constructor");
        parentName = Parent::kClassName;
    }
    ClassBuilder<T> builder(ClassBuilderBase::AddClass({T::kClassName, parentName, flags, sizeof(T),
                                                        ClassBuilder<T>::template Callbacks<kTag>(), &T::SetClassInfo,
                                                        taken == TakenName::Refuse, where, kTag}));
    if (CClassInfo* info = builder.GetClassInfo()) DescribeClass(static_cast<T*>(nullptr), *info);
    return builder;
}

/// A struct inherits the properties of its parent, which therefore starts at the same address. Its registration errors
/// name `where`, or else the registry.
template <class T>
ClassBuilder<T> RegisterStruct(const char* name, const char* parentName = nullptr,
                               std::optional<std::source_location> where = std::nullopt) {
    return ClassBuilder<T>(ClassBuilderBase::AddStruct(
        {name, parentName, ECIF_NONE, sizeof(T), ClassBuilder<T>::Callbacks(), nullptr, false, where}));
}

/// A struct that occurs only as a member of others: it has no path, and no instance can be made of it.
template <class T>
ClassBuilder<T> RegisterPlainStruct(const char* name) {
    return ClassBuilder<T>(ClassBuilderBase::AddPlainStruct(name, sizeof(T)));
}

/// A row of the name table of an enumeration or set.
template <class Value>
struct NamedValue {
    const char* name;
    Value value;
};

/// Fills the name table of an enumeration or set; does nothing without a type list.
class NamedValuesBuilder {
public:
    static NamedValuesBuilder AddEnum(const char* name, int valueSize);
    static NamedValuesBuilder AddSet(const char* name, int valueSize);

    template <class Value>
    void Add(std::initializer_list<NamedValue<Value>> rows) {
        static_assert(sizeof(Value) <= sizeof(int32_t), "enumerations and sets have at most 32 bits");
        for (const NamedValue<Value>& row : rows) Add(row.name, static_cast<int32_t>(row.value));
    }
    /// For names that come from a table of their own.
    void Add(const char* name, int32_t value);

private:
    explicit NamedValuesBuilder(CEnumValueList* values) : m_values(values) {}

    CEnumValueList* m_values;
};

///     RegisterEnum<TAlign>("TAlign", {{"none", TAlign::none}, {"top", TAlign::top}});
template <class Enum>
void RegisterEnum(const char* name, std::initializer_list<NamedValue<Enum>> values) {
    NamedValuesBuilder::AddEnum(name, sizeof(Enum)).Add(values);
}

/// `Bit` is the enumeration of the set's bit masks, and has the size of the set.
template <class Bit>
void RegisterSet(const char* name, std::initializer_list<NamedValue<Bit>> bits) {
    NamedValuesBuilder::AddSet(name, sizeof(Bit)).Add(bits);
}

/// Further names for integers and for `TSmartStr` values, by which the property inspector chooses their editors.
void RegisterIntType(const char* name, int valueSize, bool isSigned = true);
void RegisterStringType(const char* name);
