#pragma once

#include <memory>
#include <string_view>

#include "base/FixedString.h"

/// Any text of the HUD; what is longer is cut.
using HudText = FixedString<2048, char16_t>;

/// The blocks that hold texts while they wait in value changes and transitions, so that no text is allocated in a
/// frame. The pool exists from CreateHUD to DestroyHUD.
class CHUDBlockPool {
public:
    static constexpr int kCapacity = 64;

    struct Releaser {
        void operator()(HudText* block) const;
    };
    /// Returns to the pool by itself.
    using Block = std::unique_ptr<HudText, Releaser>;

    static void Create();
    /// No block may be in use.
    static void Destroy();

    /// A block with a copy of the text; null when all are taken.
    static Block Allocate(std::u16string_view text);
};
