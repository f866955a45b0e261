#pragma once

#include "Quib/Controls/BaseControl.h"

/// The descendant of `form` with that id when it is a `T`, else null: a form read from a file must have every control
/// that its code binds, with the class that the code expects.
template <class T>
T* BindControl(const CBaseControl& form, const char* id) {
    return dynamic_cast<T*>(form.FindControlById(id));
}
