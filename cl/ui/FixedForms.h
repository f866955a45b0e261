#pragma once

#include <memory>
#include <span>

class CForm;

/// One of the forms that exist from start-up.
struct FixedForm {
    const char* name;
    /// Makes the form and reads its script.
    std::unique_ptr<CForm> (*create)(const char* name);
    const char* checkpoint = nullptr;  ///< What the memory log calls it, where that is not its name.
};

/// In the order of their creation.
std::span<const FixedForm> GetFixedForms();
