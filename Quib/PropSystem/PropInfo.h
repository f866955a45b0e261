#pragma once

#include <cstdint>
#include <string_view>

#include "base/SmartStr.h"
#include "base/TypeBuilders.h"

class CInterpriter;
struct CPropInfo;

enum PropertyFlags : uint32_t {
    kPropertyHidden = 0x8,  ///< the property inspector does not offer it
    /// Reached through a dotted path, its setter gets the struct that holds it instead of the path's root.
    kPropertySetOnHolder = 0x40000000,
};

/// What the smart pointer at `field` points to.
using PointerLoader = void* (*)(const void* field);

/// One named field of a registered class or struct.
struct CPropInfo {
    bool IsPointer() const { return pointer_depth > 0; }
    void* FieldIn(void* holder) const { return static_cast<char*>(holder) + offset; }
    const void* FieldIn(const void* holder) const { return static_cast<const char*>(holder) + offset; }

    const char* name = nullptr;  ///< static text; the empty name cannot be looked up
    TSmartStr type_text;         ///< "int", "TPoint2D", "CBaseControl*"
    int offset = -1;
    int field_size = 0;  ///< 0 when unknown
    int pointer_depth = 0;
    uint32_t flags = 0;
    PropertySetter setter = nullptr;
    bool setter_is_member = false;  ///< it can only run on the holder, whatever the flags say
    PropertyReader reader = nullptr;
    PointerLoader load_pointer = nullptr;  ///< null for a plain pointer
    PropertyGetter getter = nullptr;
    uint32_t extra = 0;         ///< the application's; not read
    uint32_t reserved[2] = {};  ///< set only by a class's type builder; not read
};

/// The address of a property's value in `object`. Pointers are followed, so it is null when one of them is.
void* GetPropertyAddress(void* object, const CPropInfo* property);

/// Follows `count` levels of plain pointers and stops at a null one.
void* DereferenceLevels(void* address, int count);

/// Checks a type text (one word, then stars, then a number in square brackets) and counts its stars.
bool ParsePropertyType(std::string_view typeText, int& pointerDepth);
/// The number in a type text's last square brackets; `size` is -1 when there is none.
bool ParseArraySuffix(std::string_view typeText, int& size);
