#pragma once

#include <string_view>

class CBaseVariableType;
class CClassInfo;
struct CPropInfo;

/// Where the walk along a dotted path ended.
struct PropertyPlace {
    enum class Outcome { Found, UnknownProperty, UnknownType, NotAStruct, NullPointer };

    bool IsFound() const { return outcome == Outcome::Found; }

    Outcome outcome = Outcome::UnknownProperty;
    std::string_view segment;               ///< the last one looked at
    const CClassInfo* classInfo = nullptr;  ///< in which it was looked up
    const CPropInfo* property = nullptr;
    const CBaseVariableType* type = nullptr;
    void* holder = nullptr;  ///< the object or struct in which the property lies
    void* value = nullptr;   ///< null also when the last property is a null pointer
};

/// Walks `path` from `object`, an instance of `root`. Without an object it walks the classes alone.
PropertyPlace ResolvePropertyPath(const CClassInfo& root, void* object, std::string_view path);

/// The type of `property`. When there is none, that is reported in the name of `caller`.
const CBaseVariableType* FindTypeOrReport(const CPropInfo& property, const char* caller);

/// Reports `name` as a null argument unless `argument` is set.
bool IsGivenOrReport(const void* argument, const char* name);

inline constexpr char kGetValueCaller[] = "Get Property Value";
inline constexpr char kSetValueCaller[] = "Set Property Value";
