#pragma once

#include <string_view>

#include "cl/ui/base/CControl.h"

/// A kind of control that scripts can name.
struct ControlTypeEntry {
    const char* keyword;
    ControlType type;
    /// Makes the control at the end of the form's list, followed by any that it brings along.
    CControl& (*create)(CForm& form, std::string_view name);
};

int GetControlTypeCount();
/// Null outside the table.
const ControlTypeEntry* GetControlType(int index);
/// Empty for a kind that scripts cannot name.
const char* ControlTypeKeyword(ControlType type);

/// Makes a control in the form, without checking its name or telling anyone. Null for an unknown keyword.
CControl* CreateControlByKeyword(CForm& form, std::string_view keyword, std::string_view name);
