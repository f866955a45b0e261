#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/Flags.h"
#include "cl/hud/ElementType.h"

class CHUDElement;
struct ElementDesc;

/// The common keywords that not every kind accepts.
enum class CommonKeyword : uint8_t { Color = 0x1, RenderMask = 0x2, Widescreen = 0x4, Transitions = 0x8 };
KAVLO_FLAGS(CommonKeyword);

/// Where the elements of one kind live.
class ElementStore {
public:
    virtual ~ElementStore() = default;

    /// Null when there is no room for another.
    virtual CHUDElement* Take() = 0;
    virtual void Release(CHUDElement& element) = 0;
    /// Of an instrument: its one element, which exists whether or not it has been taken.
    virtual CHUDElement* GetInstrument() { return nullptr; }
};

struct ElementKind {
    const char* scriptWord;  ///< Null when `slots` cannot declare one.
    ElementType type;
    int capacity;
    Flags<CommonKeyword> keywords;
    std::unique_ptr<ElementDesc> (*makeDesc)();
    std::unique_ptr<ElementStore> (*makeStore)(int capacity);  ///< Null when the kind makes no elements.
};

std::span<const ElementKind> GetElementKinds();
const ElementKind& GetElementKind(ElementType type);
