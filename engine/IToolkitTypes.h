#pragma once

#include <cstdint>

/// What the host may add to the toolkit's type registry: enumerations and sets of named numbers, which the development
/// tools show and edit. The client publishes it at its toolkit's start-up in `AppWindowInfo::typeBuilder`; the names
/// and texts are copied.
class IToolkitTypes {
public:
    struct NamedNumber {
        const char* name;
        int32_t value;
    };

    /// Both refuse a name that is in use, and answer whether the type was added. Values have at most 4 bytes.
    virtual bool AddEnumType(const char* name, int32_t valueSize, const NamedNumber* values, int32_t count) = 0;
    /// The values of a set are its bit masks.
    virtual bool AddSetType(const char* name, int32_t valueSize, const NamedNumber* values, int32_t count) = 0;

protected:
    ~IToolkitTypes() = default;
};
