#pragma once

class CClassInfo;

/// Stands in the body of every registered class that has a registered parent, and leaves what follows it public. It
/// declares `Register`, which the class defines with `REGISTER_CLASS_INTERNAL` (Registration.h).
#define OBJ_WITH_PROPS_DECL(Class) \
    CLASS_INFO_MEMBERS(Class);     \
    CClassInfo* GetClassInfo() const override

/// The same for a class at the root of a hierarchy.
#define ROOT_CLASS_DECL(Class) \
    CLASS_INFO_MEMBERS(Class); \
    virtual CClassInfo* GetClassInfo() const

/// Stands once in the source file of a class that uses either of the two.
#define OBJ_WITH_PROPS_CPP_DECL(Class)        \
    CClassInfo* Class::GetClassInfo() const { \
        return s_classInfo;                   \
    }                                         \
    CClassInfo* Class::s_classInfo = nullptr

// The class information is null until the class is registered, and again once the type list is gone.
#define CLASS_INFO_MEMBERS(Class)                \
private:                                         \
    static CClassInfo* s_classInfo;              \
                                                 \
public:                                          \
    using DeclaredClass = Class;                 \
    static constexpr char kClassName[] = #Class; \
    static void SetClassInfo(CClassInfo* info) { \
        s_classInfo = info;                      \
    }                                            \
    static void Register()
