#pragma once

#include <memory>
#include <string_view>

#include "cl/ui/base/CControl.h"

/// What a creator has made. Most creators make a control that no list holds yet; the key pair puts its slot into the
/// form itself, and that one is `listed`.
struct NewControl {
    CControl* get() const { return unlisted ? unlisted.get() : listed; }

    std::unique_ptr<CControl> unlisted;
    CControl* listed = nullptr;
};

/// A kind of control that scripts can name.
struct ControlTypeEntry {
    const char* keyword;
    ControlType type;
    NewControl (*create)(CForm& form, std::string_view name);
};

int GetControlTypeCount();
/// Null outside the table.
const ControlTypeEntry* GetControlType(int index);
/// Empty for a kind that scripts cannot name.
const char* ControlTypeKeyword(ControlType type);

/// Makes a control for the form, without checking its name, putting it into a list or telling anyone. Empty for an
/// unknown keyword.
NewControl CreateControlByKeyword(CForm& form, std::string_view keyword, std::string_view name);
/// Puts what a creator made at the end of the form's list, unless it is there already. Null when nothing was made.
CControl* AddToForm(CForm& form, NewControl made);
